#pragma once
// Rating and seeding the field from the rated list: the rater for three to six runners or the one for
// seven or more, chosen by the size of the list. The rating run and the analysis screen's jockey check
// box call it.
#include "race/RaceState.h"
#include "rating/RatingState.h"

namespace tarvex {

// Rates the rated list with the rater its size asks for (the raters work only while
// rating.ratingview is the whole field). With two runners or fewer it shows "Need to rate 3 horses
// (minimum, 6 ideal)" and rates nothing.
void startrating(const RaceState& race, RatingState& rating);

// True when the rated list holds more than two runners.
bool enoughrated(const RaceState& race);

} // namespace tarvex
