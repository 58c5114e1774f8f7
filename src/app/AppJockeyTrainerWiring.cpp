/*
 * Connects the jockey and trainer code to the analysis screen and the horse form by filling hook
 * objects with lambdas. These capture the program state by reference and read it when called, so
 * they follow the race loaded at that time, and the state must outlive them.
 */
#include "app/AppJockeyTrainerWiring.h"

#include "jockeytrainer/StrikeRateCounting.h"
#include "jockeytrainer/screens/JockeyTrainerHooks.h"
#include "jockeytrainer/screens/JockeyTrainerReports.h"
#include "platform/Messages.h"
#include "results/DataFolder.h"

#include <QApplication>

namespace tarvex {

void wireJockeyTrainer(ProgramState& state, PrPVHooks& analysisHooks)
{
    // The active modal window is looked up at the click, so the report opens over the screen then
    // in use. The returned flag tells that screen whether to activate again.
    analysisHooks.jockeyTrainerReports = [&state] {
        return showJockeyTrainerReport(state.race, state.results, ReportKind::JockeyTrainerPairs,
                                       ReportFrom::AnalysisScreen, QApplication::activeModalWidget());
    };
    registerJockeyTrainerPrinting(state.race, state.results);
}

HorseFormHooks horseFormJockeyTrainerHooks(ProgramState& state)
{
    JockeyTrainerServices services;
    services.trackFileBase = [&state] {
        // The venue is looked up once for the race; the lookup is kept until another race is loaded.
        if (state.race.resultfile.trimmed().isEmpty())
            finddatafile(state.race, state.results);
        return state.results.resultbase;
    };
    // The warning is shown after counting ends, and the outcome is returned either way.
    services.count = [&state](JockeyTrainerRecord& record, const CountPass& pass) {
        QString warning;
        const CountOutcome outcome = countOverResults(state.race.resultfile, record, pass, &warning);
        showFileWarning(warning);
        return outcome;
    };
    services.showReport = [&state](int kind, QWidget* form) {
        showJockeyTrainerReport(state.race, state.results, kind, ReportFrom::HorseForm, form);
    };
    return jockeyTrainerHooks(state.race, state.jockeytrainer, services);
}

} // namespace tarvex
