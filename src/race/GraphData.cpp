#include "race/GraphData.h"

#include "platform/Messages.h"
#include "race/RaceFiles.h"
#include "race/TimeGraphFile.h"
#include "race/TimeGraphPairing.h"
#include "race/TimeGraphSorts.h"

namespace tarvex {

bool loadGraphData(RaceState& state)
{
    state.graphcaption = graphCaption(state.raceDetails(), state.metric);
    state.timedatafile = timeGraphFilePath(state);
    TimeGraphTables read;
    QString problem;
    switch (readTimeGraphFile(state.timedatafile, read, problem)) {
    case TimeGraphFileState::Missing:
    case TimeGraphFileState::Short:
        showMessage(kManualModeText, kProductTitle, MsgButtons::Ok, MsgIcon::Information);
        return false;
    case TimeGraphFileState::Unreadable:
        reportUnreadableTimeGraph(state.timedatafile, problem);
        return false;
    case TimeGraphFileState::Read:
        break;
    }
    state.timegraph = std::move(read);
    markRunnersRows(state.timegraph, state.entries);
    checkScratchings(state);
    sortByTime(state.timegraph);
    return true;
}

} // namespace tarvex
