/*
 * Fills the rated list from horse form records. The ways of adding a runner all end in
 * appendRunner, which scores race.thishorse and copies the result out of the shared
 * rating.thisscore before the next runner overwrites it. Callers must therefore set thishorse and
 * the one-start flag first. rerateall empties the list, adds the whole field, and only then works
 * out the field-relative points and totals, since those depend on the complete list.
 */
#include "rating/RatedList.h"

#include "platform/RecordFile.h"
#include "race/RaceCodes.h"
#include "race/RaceFiles.h"
#include "rating/FieldScores.h"
#include "rating/RatingTotal.h"
#include "rating/RunnerScoring.h"

#include <algorithm>

namespace tarvex {

namespace {

// Scores race.thishorse (record `recordNumber` of the horse form file) and puts it into the rated list
// when the field entry of `statusSlot` has status 0 or 9.
void appendRunner(RaceState& race, RatingState& rating, int statusSlot, int recordNumber)
{
    const EntryRecord* entry = race.findEntry(statusSlot);
    if (!entry || !EntryStatus::isRated(entry->Status))
        return;
    // Copied before scoring, because scorehorse receives the whole race by writable reference.
    const std::int16_t status = entry->Status;
    if (rating.ratedadded < race.horsecount)
        ++rating.ratedadded;

    scorehorse(race, rating);
    const HorseRecord& h = race.thishorse;
    const EntryRecord& score = rating.thisscore;
    // score refers to this same object, so the copy below picks the number up.
    rating.thisscore.RecordNumber = static_cast<std::int16_t>(recordNumber);

    // WeightScore and TopFCalcPoint are not copied; otherscores works them out once the list is
    // complete.
    EntryRecord e;
    e.Status = status;
    e.DisplayName = fitText(h.HorseName.trimmed() + QStringLiteral(" .(") + QString::number(h.Barrier)
                                + QStringLiteral(")"),
                            30);
    e.Comment = fitText(h.Note.trimmed(), 40);
    e.LastTwoFinish = rating.l2fscore;
    e.Points = score.Points;
    e.FinishCalc = score.FinishCalc;
    e.BarrierNow = score.BarrierNow;
    e.PrizeMoney = score.PrizeMoney;
    e.DollarAverage = score.DollarAverage;
    e.MoneyScore = score.MoneyScore;
    e.StrikeRateBasis = score.StrikeRateBasis;
    e.StrikeRateScore = score.StrikeRateScore;
    e.WeightThisRace = score.WeightThisRace;
    e.Speed = score.Speed;
    e.DistanceChange = score.DistanceChange;
    e.PlaceStrikeRate = score.PlaceStrikeRate;
    e.Runs = score.Runs;
    e.JockeyPoints = score.JockeyPoints;
    e.TabNumber = score.TabNumber;
    e.RecordNumber = score.RecordNumber;
    e.SpareScoreA = score.SpareScoreA;
    e.SpareScoreB = score.SpareScoreB;
    e.SpareInt1 = score.SpareInt1;
    e.SpareInt2 = score.SpareInt2;
    e.SpareInt3 = score.SpareInt3;
    e.SpareInt4 = score.SpareInt4;

    // The record number identifies a runner. Overwriting in place keeps its position in the list,
    // though ratedadded has already counted the repeat.
    auto same = std::find_if(race.rated.begin(), race.rated.end(),
                             [&](const EntryRecord& r) { return r.RecordNumber == e.RecordNumber; });
    if (same != race.rated.end())
        *same = e;
    else
        race.rated.push_back(e);
}

} // namespace

void addtorated(RaceState& race, RatingState& rating)
{
    const EntryRecord* entry = race.findEntry(race.curentry);
    const QString path = horseFilePath(race);
    if (entry) {
        const int recordNumber = entry->RecordNumber;
        if (const auto records = readHorseFile(path)) {
            // Set before appendRunner, which uses horsecount as the ceiling for ratedadded.
            race.horsecount = measureRecordFile(path, HorseRecord::Length);
            // Record numbers start at 1 and the vector at 0; a number outside the file adds
            // nobody, yet the lane statuses are still refreshed below.
            if (recordNumber >= 1 && recordNumber <= static_cast<int>(records->size())) {
                race.thishorse = (*records)[static_cast<std::size_t>(recordNumber - 1)];
                // The one-start flag is this runner's own.
                race.nostartbefore = race.thishorse.OneStart == 1;
                appendRunner(race, rating, race.curentry, recordNumber);
            }
        }
    }
    race.runShowLaneStatus();
}

void addfromfile(RaceState& race, RatingState& rating)
{
    appendRunner(race, rating, race.horserecno, race.horserecno);
}

void addrecordtorated(RaceState& race, RatingState& rating)
{
    appendRunner(race, rating, race.horserecno, race.horserecno);
}

void addRatedRecords(RaceState& race, RatingState& rating, const std::vector<HorseRecord>& records)
{
    for (int j = 1; j <= static_cast<int>(records.size()); ++j) {
        const HorseRecord& record = records[static_cast<std::size_t>(j - 1)];
        // Tests the record's own status; appendRunner then tests the field slot of the same
        // number, so a runner needs a rated status in both to get in.
        if (!EntryStatus::isRated(record.Status))
            continue;
        race.thishorse = record;
        race.racedate = race.racedate.trimmed();
        race.nostartbefore = record.OneStart == 1;
        // addrecordtorated takes both the field slot and the record number from horserecno, so it
        // must be set before the call.
        race.horserecno = j;
        race.curentry = j;
        addrecordtorated(race, rating);
    }
}

bool rerateall(RaceState& race, RatingState& rating)
{
    rating.ratedadded = 0;
    if (!race.runRaceDetailsCheck())
        return false;
    const QString path = horseFilePath(race);
    const auto records = readHorseFile(path);
    if (!records)
        return false;
    race.horsecount = measureRecordFile(path, HorseRecord::Length);

    rating.ratedadded = 0;
    // Cleared only after the details check and the read have succeeded, so a failure keeps the old
    // list.
    race.rated.clear();
    addRatedRecords(race, rating, *records);
    if (race.rated.empty())
        return true;

    // Has to precede the totals, which add up the scores it writes.
    otherscores(race);
    for (const EntryRecord& r : race.rated) {
        // The field entry is found by TAB number, not record number; a TAB number outside the
        // slots is passed over.
        if (r.TabNumber >= 1 && r.TabNumber <= race.slotCount())
            race.entry(r.TabNumber).RatingTotal = ratingTotalOf(r, rating.jockeyout);
    }
    return true;
}

} // namespace tarvex
