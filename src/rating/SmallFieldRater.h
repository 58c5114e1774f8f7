#pragma once
// Rating and seeding a field of three to six rated runners: the rating rows, the best by finish
// calculation, the fastest, a first and a second pick for slots 1 and 2 of the top six, and the runners
// left in slots 3 onwards; the slots that no runner fills are left empty ("Not Given"). The slots get
// no seed numbers and are not rearranged.
#include "race/RaceState.h"
#include "rating/RatingState.h"

namespace tarvex {

// Rates rated runners 1 to `count` (3 to 6, at most the size of the rated list) when
// rating.ratingview is the whole field; otherwise, or with any other count, changes nothing.
// Writes rating.ratings and the Tab, Name and Speed of the six slots, BestByFCalc and FastestLastRace;
// the slots' Rating and LastTwoFinish and the seed ranks keep what an earlier pass left.
void ratesmallfield(const RaceState& race, RatingState& rating, int count);

} // namespace tarvex
