#pragma once
// The analysis screen's reader of the race's time-graph data.
#include "race/RaceState.h"

#include <QString>

namespace tarvex {

// The message shown when a race has no time-graph data file: a race entered by hand, whose data the
// user builds from the runners' form.
inline const QString kManualModeText = QStringLiteral("File is in manual mode.\rYou need to enter form.");

// Sets state.graphcaption from the race's detail texts (graphCaption), then reads the race's
// time-graph data file (state.timedatafile := the race base name followed by "twz") into
// state.timegraph, brings the scratched marks in line with the field (markRunnersRows), sets
// scratchedrows (checkScratchings) and sorts the summary by average run figure, largest first;
// timerows keeps the file's order. Nothing is copied into the entries.
//
// Returns true when the tables were filled. An absent file gives the manual-mode message, a refused
// one a message naming the file; the tables are then left exactly as they were.
bool loadGraphData(RaceState& state);

} // namespace tarvex
