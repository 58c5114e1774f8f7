// Field-relative points: money, strike rate with the $Ave rule, top finish calculation and weight,
// with the small-field rules below 7 rated runners and the large-field rules from 7.
#include "FieldSetup.h"

#include "race/RaceCodes.h"
#include "rating/FieldScores.h"

#include <gtest/gtest.h>

using namespace tarvex;

namespace {

Currency cy(double v) { return Currency::fromDouble(v); }

struct Runner { double prize; double basis; double dollars; double finish; double weight; };

RaceState fieldOf(const std::vector<Runner>& runners, int condition)
{
    RaceState race;
    ratingtest::setCondition(race, condition);
    for (const Runner& r : runners) {
        EntryRecord e;
        e.Status = EntryStatus::Rated;
        e.PrizeMoney = cy(r.prize);
        e.StrikeRateBasis = cy(r.basis);
        e.DollarAverage = cy(r.dollars);
        e.FinishCalc = cy(r.finish);
        e.WeightThisRace = cy(r.weight);
        e.SpareScoreB = cy(5);
        e.SpareScoreC = cy(5);
        race.rated.push_back(e);
    }
    return race;
}

struct Points { double money; double strike; double topFinish; double weight; };

void expectPoints(const RaceState& race, const std::vector<Points>& expected)
{
    ASSERT_EQ(race.rated.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const EntryRecord& e = race.rated[i];
        EXPECT_EQ(e.MoneyScore, cy(expected[i].money)) << "runner " << i + 1;
        EXPECT_EQ(e.StrikeRateScore, cy(expected[i].strike)) << "runner " << i + 1;
        EXPECT_EQ(e.TopFCalcPoint, cy(expected[i].topFinish)) << "runner " << i + 1;
        EXPECT_EQ(e.WeightScore, cy(expected[i].weight)) << "runner " << i + 1;
        EXPECT_EQ(e.SpareScoreB, Currency());
        EXPECT_EQ(e.SpareScoreC, Currency());
    }
}

// Six runners: prize average 350, strike-rate basis average 4, $Ave average 2000 (so above 3000 adds
// a point and below 1000 takes one), top finish 3, weight average 56.6667.
const std::vector<Runner> kSix = {
    {100, 2, 1000, 1.5, 54},
    {200, 3, 4000, 3, 55},
    {300, 4, 2000, 3, 56},
    {350, 5, 2000, 2, 57},
    {500, 4, 0, 0, 58},
    {650, 6, 3000, 1, 60},
};

// Seven runners: prize average 1000 (0.9 of it 900), basis average 5 (0.9 of it 4.5), $Ave average 2000,
// weight average 56.
const std::vector<Runner> kSeven = {
    {1040, 4.5, 0, 1, 54},
    {1040, 4.5, 3100, 1, 55},
    {1040, 5, 400, 2, 56},
    {1040, 5, 2000, 2, 56},
    {1040, 5, 2000, 0.5, 57},
    {950, 5.5, 2000, 2, 58},
    {850, 5.5, 4500, 1, 56},
};

} // namespace

TEST(OtherScores, SmallFieldOfSix)
{
    RaceState race = fieldOf(kSix, static_cast<int>(TrackCondition::Heavy));
    otherscores(race);
    expectPoints(race, {
        {0, 1, 0, 3},   // $Ave 1000 is not below half the average
        {0, 2, 1, 3},   // $Ave 4000: one more
        {0, 1, 1, 3},
        {1, 0, 0, 0},   // prize money equal to the average gets the point
        {1, 0, 0, 0},   // $Ave 0 in a small field: the strike-rate point is lost
        {1, 0, 0, 0},   // $Ave 3000 is not above 1.5 times the average
    });
}

TEST(OtherScores, LargeFieldOfSeven)
{
    RaceState race = fieldOf(kSeven, static_cast<int>(TrackCondition::Heavy));
    otherscores(race);
    expectPoints(race, {
        {1, 1, 0, 3},   // basis 4.5 is 0.9 times the average; $Ave 0 keeps the point in a large field
        {1, 2, 0, 3},   // $Ave 3100 above 3000
        {1, -1, 1, 3},  // $Ave 400 below 1000: -1; weight equal to the average gets the weight point
        {1, 0, 1, 3},
        {1, 0, 0, 0},
        {1, 0, 1, 0},   // 95 % of the average prize money
        {0, 1, 0, 3},   // 85 %
    });
}

TEST(OtherScores, WeightPointByTrackCondition)
{
    const double expected[] = {0, 0, 1, 2, 3};
    for (int condition = 0; condition <= 4; ++condition) {
        RaceState race = fieldOf(kSeven, condition);
        otherscores(race);
        EXPECT_EQ(race.rated[2].WeightScore, cy(expected[condition])) << condition;
        EXPECT_EQ(race.rated[4].WeightScore, Currency()) << condition;
    }
}

TEST(OtherScores, EqualFinishCalculationsAllGetTheTopPoint)
{
    std::vector<Runner> runners(7, Runner{1000, 3, 100, -2.5, 55});
    RaceState race = fieldOf(runners, 1);
    otherscores(race);
    for (const EntryRecord& e : race.rated)
        EXPECT_EQ(e.TopFCalcPoint, cy(1));
}

TEST(OtherScores, SameResultTwiceAndNothingForAnEmptyList)
{
    RaceState race = fieldOf(kSix, 2);
    otherscores(race);
    const std::vector<EntryRecord> once = race.rated;
    otherscores(race);
    for (std::size_t i = 0; i < once.size(); ++i) {
        EXPECT_EQ(race.rated[i].MoneyScore, once[i].MoneyScore);
        EXPECT_EQ(race.rated[i].StrikeRateScore, once[i].StrikeRateScore);
        EXPECT_EQ(race.rated[i].WeightScore, once[i].WeightScore);
    }
    RaceState empty;
    otherscores(empty);
    EXPECT_TRUE(empty.rated.empty());
}

TEST(OtherScores, AveragesAreRoundedToFourDecimalsBeforeComparing)
{
    // Prize money 1, 1, 2 and 1.3333 average 1.333325, which is 1.3333 to four decimals: the runner of
    // 1.3333 gets the point, as it would not against the unrounded average.
    RaceState race = fieldOf({{1, 1, 0, 0, 55}, {1, 1, 0, 0, 55}, {2, 1, 0, 0, 55}, {1.3333, 1, 0, 0, 55}}, 1);
    otherscores(race);
    EXPECT_EQ(race.rated[3].MoneyScore, cy(1));
    EXPECT_EQ(race.rated[0].MoneyScore, Currency());
}
