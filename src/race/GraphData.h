#pragma once
// The analysis screen's reader of the race's time-graph data.
#include "race/RaceState.h"

#include <QString>

namespace tarvex {

// The message shown when a race has no time-graph data file: a race entered by hand, whose data the
// user builds from the runners' form.
inline const QString kManualModeText = QStringLiteral("File is in manual mode.\rYou need to enter form.");

// Whether the manual-mode message has been shown yet. The analysis screen keeps one for each time it is
// opened, so that however often it redraws, the message comes once a visit.
struct ManualModeNotice {
    bool told = false;
};

// Sets state.graphcaption from the race's detail texts (graphCaption), then reads the race's
// time-graph data file (state.timedatafile := the race base name followed by "twz") into
// state.timegraph, brings the scratched marks in line with the field (markRunnersRows), sets
// scratchedrows (checkScratchings) and sorts the summary by average run figure, largest first;
// timerows keeps the file's order. Nothing is copied into the entries.
//
// Returns true when the tables were filled from the file. An absent file gives the manual-mode message
// (once for a given notice); the tables are then those that "&Show data/graphs" built from the runners'
// form, if it has, and their summary is put in the same order (the scratched marks by TAB number, then
// by average run figure, largest first), or empty tables stay empty. A refused file gives a message
// naming it and leaves the tables exactly as they were.
bool loadGraphData(RaceState& state);
bool loadGraphData(RaceState& state, ManualModeNotice& notice);

} // namespace tarvex
