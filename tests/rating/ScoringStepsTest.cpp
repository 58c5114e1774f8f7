// The runner's own scoring steps: days since the last start, rise in distance, sex, strike rate and
// money, barrier, jockey rating and weight change.
#include "FieldSetup.h"

#include "platform/Messages.h"
#include "race/Barriers.h"
#include "race/RaceCodes.h"
#include "rating/RunnerScoring.h"

#include <gtest/gtest.h>

using namespace tarvex;

namespace {

Currency cy(double v) { return Currency::fromDouble(v); }

const QString kNegativeDays = QStringLiteral("Date since last race is a negative, you need to re do.");

} // namespace

TEST(DaysSinceLastStart, PointsAndMessageByDays)
{
    struct Case { const char* last; const char* race; double points; bool message; };
    const Case cases[] = {
        {"02_27_02", "03_20_02", 1, false},  // 21 days
        {"02_26_02", "03_20_02", 0, false},  // 22 days
        {"03_19_02", "03_20_02", 1, false},  // 1 day
        {"03_20_02", "03_20_02", 0, true},   // the race day itself
        {"03_25_02", "03_20_02", 0, true},   // after the race
        {"12_20_99", "01_05_00", 1, false},  // 16 days across 1999 to 2000
        {"01_01_90", "01_10_02", 0, true},   // 90 is 2090
        {"3_20_02", "03_20_02", 0, true},    // the month is the number before the first "_"
        {"3_10_02", "03_20_02", 1, false},
        {"03_5_02", "03_20_02", 1, false},   // day 5 from "5_", year from after the second "_"
        {"03_10_2", "03_20_02", 1, false},   // year 2 is 2002
        {"03_10_02", "3_20_2", 1, false},
        {"03_10_", "03_20_02", 0, false},    // unreadable: no year
        {"13_10_02", "03_20_02", 0, false},  // no such month
        {"3.5_10_02", "03_20_02", 0, false},
        {"03-10-02", "03_20_02", 0, false},
        {"", "03_20_02", 0, false},
        {"02_30_02", "03_20_02", 0, false},  // no such day
        {"03_10_02", "", 0, false},          // unreadable race date
    };
    for (const Case& c : cases) {
        ScriptedMessages messages;
        HorseRecord h;
        h.LastRaceDate = QString::fromLatin1(c.last);
        EXPECT_EQ(daysSinceLastStartPoints(h, QString::fromLatin1(c.race)), cy(c.points)) << c.last << " " << c.race;
        if (c.message) {
            ASSERT_EQ(messages.shown().size(), 1u) << c.last;
            EXPECT_EQ(messages.shown()[0].text, kNegativeDays);
            EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Tarvex* for Horses"));
            EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Critical);
            EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::Ok);
        } else {
            EXPECT_TRUE(messages.shown().empty()) << c.last;
        }
    }
}

TEST(DaysSinceLastStart, TrimsTheDatesAndKeepsTheTrimmedDate)
{
    ScriptedMessages messages;
    HorseRecord h;
    h.LastRaceDate = QStringLiteral(" 03_10_02");
    EXPECT_EQ(daysSinceLastStartPoints(h, QStringLiteral("  03_20_02 ")), cy(1));
    EXPECT_EQ(h.LastRaceDate, QStringLiteral("03_10_02"));
}

TEST(DistanceRise, PointByRiseUnitsAndTrack)
{
    struct Case { int condition; bool metric; int raceLength; int lengthLast; double points; };
    const Case cases[] = {
        {1, true, 1249, 1200, 0},   // rise 49 m
        {1, true, 1250, 1200, 1},   // 50 m
        {1, true, 1400, 1200, 1},   // 200 m
        {1, true, 1401, 1200, 0},   // 201 m
        {1, true, 1000, 1200, 0},   // shorter
        {0, true, 1000, 1000, 0},   // Fast: rise 0
        {4, true, 1000, 1000, 1},   // Heavy: 1000 x 1.2 = 1200, rise 200
        {2, true, 1000, 1000, 1},   // Dead: 1100, rise 100
        {3, true, 1000, 1000, 1},   // Slow: 1150, rise 150
        {1, false, 1155, 1100, 1},  // 55 yards
        {1, false, 1154, 1100, 0},  // 54 yards
        {1, false, 1320, 1100, 1},  // 220 yards
        {1, false, 1321, 1100, 0},  // 221 yards
        {1, false, 1250, 1200, 0},  // 50 yards is no rise in furlong races
        // The lengthened race stays an unrounded double: 800 x 1.1 is 880.0000000000001.
        {2, true, 800, 680, 0},     // rise just above 200
        {2, true, 800, 830, 1},     // rise just above 50
        // 800 x 1.15 is 919.9999999999999.
        {3, true, 800, 870, 0},     // rise just below 50
        {3, true, 800, 720, 1},     // rise just below 200
    };
    for (const Case& c : cases) {
        RaceState race;
        ratingtest::setCondition(race, c.condition);
        race.metric = c.metric;
        HorseRecord h;
        h.RaceLength = static_cast<std::int16_t>(c.raceLength);
        h.LengthLast = static_cast<std::int16_t>(c.lengthLast);
        EXPECT_EQ(distanceRisePoints(h, race), cy(c.points))
            << c.condition << " " << c.raceLength << " after " << c.lengthLast << (c.metric ? " m" : " y");
    }
}

TEST(Sex, AMareLosesAPointWhateverItsCaseAndBlanks)
{
    HorseRecord h;
    for (const char* sex : {"FEMALE", " female  ", "Female"}) {
        h.Sex = QString::fromLatin1(sex);
        EXPECT_EQ(sexPoints(h), cy(-1)) << sex;
    }
    for (const char* sex : {"MALE", "", "FEMALES", "FE MALE"}) {
        h.Sex = QString::fromLatin1(sex);
        EXPECT_EQ(sexPoints(h), cy(0)) << sex;
    }
}

TEST(StrikeRateAndMoney, FiguresFromStartsPlacingsAndPrize)
{
    struct Case { int starts; int places; double prize; double rate; double basis; double perStart; double perPlace; };
    const Case cases[] = {
        {3, 1, 30000, 33.33, 3, 10000, 30000},         // the fraction is rounded before the percent
        {3, 2, 10000, 66.67, 1.5, 3333.3333, 5000},
        {7, 3, 1000, 42.86, 2.3333, 142.8571, 333.3333},
        {1, 1, 0, 100, 1, 0, 0},
        {8, 0, 5000, 0, 0, 0, 0},                       // no placing
        {0, 0, 0, 0, 0, 0, 0},                          // no start
        {0, 2, 5000, 0, 0, 0, 0},                       // placings without starts: nothing divided
    };
    for (const Case& c : cases) {
        HorseRecord h;
        h.Starts = static_cast<std::int16_t>(c.starts);
        h.WinsPlaces = static_cast<std::int16_t>(c.places);
        h.CareerPrize = cy(c.prize);
        h.WeightThisRace = cy(57.5);
        EntryRecord score;
        score.PlaceStrikeRate = cy(99); // left from the previous runner
        score.DollarAverage = cy(99);
        strikeRateAndMoney(h, score);
        EXPECT_EQ(score.Runs, c.starts);
        EXPECT_EQ(score.WeightThisRace, cy(57.5));
        EXPECT_EQ(score.PlaceStrikeRate, cy(c.rate)) << c.starts << "/" << c.places;
        EXPECT_EQ(score.StrikeRateBasis, cy(c.basis)) << c.starts << "/" << c.places;
        EXPECT_EQ(score.PrizeMoney, cy(c.perStart)) << c.starts << "/" << c.places;
        EXPECT_EQ(score.DollarAverage, cy(c.perPlace)) << c.starts << "/" << c.places;
    }
}

TEST(Barrier, PointsByRaceLengthAndBarrierWithInclusiveBounds)
{
    struct Case { int length; int barrier; int points; };
    const Case cases[] = {
        {899, 1, 0},   {900, 1, 2},   {900, 6, 2},   {900, 7, 1},   {1100, 7, 1},  {1100, 12, 1},
        {1100, 13, 0}, {1101, 7, 2},  {1101, 8, 2},  {1101, 9, 1},  {1900, 12, 1}, {1900, 13, 0},
        {1901, 6, 1},  {1901, 7, 2},  {2200, 12, 2}, {2200, 13, 0}, {2201, 7, 1},  {2201, 8, 2},
        {2600, 12, 2}, {2600, 13, 1}, {2600, 15, 1}, {2600, 16, 0}, {2601, 13, 0}, {2601, 8, 2},
        {2601, 11, 2}, {2601, 12, 0}, {2601, 3, 1},  {2601, 4, 0},  {3200, 1, 1},  {3201, 1, 0},
        {1400, 0, 0},  {1400, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(barrierPoints(c.length, c.barrier), Currency::fromInt(c.points)) << c.length << " b" << c.barrier;
}

TEST(Barrier, ScoredFromTheDrawnBarrierLessTheScratchedRunnersInsideIt)
{
    // Drawn 10 with runners drawn 2 and 4 scratched is scored as barrier 8: 2 points at 1400 m, not 1.
    const int drawn[] = {10, 4, 9, 2, 5};
    const bool scratched[] = {false, true, false, true, false};
    RaceState race;
    // The order of the scratched runners does not matter: drawn 5 with 4 and 2 scratched is 3.
    for (int tab : {1, 3, 5}) {
        race.entries.clear();
        for (int i = 0; i < 5; ++i) {
            EntryRecord e;
            e.TabNumber = static_cast<std::int16_t>(i + 1);
            e.DrawnBarrier = static_cast<std::int16_t>(drawn[i]);
            e.Status = scratched[i] ? EntryStatus::Scratched : EntryStatus::Rated;
            race.entries.push_back(e);
        }
        const int expected = tab == 1 ? 8 : tab == 3 ? 7 : 3;
        EXPECT_EQ(barrierAfterScratchingsFrom(race.entries, drawn[tab - 1]), expected);
        EXPECT_EQ(barrierAfterScratchings(race.entries, tab), expected);
    }
    // A scratched runner without a barrier moves nobody.
    race.entries[1].DrawnBarrier = 0;
    EXPECT_EQ(barrierAfterScratchingsFrom(race.entries, 10), 9);
}

TEST(JockeyRating, PointsByRating)
{
    EXPECT_EQ(jockeyRatingPoints(0), 0);
    EXPECT_EQ(jockeyRatingPoints(1), 2);
    EXPECT_EQ(jockeyRatingPoints(2), 1);
    EXPECT_EQ(jockeyRatingPoints(3), 0);
    EXPECT_EQ(jockeyRatingPoints(7), 0);
    EXPECT_EQ(jockeyRatingPoints(-1), 0);
}

TEST(WeightChange, PointsAndAllowanceByRiseAndRaceLength)
{
    struct Case { bool metric; double w; double wl; int length; double points; double allowance; };
    const Case cases[] = {
        {true, 54, 56, 1400, 2, 0},          // less than last time
        {true, 56, 56, 1400, 1, 0},          // the same
        {true, 59.5, 56, 1400, 0, 1.1667},   // 3.5 kg: 3.5 / 1.5 x 0.5
        {true, 60, 56, 1400, -1, 1.3333},    // exactly 4 kg
        {true, 60, 56, 1200, -1, 1},         // 4 / 2 x 0.5
        {true, 60, 56, 1201, -1, 1.3333},
        {true, 60, 56, 1401, -1, 2},         // 4 / 1 x 0.5
        {true, 60, 56, 1600, -1, 2},
        {true, 60, 56, 1601, -1, 2.6667},    // 4 / 1.5
        {false, 129.5, 120, 1400, 0, 3.1667},  // 9.5 lb
        {false, 130, 120, 1400, -1, 3.3333},   // exactly 10 lb
        {true, 56.0001, 56, 1400, 0, 0},       // a rise too small to show in the allowance
    };
    for (const Case& c : cases) {
        HorseRecord h;
        h.WeightThisRace = cy(c.w);
        h.WeightLast = cy(c.wl);
        h.RaceLength = static_cast<std::int16_t>(c.length);
        h.LengthsLast = cy(2);
        EXPECT_EQ(weightChangePoints(h, c.metric), cy(c.points)) << c.w << " after " << c.wl << " at " << c.length;
        EXPECT_EQ(h.LengthsLast, cy(2) + cy(c.allowance)) << c.w << " after " << c.wl << " at " << c.length;
    }
}

TEST(ScoreHorse, FillsTheWorkRecordAndChangesTheFormRecordAsLaterStepsNeed)
{
    RaceState race;
    ratingtest::setCondition(race, 1);
    race.metric = true;
    race.raceprize = 50000;
    race.racedate = QStringLiteral("03_20_02");
    race.entries.resize(3);
    race.entry(2).TabNumber = 2;
    race.entry(2).BarrierNow = 4;
    race.curentry = 2;
    race.nostartbefore = false;

    HorseRecord h = ratingtest::plainRunner(QStringLiteral("ONE"), 2, 4);
    h.LastRaceDate = QStringLiteral("  03_10_02 ");
    h.PlacingLast = 0;                    // tenth, 20 lengths
    h.LengthsLast = cy(3);
    h.WeightThisRace = cy(58);            // 3 kg up at 1400 m: 1 more length
    h.WeightLast = cy(55);
    h.LengthLast = 1200;
    h.TimeLast = QStringLiteral("1-12.00");
    race.thishorse = h;

    RatingState rating;
    rating.thisscore.Points = cy(50);     // left from the runner before
    rating.thisscore.FinishCalc = cy(50);
    scorehorse(race, rating);

    EXPECT_EQ(race.thishorse.LastRaceDate, QStringLiteral("03_10_02"));
    EXPECT_EQ(race.thishorse.PlacingLast, 10);
    EXPECT_EQ(race.thishorse.LengthsLast, cy(21));
    EXPECT_EQ(rating.thisscore.TabNumber, 2);
    EXPECT_EQ(rating.thisscore.BarrierNow, 4);
    // days 10 +1, rise 200 +1, r 1 with 10th/1st: no poor form, barrier 4 +2, 3 kg up: nothing = 4.
    EXPECT_EQ(rating.thisscore.Points, cy(4));
    EXPECT_EQ(rating.l2fscore, cy(11));
    EXPECT_EQ(rating.thisscore.FinishCalc, cy(0.4762)); // 10 / 21
    EXPECT_EQ(rating.thisscore.DistanceChange, QStringLiteral("200_Up      "));

    // The next runner has no time taken: speed 14 and its own distance change, not the one before.
    HorseRecord next = ratingtest::plainRunner(QStringLiteral("TWO"), 3, 5);
    next.TimeLast = QStringLiteral("NTT");
    next.LengthLast = 1400;
    race.thishorse = next;
    race.curentry = 7; // outside the field: no TAB number or barrier to copy
    scorehorse(race, rating);
    EXPECT_EQ(rating.thisscore.Speed, cy(14));
    EXPECT_EQ(rating.thisscore.DistanceChange, QStringLiteral("Same        "));
    EXPECT_EQ(rating.thisscore.TabNumber, 0);
    EXPECT_EQ(rating.thisscore.BarrierNow, 0);
}
