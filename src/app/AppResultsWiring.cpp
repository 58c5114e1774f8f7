/*
 * Adds the search panel's hooks to the analysis screen and registers a printer that reads the
 * venue and today's date afresh at each printing.
 */
#include "app/AppResultsWiring.h"

#include "results/SearchListing.h"
#include "results/screens/SearchPanel.h"

#include <QDate>

namespace tarvex {

void wireResults(ProgramState& state, PrPVHooks& analysisHooks)
{
    SearchPanel(state.race, state.rating, state.results).addHooks(analysisHooks);
    state.results.printers.registerKind(ReportKind::SearchResults, [&state](DrawingSurface& surface) {
        printSearchResults(surface, state.results, state.race.raceDetails().venue, QDate::currentDate());
    });
}

} // namespace tarvex
