#pragma once
// The program's own help pages of the graph screen (context 100).
namespace tarvex {

void registerTimeGraphsHelp();

} // namespace tarvex
