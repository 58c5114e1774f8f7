#pragma once
// The time-graph subsystem's part of the program's shared state: the graph screen's run count and
// compress switch (they outlive the screen), the best average run figure of the tables last built, and
// the field's four averages that the data view works out each time it draws and the printed time
// averaging view reads. The window controller owns one of these beside the race and rating state.
#include "platform/Currency.h"

namespace tarvex {

// The field's averages over the unscratched rows of the summary table (see averagedata).
struct ViewAverages {
    Currency place;   // viewplaceaverage
    Currency lengths; // viewlengthsaverage
    Currency time;    // viewtimeaverage
    Currency money;   // viewmoneyaverage
};

struct TimeGraphState {
    // The graph's run count: 1 to 5 the last N runs, 6 Average; 0 until a run button or Average is pressed.
    int graphruns = 0;
    // True: the next time graph drawn shows at most its first 10 runners.
    bool compressgraph = false;
    // The smallest average run figure (summary column 2) of the tables last built, from 30.
    double besttime = 30;
    ViewAverages averages;
};

} // namespace tarvex
