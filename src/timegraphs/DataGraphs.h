#pragma once
// What the graph screen needs before it opens: the time-graph tables of the race, ready for the data
// view. The race screen's "&Show data/graphs" rates the field from the horse form file and then builds
// the tables from the runners' form (a race entered by hand, saved to "<racebase>twz.TWZ") or reads the
// race's time-graph data file (a race prepared elsewhere); the analysis screen's "&Show time graphs
// /data." opens the screen on the tables as its own reader left them.
#include "race/RaceState.h"
#include "rating/RatingState.h"
#include "timegraphs/TimeGraphState.h"

#include <QString>
#include <optional>

namespace tarvex {

// maketimedata's building and saving: rebuilds race.timegraph from the horse form file; when a row was
// built sets besttime and compressgraph, writes the saved time-graph file (a failure is reported in a
// message naming it) and returns true: the data view is to be shown. False when no row was built or the
// horse form file could not be read.
bool makeHandTimeData(RaceState& race, TimeGraphState& graph);

// The race screen's "&Show data/graphs" up to the showing of the data view: the details check, the
// rated list rebuilt from the horse form file ("You need to rate 3 horses to do calculations" with fewer
// than 3), then the tables by the race's file mode. A prepared race's file is read without being
// created or deleted: a missing one gives the manual-mode message, one of 100 bytes or less "Cannot
// find " and its name, a refused one the reader's message. When the data view is to be shown, returns
// the graph screen's caption: the race's description for a prepared race (also left in
// race.graphcaption), empty for a race entered by hand (the screen keeps its own).
std::optional<QString> prepareDataGraphs(RaceState& race, RatingState& rating, TimeGraphState& graph);

} // namespace tarvex
