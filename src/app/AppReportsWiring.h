#pragma once
// Wires the eight fixed strike-rate reports into the program: the analysis screen's report buttons and
// the printed reports of kinds 1 to 8 on the report view.
#include "analysis/screens/PrPVHooks.h"
#include "app/ProgramState.h"

namespace tarvex {

void wireReports(ProgramState& state, PrPVHooks& analysisHooks);

} // namespace tarvex
