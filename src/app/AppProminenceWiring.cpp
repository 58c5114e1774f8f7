/*
 * Fills three hooks of the analysis screen with functions that hold the program state by
 * reference, so each reads the race, ratings and results as they stand when it runs. The state
 * must therefore outlive the hooks. Printing is registered on the same three parts.
 */
#include "app/AppProminenceWiring.h"

#include "analysis/Top6ProminenceView.h"
#include "analysis/screens/ProminenceReports.h"
#include "platform/Messages.h"

#include <QApplication>

namespace tarvex {

void wireProminence(ProgramState& state, PrPVHooks& analysisHooks)
{
    analysisHooks.top6prominence = [&state](DrawingSurface& surface) {
        showFileWarning(Top6prominence(surface, state.race, state.rating, state.results));
    };
    // The report view opens over the analysis screen, the modal screen on top.
    analysisHooks.prominence = [&state] {
        showFirstPlaceReport(state.race, state.rating, state.results, QApplication::activeModalWidget());
        return true;
    };
    analysisHooks.showAllRunners = [&state] {
        showAllRunnersList(state.race, state.rating, state.results, QApplication::activeModalWidget());
        return true;
    };
    registerProminencePrinting(state.race, state.rating, state.results);
}

} // namespace tarvex
