#pragma once
// The suggested seeding view of the analysis screen: the six seeded picks of the last rating run, one
// line each with the Win/Place and fastest-last-race marks, the rating, the place on the time-average
// graph and the key figures, then a legend and whether the jockey rating is included.
//
// Drawing it cuts the last-two-finishes points and finish calculation to two decimals and the dollar
// average to a whole number in the rating rows of the runners it draws; the other rows keep their full
// figures.
#include "platform/DrawingSurface.h"
#include "race/GraphData.h"
#include "race/RaceState.h"
#include "rating/RatingState.h"

namespace tarvex {

// Re-rates the field from the horse form file (rerateall), brings the time-graph summary's scratched
// marks in line with the field (markScratched), reads the race's time-graph data (loadGraphData), then
// draws the view. Messages of those steps may be shown on the way; the view is drawn whatever they find.
// The manual-mode message of a race without a time-graph data file comes once for a given notice.
void showtop6seeding(DrawingSurface& surface, RaceState& race, RatingState& rating);
void showtop6seeding(DrawingSurface& surface, RaceState& race, RatingState& rating, ManualModeNotice& notice);

// Draws the view from the tables as they stand, without refreshing anything first.
void drawtop6seeding(DrawingSurface& surface, const TimeGraphTables& timegraph, RatingState& rating);

// The time-graph mark of a runner: " T" and its place in the summary's row order, counted over the rows
// not marked scratched (the last row of its TAB number wins); `noMark` when no row holds it or the TAB
// value names no runner.
QString timeGraphMark(const TimeGraphTables& timegraph, double tab, const QString& noMark);

} // namespace tarvex
