#pragma once
// The display order of the top six of a big field: the best-rated of the six seeds first, a fixed
// partner second (seed 2, or seed 6 when seed 2 is the best-rated), and the other four by speed, or by
// rating on a Slow or Heavy track. Each runner keeps its seed number in its name.
#include "race/RaceState.h"
#include "rating/RatingState.h"

namespace tarvex {

// Rewrites slots 1 to 6 of rating.top6 (Tab, Name, Speed, Rating) from the six slots and their seed
// ranks as the big-field rater leaves them. Uses rating.seeded and rating.seededrest as work areas and
// the condition flags of the race.
void arrangetop6(const RaceState& race, RatingState& rating);

// Orders the first `count` seeded runners (at most the number there are) by seed rank, lowest first.
void sorttop6byseed(RatingState& rating, int count);

// With rating.seeded in seed order: puts the seed of rank `mode` (the best-rated) into slot 1, seed 2
// into slot 2 (seed 6 when mode is 2) and the other four into rating.seededrest. A mode outside 1 to 6,
// or fewer than six seeded runners, changes nothing.
void placetop6(RatingState& rating, int mode);

} // namespace tarvex
