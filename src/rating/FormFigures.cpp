/*
 * Turns a runner's last one or two starts into scoring figures. classRatio sets this race's prize
 * against that of an earlier start, and the ratio then picks the rules: a band in
 * classAndLastTwoFinishes, a branch in finishCalculation and distanceChangeAndSpeed.
 * classAndLastTwoFinishes writes tenth place and 20 lengths into the record for a placing of 0, so
 * figures worked out after it see those values and figures worked out before it see the zeros. The
 * other functions only read the record.
 */
#include "rating/FormFigures.h"

#include "platform/TextNumber.h"
#include "race/EntryRecord.h"
#include "race/RaceCodes.h"

namespace tarvex {

namespace {

constexpr Currency cy(std::int64_t tenThousandths) { return Currency::fromRaw(tenThousandths); }

// The bands of a class ratio, from "0 to 0.3" up to "above 2.9 to 1000"; the bands join without holes.
enum class ClassBand { None, Quarter, Half, Whole, Twice, Thrice };

// Upper bounds are inclusive and tested in rising order, so 0.6 is Half and 0.6001 is Whole. A
// ratio of 0, which classRatio gives for a start without prize money, falls in Quarter; a negative
// ratio or one above 1000 has no band and adds nothing.
ClassBand classBand(Currency r)
{
    if (r < Currency())
        return ClassBand::None;
    if (r <= cy(3000))
        return ClassBand::Quarter;
    if (r <= cy(6000))
        return ClassBand::Half;
    if (r <= cy(20000))
        return ClassBand::Whole;
    if (r <= cy(29000))
        return ClassBand::Twice;
    if (r <= Currency::fromInt(1000))
        return ClassBand::Thrice;
    return ClassBand::None;
}

// The last-two-finishes points a placing adds in a band (a quarter and a half are exact).
Currency placingShare(ClassBand band, int placing)
{
    // Third place in Half adds 3 * 5000 = 15000 raw, which is 1.5; in Thrice it adds 9. Since
    // lower is better, the same placing counts for less when it came in a much poorer race than
    // this one.
    const std::int64_t p = placing;
    switch (band) {
    case ClassBand::Quarter: return cy(p * 2500);
    case ClassBand::Half: return cy(p * 5000);
    case ClassBand::Whole: return Currency::fromInt(p);
    case ClassBand::Twice: return Currency::fromInt(2 * p);
    case ClassBand::Thrice: return Currency::fromInt(3 * p);
    case ClassBand::None: break;
    }
    return Currency();
}

} // namespace

Currency classRatio(double raceprize, Currency startPrize)
{
    // Keeps a zero prize out of the division. Otherwise 30000 against 20000 gives 1.5, a Whole
    // ratio.
    if (startPrize <= Currency())
        return Currency();
    return Currency::fromDouble(raceprize / startPrize.toDouble());
}

bool poorForm(const HorseRecord& h)
{
    // All three limits are strict: exactly 7 lengths or a fifth place is not poor form.
    return h.LengthsLast > Currency::fromInt(7) && h.PlacingLast > 5 && h.PlacingBeforeLast > 5;
}

ClassPoints classAndLastTwoFinishes(HorseRecord& h, double raceprize, bool oneStart)
{
    ClassPoints out;
    const Currency poorFormLoss = Currency::fromInt(2);

    // Must come before the share and poorForm are worked out: a placing of 0 would add no points,
    // the best possible score, where tenth adds 10 in the Whole band.
    if (h.PlacingLast == 0) {
        h.PlacingLast = 10;
        h.LengthsLast = Currency::fromInt(20);
    }
    const ClassBand last = classBand(classRatio(raceprize, h.PrizeLast));
    out.l2fscore += placingShare(last, h.PlacingLast);
    switch (last) {
    case ClassBand::Quarter:
    case ClassBand::Half:
        out.points += Currency::fromInt(1);
        break;
    case ClassBand::Whole:
        // PlacingBeforeLast is still as stored here, so a 0 there makes poorForm false at this
        // point; it counts as tenth only in the second check further down.
        if (!oneStart && poorForm(h))
            out.points -= poorFormLoss;
        break;
    case ClassBand::Twice:
    case ClassBand::Thrice:
        if (poorForm(h))
            out.points -= poorFormLoss;
        break;
    case ClassBand::None:
        break;
    }
    if (oneStart)
        return out;

    if (h.PlacingBeforeLast == 0) {
        h.PlacingBeforeLast = 10;
        h.LengthsBeforeLast = Currency::fromInt(20);
    }
    const ClassBand before = classBand(classRatio(raceprize, h.PrizeBeforeLast));
    out.l2fscore += placingShare(before, h.PlacingBeforeLast);
    // A loss separate from the one above: poor form with both ratios in the upper three bands can
    // cost 2 + 2 = 4 points.
    if ((before == ClassBand::Whole || before == ClassBand::Twice || before == ClassBand::Thrice) && poorForm(h))
        out.points -= poorFormLoss;
    return out;
}

Currency finishCalculation(const HorseRecord& h, Currency lastRatio, bool oneStart)
{
    const double placing = h.PlacingLast;
    const double lengths = h.LengthsLast.toDouble();
    if (h.PlacingLast == 1)
        return cy(15000);
    // Under 0.74 lengths the class ratio plays no part. Second place beaten 0.5 lengths gives 2 /
    // 0.5 = 4; a margin of 0 gives 0 instead of reaching the division.
    if (h.LengthsLast < cy(7400)) {
        if (h.LengthsLast > Currency() && h.PlacingLast > 0)
            return Currency::fromDouble(placing / lengths);
        return Currency();
    }
    // From here on LengthsLast is at least 0.74, so the divisions are safe.
    if (h.PlacingLast > 1) {
        if (!oneStart)
            return Currency::fromDouble(placing / lengths);
        // Only a one-start runner is graded by class here: fourth beaten 8 lengths gives 0.5 up to
        // ratio 2, 1 above 2 and up to 10, and 0 beyond that.
        if (lastRatio >= Currency() && lastRatio <= Currency::fromInt(2))
            return Currency::fromDouble(placing / lengths);
        if (lastRatio > Currency::fromInt(2) && lastRatio <= Currency::fromInt(10))
            return Currency::fromDouble(2 * placing / lengths);
        return Currency();
    }
    return Currency();
}

std::optional<Currency> winningTimeSeconds(const QString& timeLast)
{
    const QString text = timeLast.trimmed();
    // The first dash splits the text: "1-12.3" gives 60 + 12.3 = 72.3 seconds.
    const qsizetype dash = text.indexOf(u'-');
    if (dash < 0)
        return std::nullopt;
    const double minutes = numberOfText(text.left(dash));
    return Currency::fromDouble(minutes * 60) + currencyOfText(text.mid(dash + 1, 4));
}

QString distanceChangeText(int raceLength, int lengthLast)
{
    const int d = raceLength - lengthLast;
    if (d > 0)
        return QString::number(d) + QStringLiteral("_Up");
    if (d < 0)
        return QString::number(-d) + QStringLiteral("_Dn");
    return QStringLiteral("Same");
}

SpeedFigures distanceChangeAndSpeed(const HorseRecord& h, Currency lastRatio, bool oneStart)
{
    SpeedFigures out;
    // Every runner gets its own distance change, a runner without a last time too.
    out.distanceChange = fitText(distanceChangeText(h.RaceLength, h.LengthLast), 12);

    // This marker, in any letter case, earns a fixed speed of 14 and leaves the time figures at 0,
    // unlike an unreadable time, which earns speed 0.
    if (h.TimeLast.trimmed().toUpper() == QStringLiteral("NTT")) {
        out.speed = Currency::fromInt(14);
        return out;
    }

    // A time that cannot be read, or a divisor of 0 on the way, gives speed 0 and no time behind.
    const std::optional<Currency> time = winningTimeSeconds(h.TimeLast);
    if (!time || *time == Currency() || h.LengthLast == 0)
        return out;
    Currency t = *time;
    const double lengthLast = h.LengthLast;

    Currency tb;
    // The pace comes from the time before the track-condition factor. A length of 1200 in 72
    // seconds gives v = 1200 / 72 / 2.4 = 6.9444, so 5 lengths behind is 0.72 seconds. A v that
    // rounds to 0 ends the work before it can divide.
    if (h.PlacingLast != 1 && h.LengthsLast > Currency() && t > Currency()) {
        const Currency v = Currency::fromDouble(lengthLast / t.toDouble() / 2.4);
        if (v == Currency())
            return out;
        out.lengthsPerSecond = v;
        tb = Currency::fromDouble(h.LengthsLast.toDouble() / v.toDouble());
    }

    // Only the winner's time is scaled, not tb: on a Slow track 72 becomes 71.28, and the 0.72
    // behind brings elapsed to 72 again.
    switch (h.ConditionLast) {
    case static_cast<int>(TrackCondition::Dead): t = Currency::fromDouble(t.toDouble() * 0.995); break;
    case static_cast<int>(TrackCondition::Slow): t = Currency::fromDouble(t.toDouble() * 0.99); break;
    case static_cast<int>(TrackCondition::Heavy): t = Currency::fromDouble(t.toDouble() * 0.985); break;
    default: break;
    }
    out.winningTime = t;

    const Currency elapsed = t + tb;
    if (elapsed == Currency()) {
        out.lengthsPerSecond = Currency();
        return out;
    }
    out.timeBehind = tb;

    const int d = h.RaceLength - h.LengthLast;
    // A longer race now lowers the factor and a shorter one lifts it above 1: 200 up gives (100 -
    // 1) / 100 = 0.99. With 1200 over 72 seconds, s is 16.6667 * 0.99 = 16.5.
    const Currency f = Currency::fromDouble((100 - 0.005 * d) / 100);
    const double s = lengthLast / elapsed.toDouble() * f.toDouble();

    double value = 0;
    const Currency lengths = h.LengthsLast;
    // Up to a ratio of 0.6 the margin is ignored. Above that and up to 20 a big defeat costs 1:
    // beyond 9 lengths for a one-start runner, beyond 10 for others, so 9.5 lengths costs only the
    // former.
    if (lastRatio >= Currency() && lastRatio <= cy(6000)) {
        value = s;
    } else if (lastRatio > cy(6000) && lastRatio <= Currency::fromInt(20)) {
        if (oneStart)
            value = lengths <= Currency::fromInt(9) ? s : s - 1;
        else if (lengths >= Currency() && lengths <= Currency::fromInt(10))
            value = s;
        else if (lengths > Currency::fromInt(10) && lengths <= Currency::fromInt(100))
            value = s - 1;
        else
            value = 0;
    } else {
        value = oneStart ? 0 : s;
    }
    out.speed = Currency::fromDouble(value);
    return out;
}

} // namespace tarvex
