#pragma once
// The fixed strike-rate reports as tables of text: drawn on the report view's picture, and printed, one
// document per copy. Both read the report's rows as they were counted into the tally (labels from the
// report's label field, the nine cells from the counts) and differ in wording and columns. The seed
// report (5) closes with the strike rate for the winner being in the top 6, worked out from the rows
// each time it is drawn or printed.
#include "platform/Currency.h"
#include "platform/DrawingSurface.h"
#include "results/TallyRow.h"

#include <QDate>
#include <QString>

namespace tarvex {

// Draws report `report` (1 to 8) on the report view's picture, from its current position: the title
// line, an empty line, the underlined heading line, an empty line for reports 2 to 8, the rows, and for
// report 5 an empty line and the top-6 line. Sets no colour, font size or weight; counts its columns in
// digit widths (the surface keeps them until it is cleared), so that a count of up to four digits keeps
// to its column, and the columns after a wider count give way to it (TableLayout). Returns report 5's
// strike rate for the winner being in the top 6 (0 for the other reports).
Currency drawStrikeRateListing(DrawingSurface& picture, int report, const Tally& tally);

// Prints one copy of report `report` (1 to 8) as one document, landscape: the banner, "Report for: " the
// venue box's text (untrimmed) and the printing date, the underlined title and column headings, the
// rows (under an empty line for reports 2 to 8), and for report 5 the top-6 line; the columns give way
// to wide counts as on the screen. The print job that the surface belongs to ends the document.
// Returns report 5's top-6 strike rate, worked out afresh (0 for the other reports).
Currency printstrikerates(DrawingSurface& printer, int report, const Tally& tally, const QString& venueText,
                          const QDate& today);

} // namespace tarvex
