/*
 * Builds the starting data for rating tests: one runner with default form, the track condition
 * flags, and a race state filled from a fixture. loadRace writes the fixture to disk and chooses
 * that file, then fills the entries from the fixture in memory, and sets the race-wide values
 * last. plainRunner touches no race; it returns a record the caller can alter.
 */
#include "FieldSetup.h"

#include "race/Barriers.h"
#include "race/RaceCodes.h"

namespace tarvex::ratingtest {

HorseRecord plainRunner(const QString& name, int tab, int barrier)
{
    HorseRecord h;
    h.HorseName = name;
    h.Sex = QStringLiteral("MALE");
    h.TabNumber = static_cast<std::int16_t>(tab);
    h.Barrier = static_cast<std::int16_t>(barrier);
    h.LastRaceDate = QStringLiteral("01_01_02"); // long ago: no days point
    h.RaceLength = 1400;
    h.LengthLast = 1400;
    h.WeightThisRace = Currency::fromInt(56);
    h.WeightLast = Currency::fromInt(55);          // a small rise: no weight points, no point lost
    h.PrizeLast = Currency::fromInt(50000);
    h.PrizeBeforeLast = Currency::fromInt(50000);
    h.PlacingLast = 1;
    h.PlacingBeforeLast = 1;
    h.TimeLast = QStringLiteral("1-24.00");
    h.JockeyRating = 0;
    h.Note = QStringLiteral("None Given");
    h.FileMode = 1;
    h.Status = 0;
    return h;
}

// All five flags are rewritten, so an earlier condition never lingers; a value outside 0 to 4
// leaves them all false.
void setCondition(RaceState& race, int condition)
{
    race.condfast = condition == 0;
    race.condgood = condition == 1;
    race.conddead = condition == 2;
    race.condslow = condition == 3;
    race.condheavy = condition == 4;
}

void loadRace(RaceState& race, const fixtures::RaceFixture& fixture, const QString& folder)
{
    race.chooseRaceFile(fixture.write(folder, QStringLiteral("TEST 03_20_02 R_1")));
    race.entries.assign(fixture.horses.size(), EntryRecord());
    for (std::size_t r = 0; r < fixture.horses.size(); ++r) {
        const HorseRecord& h = fixture.horses[r];
        // A tab of 0 means "use the position": the third horse without a tab gets 3. RecordNumber
        // below stays the one-based position even when the tab differs.
        const int tab = h.TabNumber == 0 ? static_cast<int>(r + 1) : h.TabNumber;
        EntryRecord& e = race.entry(tab);
        e.Status = h.Status;
        e.TabNumber = static_cast<std::int16_t>(tab);
        e.StatusBeforeScratch = h.SavedStatus;
        e.RecordNumber = static_cast<std::int16_t>(r + 1);
        e.DisplayName = fitText(h.HorseName.trimmed() + QStringLiteral(" .(") + QString::number(h.Barrier) + u')', 30);
        e.NoForm = h.NoForm;
        e.WeightThisRace = h.WeightThisRace;
        e.DrawnBarrier = h.Barrier;
        e.BarrierNow = h.Barrier;
    }
    // Runs after the loop, once every horse's barrier has been copied in.
    redoBarriers(race.entries);
    race.horsecount = static_cast<double>(fixture.horses.size());
    race.racedate = fixture.header.RaceDate.trimmed();
    race.raceprize = fixture.header.Prize.toDouble();
    // The first horse's file mode decides for the whole race; an empty fixture falls back to mode
    // 1.
    race.metric = RaceFileMode::isMetric(fixture.horses.empty() ? 1 : fixture.horses.front().FileMode);
    setCondition(race, fixture.header.Condition);
}

} // namespace tarvex::ratingtest
