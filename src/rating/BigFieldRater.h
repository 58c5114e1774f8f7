#pragma once
// Rating and seeding a field of seven or more rated runners: the rating rows, the best by finish
// calculation and the fastest as for a small field, then six seeds picked one at a time, each by its
// own order, written into the six slots with their seed ranks and seed numbers (" #1" to " #6"), and
// handed to the top-six arrangement for their display order.
#include "race/RaceState.h"
#include "rating/RatingState.h"

namespace tarvex {

// Rates rated runners 1 to `count` (7 or more, at most the size of the rated list; a race has at most
// 24, but nothing here depends on that) when rating.ratingview is the whole field; otherwise, or with
// any other count, changes nothing (and does not arrange the slots).
void ratebigfield(const RaceState& race, RatingState& rating, int count);

} // namespace tarvex
