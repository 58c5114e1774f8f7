#pragma once
// Wires the jockey and trainer statistics into the program: the horse form's jockey and trainer
// controls, the analysis screen's "&Jockey/Trainer reports" and the printing of report kinds 9 to 11 on
// the report view.
#include "analysis/screens/PrPVHooks.h"
#include "app/ProgramState.h"
#include "horseform/screens/HorseFormHooks.h"

namespace tarvex {

void wireJockeyTrainer(ProgramState& state, PrPVHooks& analysisHooks);

// The hooks of one opening of the horse form.
HorseFormHooks horseFormJockeyTrainerHooks(ProgramState& state);

} // namespace tarvex
