#pragma once
// The fixed strike-rate reports as tables of text: drawn on the report view's picture, and printed, one
// document per copy. Both take the report's rows as they were counted (StrikeRateLine, one per row in
// row order) and differ in wording and columns. The seed report (5) closes with the strike rate for the
// winner being in the top 6, worked out from the rows each time it is drawn or printed.
#include "platform/Currency.h"
#include "platform/DrawingSurface.h"
#include "results/StrikeRateCells.h"

#include <QDate>
#include <QString>
#include <vector>

namespace tarvex {

// One row of a fixed report as it is shown and printed.
struct StrikeRateLine {
    QString label;     // the row's label as its label field keeps it, blanks included
    QString hashLabel; // report 1: the row's # label without trailing blanks; empty otherwise
    StrikeRateCells cells;
    Currency winFraction; // the row's win fraction rounded to ten-thousandths (0 without a winner)
};

// The strike rate for the winner being in the top 6: the sum of the rows' win fractions.
Currency top6StrikeRate(const std::vector<StrikeRateLine>& lines);

// Draws report `report` (1 to 8) on the report view's picture, from its current position: the title
// line, an empty line, the underlined heading line, an empty line for reports 2 to 8, the rows, and for
// report 5 an empty line and the top-6 line. Sets no colour, font size or weight.
void drawStrikeRateListing(DrawingSurface& picture, int report, const std::vector<StrikeRateLine>& lines);

// The banner line at the top of the printed reports: the program's name and version.
QString printedBanner();

// Prints one copy of report `report` (1 to 8) as one document, landscape: the banner, "Report for: " the
// venue box's text (untrimmed) and the printing date, the underlined title and column headings, the
// rows (under an empty line for reports 2 to 8), and for report 5 the top-6 line. Ends the document.
void printstrikerates(DrawingSurface& printer, int report, const std::vector<StrikeRateLine>& lines,
                      const QString& venueText, const QDate& today);

} // namespace tarvex
