/*
 * Turns horse form records into time-graph tables and writes such tables out as text. Each rated
 * runner's last start, and the one before it if there is one, becomes a PastStart; runSpeed
 * reduces that to a speed, and RunnerSums gathers the speeds and other figures for averaging.
 * makeTimeData puts the results into a run row and a summary row under the same row number. The
 * save functions work from finished tables only and calculate nothing anew.
 */
#include "timegraphs/HandTimeData.h"

#include "race/RaceCodes.h"
#include "race/TimeGraphFile.h"
#include "timegraphs/LeadingNumber.h"

#include <algorithm>
#include <optional>

namespace tarvex {
namespace {

// The divisor that turns the winner's pace into lengths per second, in both systems of units.
constexpr double kMetresPerLength = 2.4;

// Intermediate results go through Currency and so are cut back to four decimals at each step;
// merging steps can change the last digits of a speed.
Currency rounded(double value) { return Currency::fromDouble(value); }

// The track condition's allowance on the winner's time.
double conditionFactor(int condition)
{
    switch (condition) {
    case static_cast<int>(TrackCondition::Dead): return 0.995;
    case static_cast<int>(TrackCondition::Slow): return 0.99;
    case static_cast<int>(TrackCondition::Heavy): return 0.985;
    default: return 1.0;
    }
}

// The first `count` characters of a value's trimmed number text.
QString firstOf(double value, int count) { return decimalText(value).left(count); }

// The sums of one runner's counted starts.
struct RunnerSums {
    int starts = 0;
    double placing = 0;
    Currency lengths;
    double distance = 0;
    Currency weight;
    Currency speed;

    // Adds one start to the sums and returns its speed, so a single call serves both the run
    // column and the averages. A win adds no lengths, whatever its lengths field holds.
    Currency add(const PastStart& start, bool lastStart, int raceLength, bool metric)
    {
        ++starts;
        placing += start.placing;
        lengths += start.placing == 1 ? Currency() : start.lengthsLost;
        distance += start.distance;
        weight += start.weight;
        const Currency s = runSpeed(start, lastStart, raceLength, metric);
        speed += s;
        return s;
    }
    // Needs at least one add before it, or it divides by zero; makeTimeData adds the last start
    // before it asks for an average.
    double average(double sum) const { return sum / starts; }
    double average(Currency sum) const { return sum.toDouble() / starts; }
};

} // namespace

PastStart lastStartOf(const HorseRecord& h)
{
    return PastStart{h.PlacingLast, h.LengthsLast, h.LengthLast, h.ConditionLast, h.WeightLast, h.TimeLast};
}

PastStart startBeforeOf(const HorseRecord& h)
{
    return PastStart{h.PlacingBeforeLast, h.LengthsBeforeLast, h.LengthBeforeLast, h.ConditionBeforeLast,
                     h.WeightBeforeLast, h.TimeBeforeLast};
}

Currency winnerTime(const QString& time)
{
    // Minutes stand before the dash and seconds after it, of which at most four characters are
    // read: "1-12.5" gives 60 + 12.5 = 72.5. Without a dash the whole text is read as one number.
    const qsizetype dash = time.indexOf(u'-');
    if (dash < 0)
        return leadingCurrency(time);
    return rounded(leadingNumber(time.left(dash)) * 60) + leadingCurrency(time.mid(dash + 1, 4));
}

Currency runSpeed(const PastStart& start, bool lastStart, int raceLength, bool metric)
{
    Currency t = winnerTime(start.time);
    Currency lost;
    // The time must not be 0, as it divides below. The last start counts as beaten only with
    // lengths above 0, an earlier one as soon as it has a distance.
    const bool beaten = start.placing != 1 && t.raw() != 0
        && (lastStart ? start.lengthsLost.raw() > 0 : start.distance > 0);
    if (beaten) {
        // Turns lengths into seconds at the winner's pace: 1200 in 72.5 is 16.5517 a second, or
        // 6.8966 lengths, so 3 lengths cost 0.435 seconds. A pace that rounds to 0 leaves nothing
        // lost, which avoids a division by zero.
        const Currency perSecond = rounded(start.distance / t.toDouble() / kMetresPerLength);
        if (perSecond.raw() != 0)
            lost = rounded(start.lengthsLost.toDouble() / perSecond.toDouble());
    }
    // Comes after the pace is worked out, so the allowance changes the winner's time but not the
    // seconds lost. On Heavy, 72.5 becomes 71.4125.
    t = rounded(t.toDouble() * conditionFactor(start.condition));
    // Scales the speed for the difference in distance: with a race of 1600, a start over 1200
    // gives (100 - 2) / 100 = 0.98 and one over 2000 gives 1.02.
    const Currency factor = rounded((100 - 0.005 * (raceLength - start.distance)) / 100);
    const Currency elapsed = t + lost;
    // Without a usable time (none typed, or lengths that cancel it) the start runs at the default speed.
    if (elapsed.raw() <= 0)
        return Currency::fromDouble(metric ? 16 : 17.5);
    const Currency speed = rounded(start.distance / elapsed.toDouble() * factor.toDouble());
    const Currency low = Currency::fromDouble(metric ? 14.8 : 16);
    const Currency high = Currency::fromDouble(metric ? 17.5 : 19.2);
    // Holds odd entries within a plausible band: a start with a time but no distance works out at
    // 0 and comes back as the low limit.
    return std::clamp(speed, low, high);
}

HandTimeData makeTimeData(const std::vector<HorseRecord>& records, int raceLength, bool metric)
{
    HandTimeData out;
    TimeGraphTables& t = out.tables;
    for (const HorseRecord& h : records) {
        if (!EntryStatus::isRated(h.Status))
            continue;
        // A runner first up has no start to show; the tables hold 30 rows at most.
        if (h.FirstUp == 1 || t.rowCount >= TimeGraphTables::MaxRows)
            continue;
        // Decides whether the averages divide by one start or two; with one, column 5 keeps its
        // "0".
        const bool oneStart = h.OneStart == 1;
        RunnerSums sums;
        const int r = t.rowCount + 1;
        const Currency last = sums.add(lastStartOf(h), true, raceLength, metric);
        std::optional<Currency> before;
        if (!oneStart)
            before = sums.add(startBeforeOf(h), false, raceLength, metric);
        t.rowCount = r;

        // The run columns, oldest first: the start before in column 5, the last start in column 6.
        for (int c = 2; c <= 5; ++c)
            t.row(r, c) = QStringLiteral("0");
        if (before)
            t.row(r, 5) = numberTextOf(before->toDouble());
        t.row(r, 6) = numberTextOf(last.toDouble());

        const QString tab = decimalText(h.TabNumber);
        const double speed = sums.average(sums.speed);
        const double placing = sums.average(sums.placing);
        const double distance = sums.average(sums.distance);
        t.row(r, 1) = tab;
        t.row(r, 7) = numberTextOf(speed);
        t.row(r, 8) = firstOf(placing, 4);
        t.row(r, 9) = firstOf(distance, 4);

        t.sum(r, 1) = tab;
        // The summary texts are cut, not rounded: an average of 10.25 lengths kept to four
        // characters reads "10.2".
        t.sum(r, 2) = firstOf(speed, 6);
        // The "_" joins the two averages in one cell, and splitPlaceLengths in the data view parts
        // them there again.
        t.sum(r, 3) = firstOf(placing, 4) + u'_' + firstOf(sums.average(sums.lengths), 4);
        t.sum(r, 4) = firstOf(distance, 4);
        t.sum(r, 5) = decimalText(h.WeightThisRace.toDouble());
        t.sum(r, 6) = QString::number(sums.starts);
        t.sum(r, 7) = decimalText(h.Barrier);
        t.sum(r, 8) = firstOf(sums.average(sums.weight), 4);
        t.sum(r, 9) = h.Jockey.trimmed();
        // Prize money per win or place with the fraction dropped: 10000 over 3 gives 3333. The
        // test on WinsPlaces prevents a division by zero.
        t.sum(r, 10) = h.CareerPrize.raw() > 0 && h.WinsPlaces > 0
            ? QString::number(static_cast<qint64>(h.CareerPrize.toDouble() / h.WinsPlaces))
            : QStringLiteral("0");
        t.sum(r, 11) = h.HorseName.trimmed();
        t.average += speed;
    }
    // Takes the lowest average, read back from the cut text in column 2; with no rows besttime
    // keeps its starting value.
    for (int r = 1; r <= t.rowCount; ++r)
        out.besttime = std::min(out.besttime, leadingNumber(t.sum(r, 2)));
    return out;
}

QString savedTimeGraphPath(const QString& racebase)
{
    return racebase + QStringLiteral("twz") + QStringLiteral(".TWZ");
}

QString savedTimeGraphHeading(int raceNumber, const QString& venue, int raceLength, bool metric)
{
    return QStringLiteral("Data for: Race %1 at %2 over %3 %4")
        .arg(raceNumber)
        .arg(venue.trimmed())
        .arg(raceLength)
        .arg(metric ? QStringLiteral("metres") : QStringLiteral("yards"));
}

QByteArray savedTimeGraphText(const TimeGraphTables& tables, const QString& heading)
{
    const int n = std::clamp(tables.rowCount, 0, TimeGraphTables::MaxRows);
    // The order is fixed: heading, row count and average, then the run rows, then the summary
    // rows, one item for each cell.
    QByteArray text = timeGraphItemLine(heading) + timeGraphItemLine(QString::number(n))
        + timeGraphItemLine(decimalText(tables.average));
    // A row without a TAB number names no runner: it is left out, while the count above still holds it.
    for (int r = 1; r <= n; ++r)
        if (leadingNumber(tables.row(r, 1)) > 0)
            for (int c = 1; c <= TimeGraphTables::RowColumns; ++c)
                text += timeGraphItemLine(tables.row(r, c));
    for (int r = 1; r <= n; ++r)
        if (leadingNumber(tables.sum(r, 1)) > 0)
            for (int c = 1; c <= TimeGraphTables::SummaryColumns; ++c)
                text += timeGraphItemLine(tables.sum(r, c));
    return text;
}

bool saveTimeGraph(const QString& path, const TimeGraphTables& tables, const QString& heading)
{
    // Passes on the writer's result, so the caller learns whether the file was written.
    return writeTimeGraphText(path, savedTimeGraphText(tables, heading));
}

} // namespace tarvex
