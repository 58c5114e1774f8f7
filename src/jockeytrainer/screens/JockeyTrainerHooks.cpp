/*
 * Builds the callbacks through which the horse form reaches its jockey and trainer panel. Set-up
 * and the two name clicks find or make the panel and note it in a shared pointer, which the Save
 * then reads. The callbacks hold race and jt by reference, so both must outlive them, while
 * services is copied.
 */
#include "jockeytrainer/screens/JockeyTrainerHooks.h"

#include "horseform/screens/HorseFormScreen.h"
#include "jockeytrainer/JockeyTrainerSave.h"
#include "platform/Messages.h"

#include <QPointer>
#include <memory>

namespace tarvex {

HorseFormHooks jockeyTrainerHooks(RaceState& race, JockeyTrainerState& jt, const JockeyTrainerServices& services)
{
    // The panel of this opening of the form, once made.
    auto panel = std::make_shared<QPointer<JockeyTrainerPanel>>();
    auto panelOf = [&race, &jt, services, panel](HorseFormScreen& form) -> JockeyTrainerPanel& {
        JockeyTrainerPanel& p = JockeyTrainerPanel::of(form, race, jt, services);
        *panel = &p;
        return p;
    };
    HorseFormHooks hooks;
    hooks.setUpJockeyTrainer = [panelOf](HorseFormScreen& form) { panelOf(form).setUp(); };
    hooks.jockeyClicked = [panelOf](HorseFormScreen& form) { panelOf(form).Jockey_Click(); };
    hooks.trainerClicked = [panelOf](HorseFormScreen& form) { panelOf(form).Trainer_Click(); };
    hooks.saveJockeyTrainer = [&race, &jt, panel](int tab, const QString& jockey, const QString& trainer) {
        // No panel made, or one already gone with its form, counts as no record loaded.
        const bool loaded = !panel->isNull() && (*panel)->recordLoaded();
        showFileWarning(saveRunnerJockeyTrainer(race, jt, loaded, tab, jockey, trainer).warning);
    };
    return hooks;
}

} // namespace tarvex
