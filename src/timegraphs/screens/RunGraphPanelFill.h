#pragma once
// Fills the race screen's run-graph panel for one runner (do1Graph): re-rates the field, then shows the
// runner's title, the bar chart of its last five run figures beside the field's average, and its
// averages and rating, and places the panel beside the runner's column of lanes.
#include "race/RaceState.h"
#include "race/screens/RaceScreenHooks.h"
#include "rating/RatingState.h"

class QChart;

namespace tarvex {

// Shows the panel for the runner of race.curentry (which it keeps across the re-rating). A slot outside
// the field shows nothing.
void do1Graph(RaceState& race, RatingState& rating, const RunGraphPanel& panel);

// The chart do1Graph put in the panel's chart area (nullptr before the first fill).
QChart* runGraphChart(const RunGraphPanel& panel);

} // namespace tarvex
