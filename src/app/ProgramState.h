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

    // Forgets what belonged to the race shown before, once another race has been loaded (from the
    // start screen, either way, or on the race screen): the track's results file and file base, which
    // the next reader looks up afresh from the new race's venue, and with them the race types and the
    // jockey and trainer lists; the last search and report; the jockey/trainer record and its counts;
    // the rating rows, the top six and the jockey switch; the graph screen's settings. The race's own
    // part has just been filled by the loading.
    void forgetPreviousRace()
    {
        race.resultfile.clear();
        results.forgetTrack();
        jockeytrainer = JockeyTrainerState{};
        rating = RatingState{};
        timegraphs = TimeGraphState{};
    }
};

} // namespace tarvex
