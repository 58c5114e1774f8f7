/*
 * Builds the race that the whole-race test loads and scores, from a constant table with one row
 * per runner that a single function copies into a fixture. Row order gives the TAB number, and the
 * test's expected figures are listed in that order, so moving a row or changing a value means
 * working those figures out again.
 */
#include "TwelveRunners.h"

#include "FieldSetup.h"
#include "race/RaceCodes.h"

namespace tarvex::ratingtest {

namespace {

// The ints are narrowed to 16 bits when copied, so row values must fit. A last placing of 0 counts
// as tenth, and timeLast is minutes-seconds: "1-24.00" is 84 s, "NTT" no time taken.
struct Form {
    const char* name; const char* sex; const char* lastDate; int raceLength; int lengthLast;
    int starts; int places; double careerPrize; double weight; double weightLast; int barrier; int jockey;
    int placingLast; double lengthsLast; double prizeLast; int placingBefore; double prizeBefore;
    const char* timeLast; int conditionLast; int oneStart; int status;
};

// Several values sit right at a limit: BRAVO's 21 days since the last start still earn the point,
// CHARLIE's 22 do not. KILO and LIMA differ from the rest by status, which keeps them off the
// rated list.
const Form kForms[] = {
    {"ALPHA", "MALE", "03_06_02", 1400, 1400, 10, 4, 40000, 56, 56, 1, 1, 1, 0, 50000, 2, 25000, "1-24.00", 0, 0, 0},
    {"BRAVO", " female ", "02_27_02", 1400, 1600, 3, 1, 10000, 54, 55, 3, 2, 3, 1.5, 100000, 0, 0, "1-36.00", 1, 0, 0},
    {"CHARLIE", "MALE", "02_26_02", 1400, 1340, 8, 0, 0, 60, 55, 12, 0, 7, 8, 20000, 6, 20000, "1-22.00", 2, 0, 0},
    {"DELTA", "MALE", "03_19_02", 1400, 1490, 1, 1, 5000, 55.5, 55, 9, 3, 5, 3, 200000, 0, 0, "1-30.00", 4, 1, 9},
    {"ECHO", "MALE", "03_20_02", 1400, 1400, 20, 6, 123456.78, 57, 53, 6, 1, 2, 0.5, 5000, 4, 50000, "1-25.50", 3, 0, 0},
    {"FOXTROT", "MALE", "", 1400, 1300, 0, 0, 0, 54, 54, 2, 2, 0, 0, 0, 9, 60000, "NTT", 1, 0, 0},
    {"GOLF", "MALE", "03_13_02", 1200, 1100, 12, 3, 36000, 58, 56, 4, 0, 4, 2.5, 40000, 3, 16666, "1-05.30", 0, 0, 0},
    {"HOTEL", "MALE", "03_10_02", 1400, 1500, 15, 5, 75000, 55, 57, 14, 1, 6, 12, 50000, 8, 50000, "1-30.00", 1, 0, 0},
    {"INDIA", "MALE", "03_01_02", 1400, 1200, 1, 0, 0, 56, 50, 8, 2, 8, 10, 25000, 0, 0, "1-12.00", 0, 1, 0},
    {"JULIET", "MALE", "03_16_02", 1400, 1450, 9, 3, 9000, 56, 56, 5, 3, 2, 0.3, 50000, 1, 2000, "1-27.40", 0, 0, 0},
    {"KILO", "MALE", "03_06_02", 1400, 1400, 5, 2, 9000, 56, 56, 7, 1, 1, 0, 50000, 1, 50000, "1-24.00", 0, 0, 12},
    {"LIMA", "MALE", "03_06_02", 1400, 1400, 5, 2, 9000, 56, 56, 10, 1, 1, 0, 50000, 1, 50000, "1-24.00", 0, 0, 3},
};

} // namespace

fixtures::RaceFixture twelveRunners()
{
    fixtures::RaceFixture fx;
    fx.header.Venue = QStringLiteral("TEST");
    fx.header.Prize = Currency::fromInt(50000);
    fx.header.Condition = static_cast<std::int16_t>(TrackCondition::Dead);
    fx.header.RaceDate = QStringLiteral("03_20_02");
    fx.header.RaceNumber = 1;
    fx.header.RaceLength = 1400;
    int tab = 0;
    for (const Form& f : kForms) {
        ++tab;
        // Must come first: the assignments below overwrite its values, and fields they leave alone
        // keep them.
        HorseRecord h = plainRunner(QString::fromLatin1(f.name), tab, f.barrier);
        h.Sex = QString::fromLatin1(f.sex);
        h.LastRaceDate = QString::fromLatin1(f.lastDate);
        // Scoring uses this length, not the header's: GOLF's 1200 gives a rise of 1320 - 1100 =
        // 220 m.
        h.RaceLength = static_cast<std::int16_t>(f.raceLength);
        h.LengthLast = static_cast<std::int16_t>(f.lengthLast);
        h.Starts = static_cast<std::int16_t>(f.starts);
        h.WinsPlaces = static_cast<std::int16_t>(f.places);
        h.CareerPrize = Currency::fromDouble(f.careerPrize);
        h.WeightThisRace = Currency::fromDouble(f.weight);
        h.WeightLast = Currency::fromDouble(f.weightLast);
        h.JockeyRating = static_cast<std::int16_t>(f.jockey);
        h.PlacingLast = static_cast<std::int16_t>(f.placingLast);
        h.LengthsLast = Currency::fromDouble(f.lengthsLast);
        h.PrizeLast = Currency::fromDouble(f.prizeLast);
        h.PlacingBeforeLast = static_cast<std::int16_t>(f.placingBefore);
        h.LengthsBeforeLast = Currency::fromInt(1);
        h.PrizeBeforeLast = Currency::fromDouble(f.prizeBefore);
        h.TimeLast = QString::fromLatin1(f.timeLast);
        h.ConditionLast = static_cast<std::int16_t>(f.conditionLast);
        h.OneStart = static_cast<std::int16_t>(f.oneStart);
        h.Status = static_cast<std::int16_t>(f.status);
        // The outer blanks check trimming: the rated list must hold "Note 1", padded on the right
        // only.
        h.Note = QStringLiteral("  Note %1 ").arg(tab);
        fx.horses.push_back(h);
    }
    return fx;
}

} // namespace tarvex::ratingtest
