// The figures of the last two starts: class ratio, last-two-finishes and class points, finish
// calculation, distance change and speed.
#include "race/RaceCodes.h"
#include "rating/FormFigures.h"

#include <gtest/gtest.h>

using namespace tarvex;

namespace {

Currency cy(double v) { return Currency::fromDouble(v); }

// A runner of prize 10000 in both starts, so that a race prize of r x 10000 gives the class ratio r.
HorseRecord starts(int placingLast, double lengthsLast, int placingBefore)
{
    HorseRecord h;
    h.PlacingLast = static_cast<std::int16_t>(placingLast);
    h.LengthsLast = cy(lengthsLast);
    h.PlacingBeforeLast = static_cast<std::int16_t>(placingBefore);
    h.LengthsBeforeLast = cy(1);
    h.PrizeLast = Currency::fromInt(10000);
    h.PrizeBeforeLast = Currency::fromInt(10000);
    return h;
}

} // namespace

TEST(ClassRatio, RaceOverStartPrizeToFourDecimals)
{
    EXPECT_EQ(classRatio(50000, Currency::fromInt(30000)), cy(1.6667));
    EXPECT_EQ(classRatio(50000, Currency::fromInt(16666)), cy(3.0001));
    EXPECT_EQ(classRatio(50000, Currency()), Currency());
    EXPECT_EQ(classRatio(50000, cy(-100)), Currency());
    EXPECT_EQ(classRatio(-5000, Currency::fromInt(10000)), cy(-0.5));
    // 1/20000 is exactly half a ten-thousandth and goes to the even neighbour; 3/20000 lies a hair
    // below the half in binary, and the value decides.
    EXPECT_EQ(classRatio(1, Currency::fromInt(20000)), Currency());
    EXPECT_EQ(classRatio(3, Currency::fromInt(20000)), cy(0.0001));
    EXPECT_EQ(classRatio(5, Currency::fromInt(20000)), cy(0.0002));
}

TEST(ClassAndLastTwo, LastStartBandsForAOneStartRunner)
{
    // Placed 4th last start; r is the race prize over 10000.
    struct Case { double raceprize; double l2f; double points; };
    const Case cases[] = {
        {0, 1, 1},            // r 0: a quarter of the placing and a point
        {3000, 1, 1},         // r exactly 0.3
        {3001, 2, 1},         // above 0.3: a half
        {6000, 2, 1},         // exactly 0.6
        {6001, 4, 0},         // 0.6001 to 0.6004 score as the placing
        {6003, 4, 0},
        {6004, 4, 0},
        {6005, 4, 0},
        {20000, 4, 0},        // exactly 2
        {20001, 8, 0},        // above 2: twice
        {29000, 8, 0},        // exactly 2.9
        {29001, 12, 0},       // above 2.9: three times
        {10000000, 12, 0},    // exactly 1000
        {10000001, 0, 0},     // above 1000: nothing
        {-5000, 0, 0},        // below 0: nothing
    };
    for (const Case& c : cases) {
        HorseRecord h = starts(4, 2, 3);
        const ClassPoints p = classAndLastTwoFinishes(h, c.raceprize, true);
        EXPECT_EQ(p.l2fscore, cy(c.l2f)) << c.raceprize;
        EXPECT_EQ(p.points, cy(c.points)) << c.raceprize;
    }
}

TEST(ClassAndLastTwo, QuarterAndHalfAreExact)
{
    HorseRecord h = starts(7, 2, 3);
    EXPECT_EQ(classAndLastTwoFinishes(h, 3000, true).l2fscore, cy(1.75));
    h = starts(7, 2, 3);
    EXPECT_EQ(classAndLastTwoFinishes(h, 6000, true).l2fscore, cy(3.5));
}

TEST(ClassAndLastTwo, PlacingZeroCountsAsTenthTwentyLengthsBehind)
{
    HorseRecord h = starts(0, 1.5, 0);
    const ClassPoints p = classAndLastTwoFinishes(h, 10000, true);
    EXPECT_EQ(p.l2fscore, cy(10));
    EXPECT_EQ(h.PlacingLast, 10);
    EXPECT_EQ(h.LengthsLast, cy(20));
    // A one-start runner's placing before last stays as stored.
    EXPECT_EQ(h.PlacingBeforeLast, 0);
    EXPECT_EQ(h.LengthsBeforeLast, cy(1));

    h = starts(0, 1.5, 0);
    const ClassPoints two = classAndLastTwoFinishes(h, 10000, false);
    EXPECT_EQ(two.l2fscore, cy(20));
    EXPECT_EQ(h.PlacingBeforeLast, 10);
    EXPECT_EQ(h.LengthsBeforeLast, cy(20));
    // 20 lengths and 10th: the last start's test still reads the placing before last as 0 and passes
    // nothing; the start before last is tested after it became 10th and loses 2 points.
    EXPECT_EQ(two.points, cy(-2));
}

TEST(ClassAndLastTwo, PoorFormTest)
{
    struct Case { int last; double lengths; int before; bool oneStart; double lastR; double beforeR; double l2f; double points; };
    const Case cases[] = {
        // 8 lengths, 6th and 7th, both ratios between 2 and 2.9: the test passes twice.
        {6, 8, 7, false, 2.5, 2.5, 26, -4},
        // Exactly 7 lengths, or 5th in either start, is not poor form.
        {6, 7, 7, false, 2.5, 2.5, 26, 0},
        {5, 8, 7, false, 2.5, 2.5, 24, 0},
        {6, 8, 5, false, 2.5, 2.5, 22, 0},
        // In the band 0.6 to 2 only a two-start runner is tested on its last start.
        {6, 8, 7, true, 1, 1, 6, 0},
        {6, 8, 7, false, 1, 0.1, 7.75, -2},
        // A one-start runner is tested in the higher bands, with its placing before last as stored.
        {6, 8, 7, true, 2.5, 1, 12, -2},
        {6, 8, 0, true, 2.5, 1, 12, 0},
        // A two-start runner's placing before last of 0 is still 0 for the last start's test, then 10th.
        {6, 8, 0, false, 2.5, 1, 22, -2},
        // Bands of the start before last: 0.6003 is scored as the placing.
        {6, 8, 7, false, 0.1, 0.6003, 8.5, -1},
        {6, 8, 7, false, 0.1, 0.3, 3.25, 1},
        {6, 8, 7, false, 0.1, 0.6, 5, 1},
        {6, 8, 7, false, 0.1, 2.9001, 22.5, -1},
        {6, 8, 7, false, 0.1, 2000, 1.5, 1},
    };
    for (const Case& c : cases) {
        HorseRecord h = starts(c.last, c.lengths, c.before);
        const double raceprize = 100000;
        h.PrizeLast = cy(raceprize / c.lastR);
        h.PrizeBeforeLast = cy(raceprize / c.beforeR);
        const ClassPoints p = classAndLastTwoFinishes(h, raceprize, c.oneStart);
        EXPECT_EQ(p.l2fscore, cy(c.l2f)) << c.last << "/" << c.before << " r " << c.lastR << "/" << c.beforeR;
        EXPECT_EQ(p.points, cy(c.points)) << c.last << "/" << c.before << " r " << c.lastR << "/" << c.beforeR;
    }
}

TEST(FinishCalc, ByPlacingLengthsAndClassRatio)
{
    struct Case { int placing; double lengths; double r; bool oneStart; double expected; };
    const Case cases[] = {
        {1, 0, 1, false, 1.5},
        {1, 5, 25, true, 1.5},
        {3, 0.5, 1, false, 6},
        {3, 0, 1, false, 0},          // below 0.74 but nothing to divide by
        {0, 0.5, 1, false, 0},
        {2, 0.7399, 1, false, 2.7031},
        {2, 0.74, 1, false, 2.7027},
        {3, 2, 2.5, true, 3},         // one start, r 2 to 10: twice
        {3, 2, 2, true, 1.5},
        {3, 2, 0, true, 1.5},
        {3, 2, 2.0001, true, 3},      // no hole between 2 and 2.001
        {3, 2, 2.0009, true, 3},
        {3, 2, 10, true, 3},
        {3, 2, 10.0001, true, 0},
        {3, 2, -1, true, 0},
        {3, 2, 25, false, 1.5},       // two starts: whatever r
        {-1, 2, 1, false, 0},
    };
    for (const Case& c : cases) {
        HorseRecord h;
        h.PlacingLast = static_cast<std::int16_t>(c.placing);
        h.LengthsLast = cy(c.lengths);
        EXPECT_EQ(finishCalculation(h, cy(c.r), c.oneStart), cy(c.expected))
            << c.placing << " " << c.lengths << " r " << c.r << (c.oneStart ? " one" : " two");
    }
}

TEST(WinningTime, MinutesAndTheFourCharactersAfterTheDash)
{
    EXPECT_EQ(winningTimeSeconds(QStringLiteral("1-10.50")), cy(70.5));
    EXPECT_EQ(winningTimeSeconds(QStringLiteral("1-10.55")), cy(70.5));
    EXPECT_EQ(winningTimeSeconds(QStringLiteral("1-9.87")), cy(69.87));
    EXPECT_EQ(winningTimeSeconds(QStringLiteral("  2-01.99  ")), cy(121.9));
    EXPECT_EQ(winningTimeSeconds(QStringLiteral("-58.20")), cy(58.2));
    EXPECT_EQ(winningTimeSeconds(QStringLiteral("NTT")), std::nullopt);
    EXPECT_EQ(winningTimeSeconds(QStringLiteral("1.10.50")), std::nullopt);
    EXPECT_EQ(winningTimeSeconds(QString()), std::nullopt);
}

TEST(DistanceChange, TextOfTheChange)
{
    EXPECT_EQ(distanceChangeText(1200, 1000), QStringLiteral("200_Up"));
    EXPECT_EQ(distanceChangeText(1000, 1200), QStringLiteral("200_Dn"));
    EXPECT_EQ(distanceChangeText(1200, 1200), QStringLiteral("Same"));
    EXPECT_EQ(distanceChangeText(1200, 0), QStringLiteral("1200_Up"));
}

namespace {

HorseRecord lastRun(int placing, double lengths, int lengthLast, int raceLength, const char* time, int condition)
{
    HorseRecord h;
    h.PlacingLast = static_cast<std::int16_t>(placing);
    h.LengthsLast = cy(lengths);
    h.LengthLast = static_cast<std::int16_t>(lengthLast);
    h.RaceLength = static_cast<std::int16_t>(raceLength);
    h.TimeLast = QString::fromLatin1(time);
    h.ConditionLast = static_cast<std::int16_t>(condition);
    return h;
}

} // namespace

TEST(Speed, WorkedExamples)
{
    // A winner: 1200 in 70.5 s on a Fast track, the same distance now.
    SpeedFigures s = distanceChangeAndSpeed(lastRun(1, 0, 1200, 1200, "1-10.50", 0), cy(0.5), false);
    EXPECT_EQ(s.speed, cy(17.0213));
    EXPECT_EQ(s.timeBehind, Currency());
    EXPECT_EQ(s.distanceChange, QStringLiteral("Same        "));

    // 2nd, 2 lengths behind in a 1200 race won in 72 s on a Good track.
    s = distanceChangeAndSpeed(lastRun(2, 2, 1200, 1200, "1-12.00", 1), cy(0.5), false);
    EXPECT_EQ(s.lengthsPerSecond, cy(6.9444));
    EXPECT_EQ(s.timeBehind, cy(0.288));
    EXPECT_EQ(s.speed, cy(16.6003));

    // The same start on a Slow track.
    s = distanceChangeAndSpeed(lastRun(2, 2, 1200, 1200, "1-12.00", 3), cy(0.5), false);
    EXPECT_EQ(s.winningTime, cy(71.28));
    EXPECT_EQ(s.timeBehind, cy(0.288)); // worked out before the track factor
    EXPECT_EQ(s.speed, cy(16.7673));
}

TEST(Speed, TrackAndDistanceFactors)
{
    struct Case { int condition; int raceLength; double time; double speed; const char* change; };
    const Case cases[] = {
        {0, 1200, 70.5, 17.0213, "Same"},
        {1, 1200, 70.5, 17.0213, "Same"},
        {2, 1200, 70.1475, 17.1068, "Same"},     // Dead: x 0.995
        {4, 1200, 69.4425, 17.2805, "Same"},     // Heavy: x 0.985
        {7, 1200, 70.5, 17.0213, "Same"},        // an unknown condition changes nothing
        {1, 1400, 70.5, 16.8511, "200_Up"},      // f 0.99
        {1, 1000, 70.5, 17.1915, "200_Dn"},      // f 1.01
        // An odd change puts f next to a half: its value decides (1200 / 70.5 x f, worked by hand).
        {1, 1119, 70.5, 17.0911, "81_Dn"},       // f 1.00405 (a hair above in binary) = 1.0041
        {1, 1239, 70.5, 16.9889, "39_Up"},       // f 0.99805 (a hair above in binary) = 0.9981
    };
    for (const Case& c : cases) {
        const SpeedFigures s = distanceChangeAndSpeed(lastRun(1, 0, 1200, c.raceLength, "1-10.50", c.condition), cy(1), false);
        EXPECT_EQ(s.winningTime, cy(c.time)) << c.condition << " " << c.raceLength;
        EXPECT_EQ(s.speed, cy(c.speed)) << c.condition << " " << c.raceLength;
        EXPECT_EQ(s.distanceChange, QString::fromLatin1(c.change).leftJustified(12, u' '));
    }
}

TEST(Speed, ClassRatioAndLengthsBands)
{
    // 2nd in a 1200 race won in 72 s, same distance: S by lengths behind is 16.372 (9 lengths),
    // 16.3399 (10, 10.0001), 16.276 (12), 13.8889 (100, 100.0001).
    struct Case { double lengths; double r; bool oneStart; double speed; };
    const Case cases[] = {
        {12, 0.6, true, 16.276},
        {12, 0.6, false, 16.276},
        {9, 5, true, 16.372},           // one start: at most 9 lengths keeps S
        {12, 5, true, 15.276},          // more than 9: S - 1
        {12, 20, true, 15.276},
        {12, 20.0001, true, 0},         // above 20: 0 for a one-start runner
        {12, 25, true, 0},
        {12, -1, true, 0},
        {12, 25, false, 16.276},        // ...and S for a two-start runner
        {12, -1, false, 16.276},
        {12, 0.6001, false, 15.276},
        {10, 5, false, 16.3399},        // two starts: 0 to 10 lengths keep S
        {10.0001, 5, false, 15.3399},   // above 10 to 100: S - 1
        {100, 5, false, 12.8889},
        {100.0001, 5, false, 0},        // beyond 100: 0
    };
    for (const Case& c : cases) {
        const SpeedFigures s = distanceChangeAndSpeed(lastRun(2, c.lengths, 1200, 1200, "1-12.00", 1), cy(c.r), c.oneStart);
        EXPECT_EQ(s.speed, cy(c.speed)) << c.lengths << " r " << c.r << (c.oneStart ? " one" : " two");
    }
}

TEST(Speed, NoTimeTakenGivesFourteenAndItsOwnDistanceChange)
{
    for (const char* time : {"NTT", " ntt ", "Ntt"}) {
        const SpeedFigures s = distanceChangeAndSpeed(lastRun(3, 2, 1000, 1200, time, 1), cy(1), false);
        EXPECT_EQ(s.speed, cy(14)) << time;
        EXPECT_EQ(s.distanceChange, QStringLiteral("200_Up      ")) << time;
    }
}

TEST(Speed, NothingToDivideByGivesZero)
{
    struct Case { int placing; double lengths; int lengthLast; const char* time; };
    const Case cases[] = {
        {2, 2, 1200, "1.12.00"},    // no dash: unreadable
        {2, 2, 1200, ""},
        {2, 2, 1200, "0-00.00"},    // winning time 0
        {1, 0, 1200, "0-00.00"},
        {2, 2, 0, "1-12.00"},       // last start's length 0
        {2, 1, 1, "999-00.00"},     // v rounds to 0
    };
    for (const Case& c : cases) {
        const SpeedFigures s = distanceChangeAndSpeed(lastRun(c.placing, c.lengths, c.lengthLast, 1200, c.time, 1), cy(1), false);
        EXPECT_EQ(s.speed, Currency()) << c.time << " " << c.lengthLast;
        EXPECT_EQ(s.timeBehind, Currency()) << c.time << " " << c.lengthLast;
        EXPECT_FALSE(s.distanceChange.trimmed().isEmpty());
    }
}
