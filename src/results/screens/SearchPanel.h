#pragma once
// The strike-rate search panel of the analysis screen: its twenty criteria lists (filled from the
// criteria table, the race types from the track's race-type list), "Show strike rate" with the
// results-file dialog when no results file is known, the listing on the report view, and "Reset all".
#include "analysis/screens/PrPVHooks.h"
#include "race/RaceState.h"
#include "rating/RatingState.h"
#include "results/ResultsState.h"
#include "results/RaceTypeList.h"

namespace tarvex {

class PrPV;

class SearchPanel {
public:
    SearchPanel(RaceState& race, RatingState& rating, ResultsState& results)
        : race_(race), rating_(rating), results_(results)
    {
    }

    // Fills the analysis screen's hooks of the panel: its load, the lists, Show strike rate, Reset all.
    void addHooks(PrPVHooks& hooks);

    // The screen's load: the race-type lists from the track's race-type list ("No data file available"
    // and no results file when the track has no race types).
    void formLoad(PrPV& screen);
    // The nineteen fixed lists, once per showing of the screen, each set to "-0-".
    void fillquerylists(PrPV& screen);
    // "&Reset all": empties the tally and sets every list to "-0-".
    void resetquerylists(PrPV& screen);
    // "&Show stri&ke rate": the search and its listing; true when the report view was shown.
    bool showStrikeRate(PrPV& screen);

    // The results-file dialog of a search without a results file: true when a file was accepted
    // (resultfile, resultbase and the race-type lists are then set), false when cancelled.
    bool chooseResultsFile(PrPV& screen);

private:
    void loadRaceTypes(PrPV& screen, const RaceTypes& types);

    RaceState& race_;
    RatingState& rating_;
    ResultsState& results_;
};

} // namespace tarvex
