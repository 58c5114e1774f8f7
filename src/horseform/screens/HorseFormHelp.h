#pragma once
// The built-in help page of the horse form editor (context 600), shown when the application folder
// holds no help file.
namespace tarvex {

void registerHorseFormHelp();

} // namespace tarvex
