#pragma once
// The steps that both raters take before they fill the six slots: copy the rated runners into a working
// list, total each runner's points, order the field by its total into the rating rows, and name the
// runner with the best finish calculation and the runner fastest in its last race.
#include "rating/RatingState.h"
#include "rating/WorkingList.h"

#include <vector>

namespace tarvex {

// Works on rated runners 1 to `count` (count at least 1 and at most rated.size()): rebuilds
// rating.ratings (one row per runner, in the order of the main sort) and sets BestByFCalc and
// FastestLastRace of rating.top6. Returns the working list as the last of these sorts left it.
WorkingList listField(const std::vector<EntryRecord>& rated, int count, RatingState& rating);

// A runner as a pick reference: its TAB text and its display name as stored.
PickRef pickRefOf(const EntryRecord& runner);

} // namespace tarvex
