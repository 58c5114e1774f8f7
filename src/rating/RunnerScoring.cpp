/*
 * Turns one runner's form into a points total and a set of separate figures. scorehorse drives the
 * steps: it settles the race length in the form record, adds up the points step by step, and ends
 * with the finish calculation, distance change and speed. The steps share that form record and
 * some of them write to it, so they cannot be reordered freely. Input that a step cannot use, such
 * as an unreadable date or a runner without starts, adds 0 and does not stop the scoring.
 */
#include "rating/RunnerScoring.h"

#include "platform/Messages.h"
#include "platform/RaceDates.h"
#include "race/Barriers.h"
#include "race/RaceCodes.h"
#include "rating/FormFigures.h"

namespace tarvex {

namespace {

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

// A date "MM_DD_YY" as scoring reads it: the month is the number before the first "_", the day the
// number in the two characters after it, and the year the number in the two characters after the next
// "_" (00 to 90 are 2000 to 2090, 91 to 99 are 1991 to 1999). So 3_20_02 and 03_20_2 are both the 20th
// of March 2002. Nothing when a part is missing or the parts make no calendar day.
std::optional<QDate> scoringDate(const QString& text)
{
    const qsizetype first = text.indexOf(u'_');
    if (first < 0)
        return std::nullopt;
    const qsizetype second = text.indexOf(u'_', first + 1);
    if (second < 0)
        return std::nullopt;
    return dateOfParts(text.left(first), text.mid(first + 1, 2), text.mid(second + 1, 2));
}

} // namespace

Currency daysSinceLastStartPoints(HorseRecord& h, const QString& racedate)
{
    h.LastRaceDate = h.LastRaceDate.trimmed();
    const std::optional<QDate> last = scoringDate(h.LastRaceDate);
    const std::optional<QDate> race = scoringDate(racedate.trimmed());
    if (!last || !race)
        return Currency();
    // Counted from the last start to the race, so a start on race day itself gives 0 and takes the
    // message branch too. From 1 March to 22 March is 21 days and earns the point; to 23 March it
    // is 22 and earns nothing.
    const qint64 days = last->daysTo(*race);
    if (days <= 0) {
        showMessage(QStringLiteral("Date since last race is a negative, you need to re do."),
                    QStringLiteral("Tarvex* for Horses"), MsgButtons::Ok, MsgIcon::Critical);
        return Currency();
    }
    return days <= 21 ? Currency::fromInt(1) : Currency();
}

Currency distanceRisePoints(const HorseRecord& h, const RaceState& race)
{
    // The product stays in double precision, unrounded.
    double length = h.RaceLength;
    // Only the first flag set counts, in the order dead, slow, heavy. A race of 1000 on a slow
    // track is compared as 1150, so a runner that last ran over 1000 has a rise of 150 and gets
    // the point without a longer race.
    if (race.conddead)
        length = h.RaceLength * 1.1;
    else if (race.condslow)
        length = h.RaceLength * 1.15;
    else if (race.condheavy)
        length = h.RaceLength * 1.2;
    const double last = h.LengthLast;
    if (length < last)
        return Currency();
    const double rise = length - last;
    const bool point = race.metric ? (rise >= 50 && rise <= 200) : (rise >= 55 && rise <= 220);
    return point ? Currency::fromInt(1) : Currency();
}

Currency sexPoints(const HorseRecord& h)
{
    return h.Sex.trimmed().toUpper() == QStringLiteral("FEMALE") ? Currency::fromInt(-1) : Currency();
}

void strikeRateAndMoney(const HorseRecord& h, EntryRecord& score)
{
    score.Runs = h.Starts;
    score.WeightThisRace = h.WeightThisRace;
    // Both counts are divisors below, so both must be above 0. With 8 starts, 2 places and 12000
    // in prizes the rate is 25, the basis 4, the money per start 1500 and the money per place
    // 6000. A runner with starts but no places gets 0 for all four, its money per start included.
    if (h.Starts > 0 && h.WinsPlaces > 0) {
        const double starts = h.Starts;
        const double places = h.WinsPlaces;
        const Currency fraction = Currency::fromDouble(places / starts);
        // The fraction is already a Currency when it is multiplied, so the percentage is no finer
        // than the decimals the fraction kept.
        score.PlaceStrikeRate = Currency::fromRaw(fraction.raw() * 100);
        score.StrikeRateBasis = Currency::fromDouble(starts / places);
        score.PrizeMoney = Currency::fromDouble(h.CareerPrize.toDouble() / starts);
        score.DollarAverage = Currency::fromDouble(h.CareerPrize.toDouble() / places);
    } else {
        score.PlaceStrikeRate = Currency();
        score.StrikeRateBasis = Currency();
        score.PrizeMoney = Currency();
        score.DollarAverage = Currency();
    }
}

Currency barrierPoints(int raceLength, int b)
{
    int points = 0;
    // The favoured barriers move outward as the race gets longer: barrier 5 gives 2 over 1000 but
    // 1 over 2000, and barrier 13 scores only from 2201 to 2600. Lengths below 900 or above 3200
    // give 0 for every barrier.
    if (inRange(raceLength, 900, 1100))
        points = inRange(b, 1, 6) ? 2 : inRange(b, 7, 12) ? 1 : 0;
    else if (inRange(raceLength, 1101, 1900))
        points = inRange(b, 1, 8) ? 2 : inRange(b, 9, 12) ? 1 : 0;
    else if (inRange(raceLength, 1901, 2200))
        points = inRange(b, 7, 12) ? 2 : inRange(b, 1, 6) ? 1 : 0;
    else if (inRange(raceLength, 2201, 2600))
        points = inRange(b, 8, 12) ? 2 : (inRange(b, 1, 7) || inRange(b, 13, 15)) ? 1 : 0;
    else if (inRange(raceLength, 2601, 3200))
        points = inRange(b, 8, 11) ? 2 : inRange(b, 1, 3) ? 1 : 0;
    return Currency::fromInt(points);
}

int jockeyRatingPoints(int jockeyRating)
{
    switch (jockeyRating) {
    case 1: return 2;
    case 2: return 1;
    default: return 0;
    }
}

Currency weightChangePoints(HorseRecord& h, bool metric)
{
    const Currency w = h.WeightThisRace;
    const Currency wl = h.WeightLast;
    if (w == wl)
        return Currency::fromInt(1);
    if (w < wl)
        return Currency::fromInt(2);

    const Currency rise = w - wl;
    Currency points;
    if (rise >= Currency::fromInt(metric ? 4 : 10))
        points = Currency::fromInt(-1);
    const double r = rise.toDouble();
    // A heavier weight counts for more over longer races: a rise of 3 adds 0.75 up to 1200, 1 up
    // to 1400, 1.5 up to 1600 and 2 beyond. The amount is added to what LengthsLast holds, so a
    // second call on the same record would count it twice.
    double allowance = 0;
    if (h.RaceLength <= 1200)
        allowance = r / 2 * 0.5;
    else if (h.RaceLength <= 1400)
        allowance = r / 1.5 * 0.5;
    else if (h.RaceLength <= 1600)
        allowance = r / 1 * 0.5;
    else
        allowance = r / 1.5;
    h.LengthsLast += Currency::fromDouble(allowance);
    return points;
}

int scoringRaceLength(const HorseRecord& h, const RaceHeader& details)
{
    // Details without a length fall back to the record's own, even for a race entered by hand.
    if (RaceFileMode::isEnteredByHand(h.FileMode) && details.RaceLength > 0)
        return details.RaceLength;
    return h.RaceLength;
}

void scorehorse(RaceState& race, RatingState& rating)
{
    HorseRecord& h = race.thishorse;
    EntryRecord& score = rating.thisscore;
    const bool oneStart = race.nostartbefore;
    // Only the work copy of the record takes the length; the horse form file is not written.
    h.RaceLength = static_cast<std::int16_t>(scoringRaceLength(h, race.thisrace));

    // A slot without an entry sets both numbers to 0, so those of the runner scored before do not
    // linger in the work record.
    const EntryRecord* entry = race.findEntry(race.curentry);
    score.TabNumber = entry ? entry->TabNumber : std::int16_t(0);
    score.BarrierNow = entry ? entry->BarrierNow : std::int16_t(0);
    // The work record is reused from runner to runner and the steps below only add, so the total
    // has to start again from 0.
    score.Points = Currency();
    score.FinishCalc = Currency();

    score.Points += daysSinceLastStartPoints(h, race.racedate);
    score.Points += distanceRisePoints(h, race);
    score.Points += sexPoints(h);
    strikeRateAndMoney(h, score);

    const ClassPoints cls = classAndLastTwoFinishes(h, race.raceprize, oneStart);
    rating.l2fscore = cls.l2fscore;
    score.Points += cls.points;

    // The drawn barrier moves in by one for every scratched runner drawn inside it.
    const int barrier = barrierAfterScratchingsFrom(race.entries, h.Barrier);
    score.Points += barrierPoints(h.RaceLength, barrier);

    const int jockey = jockeyRatingPoints(h.JockeyRating);
    score.JockeyPoints = static_cast<std::int16_t>(jockey);
    score.Points += Currency::fromInt(jockey);

    // Has to come before the finish calculation, which is handed the same record with the weight
    // allowance already in LengthsLast.
    score.Points += weightChangePoints(h, race.metric);

    // Worked out once, so that the finish calculation and the speed rest on the same class ratio.
    const Currency lastRatio = classRatio(race.raceprize, h.PrizeLast);
    score.FinishCalc = finishCalculation(h, lastRatio, oneStart);

    const SpeedFigures speed = distanceChangeAndSpeed(h, lastRatio, oneStart);
    score.DistanceChange = speed.distanceChange;
    score.Speed = speed.speed;
}

} // namespace tarvex
