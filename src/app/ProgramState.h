#pragma once
// The program's one shared state object. The window controller owns it and passes it by reference to
// the screens and the logic that need it; each subsystem keeps its part in its own member.
#include "race/RaceState.h"

namespace tarvex {

struct ProgramState {
    RaceState race; // the current race: its files, details, field and rated list
};

} // namespace tarvex
