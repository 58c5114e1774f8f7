#pragma once
// The program's one shared state object. The window controller owns it and passes it by reference to
// the screens and the logic that need it; each subsystem keeps its part in its own member.
#include "jockeytrainer/JockeyTrainerState.h"
#include "race/RaceState.h"
#include "rating/RatingState.h"
#include "results/ResultsState.h"
#include "timegraphs/TimeGraphState.h"

namespace tarvex {

struct ProgramState {
    RaceState race;     // the current race: its files, details, field and rated list
    RatingState rating; // the rating rows, the top six and the results of scoring a runner
    ResultsState results; // the results database: the track's files, the tally, the report kind
    TimeGraphState timegraphs; // the graph screen's run count and compress switch, the data view's averages
    JockeyTrainerState jockeytrainer; // the jockey/trainer record of the runner on the horse form
};

} // namespace tarvex
