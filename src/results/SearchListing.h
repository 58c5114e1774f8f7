#pragma once
// The strike-rate search's listing on the report view and its printed form.
//
// On screen the figures line follows its own rules: under the place criterion Other and Total come
// from the count of records the place pass started from (per race when a "1-N" range was chosen);
// otherwise Other, when larger than the races counted, becomes the races counted less the placed
// results (never below 0, and stored back into the tally row), and Total is at most the races counted.
// The rates divide by the same race-based divisor. Counts of 0 and rates without a divisor read " -".
//
// The printout works from the tally row as the search left it, by the cell rules every printed tally
// shares (tallyCells).
#include "platform/DrawingSurface.h"
#include "results/ResultsState.h"
#include "results/StrikeRateTexts.h"

#include <QDate>

namespace tarvex {

// The nine cells of the listing's figures line for tally row 1; applies the cap on Other to the row.
TallyCells searchListingCells(ResultsState& results);

// Draws the listing on a picture box's surface (cleared first): an empty line, the criteria line, an
// empty line, the underlined heading, an empty line and the figures line. Its columns are digit widths,
// so that a count of up to three digits keeps to its column; the columns after a wider one give way to
// it (TableLayout), the figures staying on their line under their headings.
void drawSearchListing(DrawingSurface& surface, ResultsState& results);

// printsearchresults: one copy of the printed search results, for the venue box's text and today. Its
// columns are digit widths too, and give way to wide figures in the same way.
void printSearchResults(DrawingSurface& surface, const ResultsState& results, const QString& venue, const QDate& today);

} // namespace tarvex
