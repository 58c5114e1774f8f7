#pragma once
// The strike-rate search's listing on the report view and its printed form.
//
// Screen and paper show the same nine figures (searchResultCells); counts of 0 and rates without a
// divisor read " -" on screen and "-" on paper.
#include "platform/DrawingSurface.h"
#include "results/ResultsState.h"
#include "results/StrikeRateTexts.h"

#include <QDate>

namespace tarvex {

// Draws the listing on a picture box's surface (cleared first): an empty line, the criteria line, an
// empty line, the underlined heading, an empty line and the figures line. Its columns are digit widths,
// so that a count of up to three digits keeps to its column; the columns after a wider one give way to
// it (TableLayout), the figures staying on their line under their headings.
void drawSearchListing(DrawingSurface& surface, const ResultsState& results);

// printsearchresults: one copy of the printed search results, for the venue box's text and today. Its
// columns are digit widths too, and give way to wide figures in the same way.
void printSearchResults(DrawingSurface& surface, const ResultsState& results, const QString& venue, const QDate& today);

} // namespace tarvex
