#pragma once
// The horse form's Save of a runner's jockey and trainer: the record at the runner's TAB number of the
// race's jockey/trainer file gets the names from the form's labels. A runner whose record the form read
// when it opened (a race prepared elsewhere in metres) has that record written back whole, with the
// counts and the choice made meanwhile; for any other race only the names of the record stored at that
// TAB number change. A TAB number beyond the file's records writes nothing.
#include "jockeytrainer/JockeyTrainerState.h"
#include "race/RaceState.h"

#include <QString>

namespace tarvex {

// False when the file could not be opened or written (reported, naming the file).
bool saveRunnerJockeyTrainer(const RaceState& race, JockeyTrainerState& jt, bool recordLoaded, int tab,
                             const QString& jockey, const QString& trainer);

} // namespace tarvex
