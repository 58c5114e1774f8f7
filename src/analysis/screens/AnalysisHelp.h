#pragma once
// The built-in help pages of the analysis screen (context 800) and of its views and buttons (801 the
// Always bets, 802 the Leg-in-Trifecta, 803 the jockey rating switch, 807 printing the top six), shown
// when the application folder holds no help file.
namespace tarvex {

void registerAnalysisScreenHelp();

} // namespace tarvex
