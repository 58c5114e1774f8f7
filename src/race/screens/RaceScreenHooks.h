#pragma once
// The actions of the race screen that belong to later subsystems (the rating run, the horse form
// editor, the rating engine, the graph screen) and to the window controller (going back to the start
// screen). The window controller fills them in; the screen keeps a control disabled while its action
// is empty. The screen's own steps around them (the details check, statuses, labels, reloading) stay
// in the screen.
#include <QString>
#include <functional>

class QGroupBox;
class QLabel;
class QWidget;

namespace tarvex {

class PictureBox;

// The race screen's run-graph panel, as the run graph of one runner fills it.
struct RunGraphPanel {
    QGroupBox* frame = nullptr;    // Frame2: its title, place and visibility
    PictureBox* picture = nullptr; // Picture1: the runner's averages and rating
    QWidget* chartArea = nullptr;  // MSChart1: the area the runner's bar chart fills
    QLabel* listHeading = nullptr; // Label2(1): the runner list's heading, emptied while the panel shows
};

struct RaceScreenHooks {
    std::function<void()> rateField;              // "S&how  rating(s) , search data, print."
    // Shows the horse form editor modally for the runner of `slot` (the state's curentry and horserecno
    // are set), with `raceLine` across its top and `backCaption` on its leave-without-saving button, and
    // returns once it has closed. The editor leaves horsesaved, nojockey and the slot's DisplayName in
    // the state. Editing a runner and "&Rate all" are enabled while this is filled in.
    std::function<void(int slot, const QString& raceLine, const QString& backCaption)> editHorseForm;
    // Scores the runner of the state's curentry again from its saved record and puts it into the rated
    // list.
    std::function<void()> addToRated;
    // The run-graph panel for the runner of the state's curentry (do1Graph). The runner menu's run graph
    // item and the panel's buttons are enabled while this is filled in.
    std::function<void(const RunGraphPanel& panel)> showRunGraph;
    std::function<void()> showDataGraphs;         // "&Show data/graphs"
    std::function<void()> exitToStart;            // after Exit has closed the race screen
    // Another race has been loaded into the screen: the first one when the screen is made, a race of
    // the meeting reached by the scroll bar, or "&Another meeting". Not called when the race shown is
    // read again. The window controller forgets there what belonged to the race before.
    std::function<void()> raceLoaded;
};

} // namespace tarvex
