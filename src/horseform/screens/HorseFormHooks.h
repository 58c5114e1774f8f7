#pragma once
// What the horse form editor leaves to the jockey and trainer statistics, filled in by the window
// controller: each hook may stay empty, and the editor then does without it.
#include "horseform/HorseSave.h"

#include <functional>

namespace tarvex {

class HorseFormScreen;

struct HorseFormHooks {
    // For a race prepared elsewhere in metric units: sets up the jockey and trainer lists, reads the
    // runner's jockey/trainer record, shows its strike rates in JSrate and enables the seven jockey/trainer
    // buttons. Called while the screen loads, before the runner's form is read.
    std::function<void(HorseFormScreen&)> setUpJockeyTrainer;
    // Writes the runner's jockey and trainer at record TAB of the race's jockey/trainer file on Save,
    // before the form record is written; a failure (reported by the hook) stops the Save.
    JockeyTrainerWriter saveJockeyTrainer;
    // A click on the Jockey or the Trainer label (typing a name by hand).
    std::function<void(HorseFormScreen&)> jockeyClicked;
    std::function<void(HorseFormScreen&)> trainerClicked;
};

} // namespace tarvex
