#include "race/GraphData.h"

#include "platform/Messages.h"
#include "race/TimeGraphFile.h"
#include "race/TimeGraphPairing.h"
#include "race/TimeGraphSorts.h"

namespace tarvex {

bool loadGraphData(RaceState& state)
{
    ManualModeNotice notice;
    return loadGraphData(state, notice);
}

bool loadGraphData(RaceState& state, ManualModeNotice& notice)
{
    state.graphcaption = graphCaption(state.raceDetails(), state.metric);
    switch (readRaceTimeGraph(state)) {
    case TimeGraphFileState::Missing:
    case TimeGraphFileState::Short:
        if (!notice.told) {
            notice.told = true;
            showMessage(kManualModeText, kProductTitle, MsgButtons::Ok, MsgIcon::Information);
        }
        // Without a file the tables are the ones built from the runners' form, a row for each TAB
        // number, ordered by the time average as a file's are.
        if (state.timegraph.rowCount > 0) {
            markScratched(state);
            checkScratchings(state);
            sortByTime(state.timegraph);
        }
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
