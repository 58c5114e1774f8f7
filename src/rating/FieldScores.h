#pragma once
// The field-relative points: every rated runner set against the averages of the rated list, for money,
// strike rate, finish calculation and weight carried.
#include "race/RaceState.h"

namespace tarvex {

// Works out MoneyScore, StrikeRateScore, TopFCalcPoint and WeightScore (and zeroes SpareScoreB and
// SpareScoreC) of every runner in race.rated. A list of fewer than 7 runners uses the small-field
// rules, 7 or more the large-field rules. Does nothing with an empty list.
void otherscores(RaceState& race);

} // namespace tarvex
