#pragma once
// The actions of the race screen that belong to later subsystems (the rating run, the horse form
// editor, the graph screen) and to the window controller (going back to the start screen). The window
// controller fills them in; the screen keeps a control disabled while its action is empty.
#include <functional>

namespace tarvex {

struct RaceScreenHooks {
    std::function<void()> rateField;              // "S&how  rating(s) , search data, print."
    std::function<void(int slot)> editRunner;     // edit or rate one runner's form
    std::function<void()> rateAll;                // step through every runner to rate it
    std::function<void(int slot)> showRunGraph;   // the run-graph panel of one runner
    std::function<void()> showDataGraphs;         // "&Show data/graphs"
    std::function<void()> exitToStart;            // after Exit has closed the race screen
};

} // namespace tarvex
