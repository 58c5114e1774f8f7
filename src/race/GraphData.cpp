#include "race/GraphData.h"

#include "platform/Messages.h"
#include "race/TimeGraphFile.h"
#include "race/TimeGraphPairing.h"
#include "race/TimeGraphSorts.h"

namespace tarvex {

bool loadGraphData(RaceState& state)
{
    state.graphcaption = graphCaption(state.raceDetails(), state.metric);
    switch (readRaceTimeGraph(state)) {
    case TimeGraphFileState::Missing:
    case TimeGraphFileState::Short:
        showMessage(kManualModeText, kProductTitle, MsgButtons::Ok, MsgIcon::Information);
        return false;
    case TimeGraphFileState::Unreadable: // reported by the reader
        return false;
    case TimeGraphFileState::Read:
        break;
    }
    markRunnersRows(state.timegraph, state.entries);
    checkScratchings(state);
    sortByTime(state.timegraph);
    return true;
}

} // namespace tarvex
