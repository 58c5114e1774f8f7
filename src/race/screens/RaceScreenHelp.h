#pragma once
// The built-in help pages of the race screen (context 900) and of its run-graph panel (context 999),
// shown when the application folder holds no help file.
namespace tarvex {

void registerRaceScreenHelp();

} // namespace tarvex
