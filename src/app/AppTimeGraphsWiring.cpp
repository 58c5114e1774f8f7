#include "app/AppTimeGraphsWiring.h"

#include "timegraphs/DataGraphs.h"
#include "timegraphs/screens/RunGraphPanelFill.h"
#include "timegraphs/screens/ShowGr.h"

namespace tarvex {

void wireTimeGraphs(ProgramState& state, RaceScreenHooks& race, PrPVHooks& analysis)
{
    race.showDataGraphs = [&state] {
        if (const auto caption = prepareDataGraphs(state.race, state.rating, state.timegraphs))
            showdataview(state.race, state.timegraphs, *caption);
    };
    race.showRunGraph = [&state](const RunGraphPanel& panel) { do1Graph(state.race, state.rating, panel); };
    // The analysis screen has read the race's time-graph data (and set the caption) just before.
    analysis.showdataviewtop10 = [&state] {
        showdataviewtop10(state.race, state.timegraphs, state.race.graphcaption);
        return true;
    };
}

} // namespace tarvex
