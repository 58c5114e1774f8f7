#pragma once
// Counting a jockey's, a trainer's and a pair's strike rates over a track's stored results. One pass
// reads every stored result in file order, with no filter; a result belongs to the jockey's group when
// it carries the chosen jockey's code, to the trainer's when it carries the chosen trainer's, and to the
// pair's when it carries both. Each result of a group adds a run; a win (place 1) adds a win and its win
// dividend, a 2nd or 3rd place adds a place. A group counts only with its codes above 0; a counted group
// is zeroed before the pass and its texts are worked out afresh after it, so the same pass twice gives
// the same figures, and a group that is not counted keeps what it held.
#include "jockeytrainer/JockeyTrainerRecord.h"

#include <QString>
#include <cstdint>

namespace tarvex {

struct CountPass {
    std::int16_t jockeyCode = 0;
    std::int16_t trainerCode = 0;
    bool jockey = false;
    bool trainer = false;
    bool combo = false;

    bool countsAnything() const { return jockey || trainer || combo; }
};

// The jockey's list button: the jockey's group, and the pair's when a trainer is picked too.
CountPass jockeyButtonPass(std::int16_t jockeyCode, std::int16_t trainerCode);
// The trainer's list button: the trainer's group, and the pair's when a jockey is picked too.
CountPass trainerButtonPass(std::int16_t jockeyCode, std::int16_t trainerCode);
// Applying a choice of a kind: the pair counts every group whose codes it has; jockey only and trainer
// only count their own group.
CountPass applyPass(std::int16_t kind, std::int16_t jockeyCode, std::int16_t trainerCode);

// Zeroes the groups the pass counts.
void startPass(JockeyTrainerRecord& record, const CountPass& pass);
// Counts one stored result into the groups of the pass it belongs to.
void countResult(JockeyTrainerRecord& record, const CountPass& pass, std::int16_t jockeyCode, std::int16_t trainerCode,
                 std::int16_t place, Currency winDividend);
// Works out the texts of the counted groups afresh.
void finishPass(JockeyTrainerRecord& record, const CountPass& pass);

enum class CountOutcome {
    Counted,
    CountedNothing, // the results file holds no whole record: the counted groups are zeroed, nothing more
    NoResultsFile, // no results file is known for the track, or it is missing: nothing counted
    Failed,        // the results file could not be read (reported, naming it): nothing counted
};

// The whole pass over a track's results file, read-only: the record changes only when every stored
// result was counted. A file that ends in a partial record is counted over its whole records, and
// `fileWarning` (when given) gets the warning naming it, for the screen to show.
CountOutcome countOverResults(const QString& resultfile, JockeyTrainerRecord& record, const CountPass& pass,
                              QString* fileWarning = nullptr);

} // namespace tarvex
