#pragma once
// Puts the time graphs into the program: the race screen's "&Show data/graphs" and run graph, and the
// analysis screen's "&Show time graphs /data.".
#include "analysis/screens/PrPVHooks.h"
#include "app/ProgramState.h"
#include "race/screens/RaceScreenHooks.h"

namespace tarvex {

void wireTimeGraphs(ProgramState& state, RaceScreenHooks& race, PrPVHooks& analysis);

} // namespace tarvex
