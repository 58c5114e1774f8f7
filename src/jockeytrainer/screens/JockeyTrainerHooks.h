#pragma once
// The horse form's jockey and trainer hooks, made afresh for each opening of the form: the loading of
// the lists and the runner's record for a race prepared elsewhere in metres, the clicks that open a
// name for typing, and the Save of the runner's jockey and trainer.
#include "horseform/screens/HorseFormHooks.h"
#include "jockeytrainer/JockeyTrainerState.h"
#include "jockeytrainer/screens/JockeyTrainerPanel.h"
#include "race/RaceState.h"

namespace tarvex {

HorseFormHooks jockeyTrainerHooks(RaceState& race, JockeyTrainerState& jt, const JockeyTrainerServices& services);

} // namespace tarvex
