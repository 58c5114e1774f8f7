#pragma once
// The horse form's Save of a runner's jockey and trainer: the record at the runner's TAB number of the
// race's jockey/trainer file gets the names from the form's labels. A runner whose record the form read
// when it opened (a race prepared elsewhere in metres) has that record written back whole, with the
// counts and the choice made meanwhile; for any other race only the names of the record stored at that
// TAB number change. A TAB number beyond the file's whole records writes nothing: the file never grows
// and a partial record at its end is left as it is.
#include "jockeytrainer/JockeyTrainerState.h"
#include "race/RaceState.h"

#include <QString>

namespace tarvex {

struct JockeyTrainerSaveResult {
    bool stored = false; // the record at the TAB number was written
    // For the user, empty when all went well: the TAB number has no whole record to store the names and
    // the choice in, or the file ends in a partial record (or both). A file that could not be opened or
    // written was reported already, naming it.
    QString warning;
};

JockeyTrainerSaveResult saveRunnerJockeyTrainer(const RaceState& race, JockeyTrainerState& jt, bool recordLoaded,
                                                int tab, const QString& jockey, const QString& trainer);

// The warning for a TAB number that the jockey/trainer file holds no whole record for.
QString notStoredText(int tab, const QString& path, int wholeRecords);

} // namespace tarvex
