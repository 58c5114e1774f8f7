/*
 * Sends the analysis screen's report hook to reports_Click with the calling screen, and registers
 * strike-rate printing on the same race and results.
 */
#include "app/AppReportsWiring.h"

#include "analysis/screens/PrPV.h"
#include "results/screens/FixedReportButtons.h"

namespace tarvex {

void wireReports(ProgramState& state, PrPVHooks& analysisHooks)
{
    analysisHooks.showReport = [&state](PrPV& screen, int index) {
        return reports_Click(index, state.race, state.results, &screen);
    };
    registerStrikeRatePrinting(state.race, state.results);
}

} // namespace tarvex
