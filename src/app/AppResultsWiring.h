#pragma once
// Wires the results database into the program: the analysis screen's strike-rate search panel and the
// print procedure of the search results on the report view.
#include "analysis/screens/PrPVHooks.h"
#include "app/ProgramState.h"

namespace tarvex {

void wireResults(ProgramState& state, PrPVHooks& analysisHooks);

} // namespace tarvex
