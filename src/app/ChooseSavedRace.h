#pragma once
// Choosing a saved race: the open dialog over the program folder, and the shared variables that name
// the chosen race. Loading its contents is the race screen's work.
#include "race/RaceState.h"

#include <QString>

namespace tarvex {

// The open dialog's filter for horse form files.
inline const QString kHorseFormFilter = QStringLiteral("Tarvex* horse form files(*.tvx)|*.tvx");

// Forgets the results file and the new-race flag, makes the program folder the application folder
// (before the dialog opens, so a cancelled dialog leaves it changed), lets the user choose an existing
// horse form file and makes it the current race: racefile, racebase and horsecount. Returns false when
// the user cancels or the file cannot be opened (reported, naming the file); the race is then unchanged.
bool chooseSavedRace(RaceState& state);

} // namespace tarvex
