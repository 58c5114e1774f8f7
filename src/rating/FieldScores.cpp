/*
 * Gives the runners in race.rated points by comparing them with the field: the first loops gather
 * the highest finish calculation and four averages, and the last loop sets the scores from them.
 * Scores are assigned afresh in place, so running it again on unchanged data gives the same
 * result.
 */
#include "rating/FieldScores.h"

#include "race/RaceCodes.h"

namespace tarvex {

namespace {

Currency average(Currency sum, int n)
{
    return Currency::fromDouble(sum.toDouble() / n);
}

// The flags are tested from heavy down, so the highest point wins if several are set.
Currency weightPoint(const RaceState& race)
{
    if (race.condheavy)
        return Currency::fromInt(3);
    if (race.condslow)
        return Currency::fromInt(2);
    if (race.conddead)
        return Currency::fromInt(1);
    return Currency();
}

} // namespace

void otherscores(RaceState& race)
{
    std::vector<EntryRecord>& list = race.rated;
    const int n = static_cast<int>(list.size());
    // Both front() and the division by n need at least one runner.
    if (n == 0)
        return;

    Currency topFinish = list.front().FinishCalc;
    for (const EntryRecord& r : list) {
        if (r.FinishCalc > topFinish)
            topFinish = r.FinishCalc;
    }

    const bool large = n >= 7;

    Currency prizeSum, basisSum, weightSum, dollarSum;
    for (const EntryRecord& r : list) {
        if (!EntryStatus::isRated(r.Status))
            continue;
        prizeSum += r.PrizeMoney;
        basisSum += r.StrikeRateBasis;
        weightSum += r.WeightThisRace;
        dollarSum += r.DollarAverage;
    }
    const Currency prizeAverage = average(prizeSum, n);
    const Currency basisAverage = average(basisSum, n);
    const Currency weightAverage = average(weightSum, n);
    const Currency dollarAverage = average(dollarSum, n);
    const Currency one = Currency::fromInt(1);

    for (EntryRecord& r : list) {
        r.SpareScoreB = Currency();

        // The multiples of an average are taken in double precision and compared with the runner's value.
        r.MoneyScore = Currency();
        // With an average of 1000, a large field gives the point from 900, a small one from 1000.
        if (large ? r.PrizeMoney.toDouble() >= 0.9 * prizeAverage.toDouble() : r.PrizeMoney >= prizeAverage)
            r.MoneyScore = one;

        r.StrikeRateScore = Currency();
        if (large ? r.StrikeRateBasis.toDouble() <= 0.9 * basisAverage.toDouble()
                  : r.StrikeRateBasis <= basisAverage)
            r.StrikeRateScore = one;

        // In a large field a zero dollar average changes nothing; in a small one it lies below
        // half of a positive average and costs a point. With an average of 4, above 6 adds one and
        // below 2 takes one off, so the score ends between -1 and 2.
        if (!large || r.DollarAverage > Currency()) {
            const double dollars = r.DollarAverage.toDouble();
            if (dollars > 1.5 * dollarAverage.toDouble())
                r.StrikeRateScore += one;
            else if (dollars < 0.5 * dollarAverage.toDouble())
                r.StrikeRateScore -= one;
        }

        r.SpareScoreC = Currency();

        // Runners level at the maximum all get the point.
        r.TopFCalcPoint = r.FinishCalc >= topFinish ? one : Currency();

        r.WeightScore = r.WeightThisRace <= weightAverage ? weightPoint(race) : Currency();
    }
}

} // namespace tarvex
