/*
 * Sums a runner's scoring points and four field-relative scores, so otherscores must have filled
 * those in beforehand.
 */
#include "rating/RatingTotal.h"

namespace tarvex {

Currency ratingTotalOf(const EntryRecord& runner, bool jockeyout)
{
    Currency total = runner.Points + runner.MoneyScore + runner.StrikeRateScore + runner.WeightScore
        + runner.TopFCalcPoint;
    if (jockeyout)
        total -= Currency::fromInt(runner.JockeyPoints);
    return total < Currency() ? Currency() : total;
}

} // namespace tarvex
