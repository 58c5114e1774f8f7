// Scores a whole race of twelve runners from its files and checks every figure of every rated runner
// against figures worked out by hand.
//
// The race: Dead, 1400 m (a runner's own record says 1200 for GOLF), prize 50000, 03_20_02; KILO is
// scratched from barrier 7, so barriers 8 and up move in one. On a Dead track the race counts as
// 1400 x 1.1 = 1540.0000000000002 m for the rise in distance (1200 x 1.1 = 1320.0000000000002).
// r = 50000 / last start's prize, r2 the same for the start before; v = LengthLast / T / 2.4,
// tb = LengthsLast / v, S = LengthLast / (T x track factor + tb) x f, f = (100 - 0.005 d) / 100.
//
// ALPHA   days 14 +1, rise 140 +1, r 1 (L2F 1) two-start, r2 2 (L2F +2), barrier 1 +2, jockey 1 +2,
//         same weight +1 = 7. FCalc 1.5 (won). S = 1400/84 = 16.6667.
// BRAVO   days 21 +1, rise none, mare -1, r 0.5 half of 3rd = 1.5 and +1, placing before 0 is 10th,
//         r2 0 a quarter = 2.5 (L2F 4), barrier 3 +2, jockey 2 +1, lighter +2 = 6. FCalc 3/1.5 = 2.
//         v 1600/96/2.4 = 6.9444, tb 1.5/v = 0.216, f 1.01, S = 1600/96.216 x 1.01 = 16.7955.
// CHARLIE days 22, rise 200.00000000000023 is not up to 200, r 2.5 twice 7th = 14 and poor form -2,
//         r2 2.5 twice 6th = 12 and poor form -2, barrier 12 is 11: +1, 5 kg up -1 = -4; allowance
//         5/1.5x0.5 = 1.6667, lengths 9.6667. FCalc 7/9.6667 = 0.7241. v 1340/82/2.4 = 6.8089,
//         tb 1.4197, T 82 x 0.995 = 81.59, f 0.997, S = 16.0943.
// DELTA   one start; days 1 +1, rise 50.00000000000023 +1, r 0.25 a quarter of 5th = 1.25 and +1,
//         barrier 9 is 8: +2 = 5; allowance 0.5/1.5x0.5 = 0.1667, lengths 3.1667. FCalc 5/3.1667 =
//         1.5789. v 6.8981, tb 0.4591, T 90 x 0.985 = 88.65, f 1.0045, S = 16.7963.
// ECHO    last start on race day: 0 and the message; rise 140 +1, r 10 three times 2nd = 6, r2 1 4th
//         = 4, barrier 6 +2, jockey 1 +2, 4 kg up -1 = 4; allowance 1.3333, lengths 1.8333. Strike rate
//         6 in 20 = 30, basis 3.3333, 123456.78/20 = 6172.839, /6 = 20576.13. FCalc 2/1.8333 = 1.0909.
//         v 6.8226, tb 0.2687, T 85.5 x 0.99 = 84.645, S = 16.4873.
// FOXTROT no date: 0; rise 240 none; last placing 0 is 10th 20 lengths; r 0 (prize 0) a quarter = 2.5
//         and +1; r2 0.8333 9th = 9 and poor form -2; barrier 2 +2, jockey 2 +1, same weight +1 = 3.
//         FCalc 10/20 = 0.5. No time taken: speed 14; its own change 100_Up.
// GOLF    days 7 +1, rise 220 none, r 1.25 4th = 4, r2 3.0001 three times 3rd = 9, barrier 4 at 1200
//         +2 = 3; allowance 2/2x0.5 = 0.5, lengths 3. FCalc 4/3 = 1.3333. v 7.0189, tb 0.4274,
//         f 0.995, S = 1100/65.7274 x 0.995 = 16.6521.
// HOTEL   days 10 +1, rise 40 none, r 1 6th 12 lengths poor form -2, r2 1 8th poor form -2, barrier 14
//         is 13: none, jockey 1 +2, lighter +2 = 1. FCalc 6/12 = 0.5. v 6.9444, tb 1.728, f 1.005,
//         S = 16.4345, 12 lengths (above 10) so S - 1 = 15.4345.
// INDIA   one start; days 19 +1, r 2 8th = 8, barrier 8 is 7: +2, jockey 2 +1, 6 kg up -1 = 3;
//         allowance 2, lengths 12. FCalc (r up to 2) 8/12 = 0.6667. v 6.9444, tb 1.728, f 0.99,
//         S = 16.1133, more than 9 lengths so S - 1 = 15.1133.
// JULIET  days 4 +1, rise 90 +1, r 1 2nd = 2, r2 25 three times 1st = 3, barrier 5 +2, same weight +1
//         = 5. FCalc 2/0.3 = 6.6667. v 6.9127, tb 0.0434, f 1.0025, S = 16.6236.
//
// Against the field (10 rated, large field): prize money average 2750.6172 (0.9 of it 2475.5555),
// strike-rate basis average 1.9833 (0.9: 1.785), $Ave average 7557.613 (1.5: 11336.42, 0.5: 3778.81;
// only positive $Ave), top FCalc 6.6667 (JULIET), weight average 56.15 (Dead: 1 point at or below).
#include "FieldSetup.h"
#include "TwelveRunners.h"

#include "platform/Messages.h"
#include "rating/RatedList.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

Currency cy(double v) { return Currency::fromDouble(v); }

struct Expected {
    const char* name; int barrierNow; double points; int runs; double rate; double basis; double perStart;
    double perPlace; double weight; int jockey; double finish; const char* change; double speed; double l2f;
    double money; double strike; double top; double weightPoint; double total; double totalNoJockey;
};

const Expected kExpected[] = {
    {"ALPHA .(1)", 1, 7, 10, 40, 2.5, 4000, 10000, 56, 2, 1.5, "Same", 16.6667, 3, 1, 0, 0, 1, 9, 7},
    {"BRAVO .(3)", 3, 6, 3, 33.33, 3, 3333.3333, 10000, 54, 1, 2, "200_Dn", 16.7955, 4, 1, 0, 0, 1, 8, 7},
    {"CHARLIE .(12)", 11, -4, 8, 0, 0, 0, 0, 60, 0, 0.7241, "60_Up", 16.0943, 26, 0, 1, 0, 0, 0, 0},
    {"DELTA .(9)", 8, 5, 1, 100, 1, 5000, 5000, 55.5, 0, 1.5789, "90_Dn", 16.7963, 1.25, 1, 1, 0, 1, 8, 8},
    {"ECHO .(6)", 6, 4, 20, 30, 3.3333, 6172.839, 20576.13, 57, 2, 1.0909, "Same", 16.4873, 10, 1, 1, 0, 0, 6, 4},
    {"FOXTROT .(2)", 2, 3, 0, 0, 0, 0, 0, 54, 1, 0.5, "100_Up", 14, 11.5, 0, 1, 0, 1, 5, 4},
    {"GOLF .(4)", 4, 3, 12, 25, 4, 3000, 12000, 58, 0, 1.3333, "100_Up", 16.6521, 13, 1, 1, 0, 0, 5, 5},
    {"HOTEL .(14)", 13, 1, 15, 33.33, 3, 5000, 15000, 55, 2, 0.5, "100_Dn", 15.4345, 14, 1, 1, 0, 1, 4, 2},
    {"INDIA .(8)", 7, 3, 1, 0, 0, 0, 0, 56, 1, 0.6667, "200_Up", 15.1133, 8, 0, 1, 0, 1, 5, 4},
    {"JULIET .(5)", 5, 5, 9, 33.33, 3, 1000, 3000, 56, 0, 6.6667, "50_Dn", 16.6236, 5, 0, -1, 1, 1, 6, 6},
};

} // namespace

TEST(WholeRace, EveryFigureOfEveryRatedRunner)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RaceState race;
    ratingtest::loadRace(race, ratingtest::twelveRunners(), dir.path());
    for (int tab = 1; tab <= 12; ++tab)
        race.entry(tab).RatingTotal = cy(-99); // to see which totals are written
    RatingState rating;
    ScriptedMessages messages;

    ASSERT_TRUE(rerateall(race, rating));

    // One message: ECHO's last start on the race day.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Date since last race is a negative, you need to re do."));

    ASSERT_EQ(race.rated.size(), 10u);
    EXPECT_EQ(rating.ratedadded, 10);
    for (int i = 0; i < 10; ++i) {
        const Expected& x = kExpected[i];
        const EntryRecord& e = race.rated[static_cast<std::size_t>(i)];
        SCOPED_TRACE(x.name);
        EXPECT_EQ(e.TabNumber, i + 1);
        EXPECT_EQ(e.RecordNumber, i + 1);
        EXPECT_EQ(e.Status, i == 3 ? 9 : 0);
        EXPECT_EQ(e.DisplayName, QString::fromLatin1(x.name).leftJustified(30, u' '));
        EXPECT_EQ(e.Comment, QStringLiteral("Note %1").arg(i + 1).leftJustified(40, u' '));
        EXPECT_EQ(e.BarrierNow, x.barrierNow);
        EXPECT_EQ(e.Points, cy(x.points));
        EXPECT_EQ(e.Runs, x.runs);
        EXPECT_EQ(e.PlaceStrikeRate, cy(x.rate));
        EXPECT_EQ(e.StrikeRateBasis, cy(x.basis));
        EXPECT_EQ(e.PrizeMoney, cy(x.perStart));
        EXPECT_EQ(e.DollarAverage, cy(x.perPlace));
        EXPECT_EQ(e.WeightThisRace, cy(x.weight));
        EXPECT_EQ(e.JockeyPoints, x.jockey);
        EXPECT_EQ(e.FinishCalc, cy(x.finish));
        EXPECT_EQ(e.DistanceChange, QString::fromLatin1(x.change).leftJustified(12, u' '));
        EXPECT_EQ(e.Speed, cy(x.speed));
        EXPECT_EQ(e.LastTwoFinish, cy(x.l2f));
        EXPECT_EQ(e.MoneyScore, cy(x.money));
        EXPECT_EQ(e.StrikeRateScore, cy(x.strike));
        EXPECT_EQ(e.TopFCalcPoint, cy(x.top));
        EXPECT_EQ(e.WeightScore, cy(x.weightPoint));
        EXPECT_EQ(e.SpareScoreB, Currency());
        EXPECT_EQ(e.SpareScoreC, Currency());
        EXPECT_EQ(e.RatingTotal, Currency()); // totals go to the field, not the list
        EXPECT_EQ(race.entry(i + 1).RatingTotal, cy(x.total));
    }
    EXPECT_EQ(race.entry(11).RatingTotal, cy(-99));
    EXPECT_EQ(race.entry(12).RatingTotal, cy(-99));

    // Without the jockey rating every total is lower by the runner's jockey points, never below 0.
    rating.jockeyout = true;
    ASSERT_TRUE(rerateall(race, rating));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(race.entry(i + 1).RatingTotal, cy(kExpected[i].totalNoJockey)) << kExpected[i].name;
}
