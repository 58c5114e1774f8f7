#pragma once
// The actions of the analysis screen that belong to later subsystems (the results database,
// prominence, the time graphs, the jockey and trainer statistics). Whoever shows the screen fills them
// in. A control whose action is empty stays disabled.
//
// An action that may show a screen of its own returns true when it did; the analysis screen then runs
// its activation again, as it does whenever a screen that it opened has closed.
#include <functional>

namespace tarvex {

class DrawingSurface;
class PrPV;

struct PrPVHooks {
    // The screen's load, once its controls are made: the race-type lists of the track.
    std::function<void(PrPV&)> formLoad;
    // Fills the criteria lists with their fixed choices and sets each to its first entry (the first
    // activation, while the first criteria list holds at most one entry).
    std::function<void(PrPV&)> fillquerylists;
    // "&Show stri&ke rate", "&Reset all" and the eight report buttons of the criteria block.
    std::function<bool(PrPV&)> showStrikeRate;
    std::function<void(PrPV&)> resetAll;
    std::function<bool(PrPV&, int index)> showReport;

    // The top six by prominence, drawn on the screen's picture box (view option 4).
    std::function<void(DrawingSurface&)> top6prominence;
    // "1st p&lace report": the first-place report on the report view.
    std::function<bool()> prominence;
    // "&Show time graphs /data.": the graph screen on its data view, the first graph limited to the top
    // ten (the screen reads the race's time-graph data first).
    std::function<bool()> showdataviewtop10;
    // "&Jockey/Trainer reports" and "Sh&ow all by Rating  etc.".
    std::function<bool()> jockeyTrainerReports;
    std::function<bool()> showAllRunners;
};

} // namespace tarvex
