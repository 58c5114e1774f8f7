#pragma once
// The analysis screen's view "Top 6 by prominence.": the rated runners ranked by prominence, at most 16
// of them, one line each with the TAB number, the name, the prominence score out of 10 and the runner's
// factors; the TAB number and the factors inside the winning range are yellow. The view has time-graph
// bounds of its own: 3 for fields of 3 to 6, 5 for 7 to 12, 7 for 13 and more. The heading is drawn in
// the colour and size the last view left; the rating rows stay in prominence order.
#include "analysis/WinningRange.h"
#include "platform/DrawingSurface.h"
#include "race/RaceState.h"
#include "race/TimeGraphTables.h"
#include "rating/RatingState.h"
#include "results/ResultsState.h"
#include "rating/RunnerRecord.h"

#include <vector>

namespace tarvex {

// The runners the view lists for n rated runners (none below 3, at most 16) and its time-graph bound.
int top6ProminenceListLimit(int n);
int top6ProminenceTimeGraphLimit(int n);

// Ranks the rows (sortprominence) and draws the view against the profile.
void drawTop6Prominence(DrawingSurface& surface, std::vector<RunnerRecord>& ratings, const TimeGraphTables& timegraph,
                        const WinningRangeProfile& profile);

// The view as the analysis screen's option draws it: the track's profile built afresh, then the ranked
// list. Returns the warning of a results file that ends in a partial record, for the screen to show.
QString Top6prominence(DrawingSurface& surface, const RaceState& race, RatingState& rating, ResultsState& results);

} // namespace tarvex
