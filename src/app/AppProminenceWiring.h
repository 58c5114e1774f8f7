#pragma once
// Wires the prominence side of the analysis screen into the program: the view "Top 6 by prominence.",
// the first-place report and the list of all runners on the report view, and their printed forms.
#include "analysis/screens/PrPVHooks.h"
#include "app/ProgramState.h"

namespace tarvex {

void wireProminence(ProgramState& state, PrPVHooks& analysisHooks);

} // namespace tarvex
