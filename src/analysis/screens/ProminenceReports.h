#pragma once
// The prominence side's reports on the report view: the first-place report (the runners by prominence
// against the winning range, with the historical averages beside them; printed as the race report) and
// the list of all runners with its five sort options (printed as the field report).
#include "race/RaceState.h"
#include "rating/RatingState.h"
#include "results/ResultsState.h"

class QWidget;

namespace tarvex {

// "1st p&lace report": builds the profile, ranks the runners, draws both boxes and shows the report
// view modally over `parent`; the report kind becomes 12. Returns when the view has closed.
void showFirstPlaceReport(RaceState& race, RatingState& rating, ResultsState& results, QWidget* parent = nullptr);

// "Sh&ow all by Rating  etc.": the rows in TAB order with their time-graph positions, the sort options
// shown and live, the view shown modally over `parent`. The report kind is left as it was.
void showAllRunnersList(RaceState& race, RatingState& rating, ResultsState& results, QWidget* parent = nullptr);

// Registers the printed race report (kind 12) and the printed field report with the report view.
void registerProminencePrinting(RaceState& race, RatingState& rating, ResultsState& results);

} // namespace tarvex
