/*
 * Builds the winning-range profile from a track's results file, or falls back to a default-built
 * profile, and tests runners against it. buildWinningRangeProfile adds the records that count into
 * one tally row, profileFromSums turns the sums into exact fixed-point averages, and rangeTest
 * compares a runner's figures with these averages and with fixed limits. averageLines works from
 * the same sums but divides them as doubles and cuts the text, so a printed average can differ in
 * its last decimals from the one used in the test.
 */
#include "analysis/WinningRange.h"

#include "analysis/ShortNumber.h"
#include "platform/Messages.h"
#include "platform/TextNumber.h"
#include "results/ResultsFile.h"

#include <QRegularExpression>

namespace tarvex {
namespace {

// a / b rounded to the nearest whole number, a half to the even neighbour (b > 0).
std::int64_t divideHalfEven(std::int64_t a, std::int64_t b)
{
    const bool negative = a < 0;
    // The magnitude is formed in unsigned arithmetic, where negating the smallest 64-bit value is
    // defined.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
    const auto divisor = static_cast<std::uint64_t>(b);
    std::uint64_t q = magnitude / divisor;
    const std::uint64_t r = magnitude % divisor;
    // Comparing the remainder with what is left of the divisor avoids doubling it, which could
    // overflow. For 7 / 2 the quotient 3 is odd and the remainder a tie, so it becomes 4; for 5 /
    // 2 the quotient 2 is even and stays.
    if (r > divisor - r || (r == divisor - r && (q & 1U) != 0))
        ++q;
    return negative ? -static_cast<std::int64_t>(q) : static_cast<std::int64_t>(q);
}

// The figures of a stored result that the profile reads, taken in place from the record's bytes.
struct LikeWinnerFigures {
    // The members are plain values, so nothing refers back to the record's bytes once the
    // constructor is done.
    explicit LikeWinnerFigures(const ResultFields& f)
        : Place(f.place()), Starters(f.int16(ResultOffset::Starters)), Purse(f.currency(ResultOffset::Purse)),
          LastTwoFinish(f.currency(ResultOffset::LastTwoFinish)), Rating(f.int16(ResultOffset::Rating)),
          TimeGraphPos(f.int16(ResultOffset::TimeGraphPos)), StrikeRate(f.currency(ResultOffset::StrikeRate)),
          StartingPrice(f.startingPrice()), TabNumber(f.tabNumber())
    {
    }
    std::int16_t Place;
    std::int16_t Starters;
    Currency Purse;
    Currency LastTwoFinish;
    std::int16_t Rating;
    std::int16_t TimeGraphPos;
    Currency StrikeRate;
    Currency StartingPrice;
    std::int16_t TabNumber;
};

// The quotient's text cut after its second decimal, and whether it held a point.
ProfileLine averageLine(const QString& plainLabel, const QString& pointLabel, double quotient, const QString& prefix = {})
{
    // The decimals are cut, not rounded: 5.678 is shown as 5.67 under the point label, while 6 is
    // shown as "6" under the plain label.
    const QString text = trimmedShortNumber(quotient);
    if (!text.contains(u'.'))
        return {plainLabel, prefix + text};
    return {pointLabel, prefix + cutAfterPoint(text, 2)};
}

} // namespace

// A sum of 25 over 4 winners is 250000 / 4 = 62500 ten-thousandths, which is 6.25. A count of zero
// or less gives 0 instead of dividing.
Currency exactAverage(Currency sum, std::int64_t count)
{
    // sum / count in ten-thousandths is sum's own count of ten-thousandths divided by count.
    return count > 0 ? Currency::fromRaw(divideHalfEven(sum.raw(), count)) : Currency();
}

WinningRangeProfile profileFromSums(const TallyRow& sums)
{
    WinningRangeProfile profile;
    // Set even when no record was counted. Both averages are then 0, so rangeTest passes TAB
    // numbers up to 1 and any place strike rate that is not negative.
    profile.FromFile = true;
    profile.sums = sums;
    profile.AverageTab = exactAverage(sums.SumTab, sums.Firsts.wholePart());
    profile.AveragePlace = sums.SumStrikeRate.raw() != 0 ? exactAverage(sums.SumStrikeRate, sums.Firsts.wholePart()) : Currency();
    return profile;
}

WinningRangeProfile buildWinningRangeProfile(const RaceState& race, ResultsState& results)
{
    // Cleared before the early returns, so a race without a readable file does not keep the tally
    // of the race before.
    results.tally.clear();
    if (race.resultfile.isEmpty())
        return {};
    ResultsFile file(race.resultfile);
    if (!file.open()) {
        // A file that does not exist is an ordinary case and gives the default profile without a
        // message; other failures to open are reported first.
        if (!file.missing())
            reportFileFailure(race.resultfile, QStringLiteral("read"), file.errorString());
        return {};
    }
    // Whole-number division leaves a partial record at the end out of the count; leftoverWarning
    // provides the text about it further down.
    const qint64 records = file.byteLength() / ResultRecord::Length;
    // The records are read in place from the file's map; a file that opens but cannot be mapped (a
    // device or a special file) cannot be read, and gives the fixed profile.
    if (records > 0 && !file.ensureMapped()) {
        reportFileFailure(race.resultfile, QStringLiteral("read"), file.errorString());
        return {};
    }
    results.tally.assign(10, TallyRow());
    // The rows must exist before this reference is taken; through it the loop adds its totals
    // straight into the results state.
    TallyRow& sums = results.row(1);
    sums.setLabel(Criterion::Notation, QStringLiteral("1st Place"));
    const Currency prize = race.thisrace.Prize;
    // recordBytes counts from 1 while the loop counts from 0, so record n lies n lengths after the
    // first. With no records the pointer is null and the loop body does not run.
    const char* const first = records > 0 ? file.recordBytes(1) : nullptr;
    for (qint64 n = 0; n < records; ++n) {
        const LikeWinnerFigures figures(ResultFields(first + n * ResultRecord::Length));
        if (countsAsLikeWinner(figures, prize))
            addLikeWinner(sums, figures);
    }
    WinningRangeProfile profile = profileFromSums(sums);
    // Added last, because profileFromSums returns a new profile that knows nothing of the file.
    profile.fileWarning = file.leftoverWarning();
    return profile;
}

std::vector<ProfileLine> averageLines(const TallyRow& sums)
{
    std::vector<ProfileLine> lines;
    const double w = sums.Firsts.toDouble();
    // Only defines the division; it is first carried out after the test for zero winners below has
    // passed.
    const auto quotient = [w](Currency sum) { return sum.toDouble() / w; };
    if (sums.Firsts.raw() == 0)
        return lines; // every line needs a winner: nothing divides by 0
    // A figure whose sum is 0 gets no line. The first three sums may also be negative, the place
    // and win sums must be above 0, and the TABNo line comes whenever there is a winner.
    if (sums.SumLastTwo.raw() != 0)
        lines.push_back(averageLine(QStringLiteral("L2F = "), QStringLiteral("L2F  = "), quotient(sums.SumLastTwo)));
    if (sums.SumRating.raw() != 0)
        lines.push_back(averageLine(QStringLiteral("Rating = "), QStringLiteral("Rating = "), quotient(sums.SumRating)));
    if (sums.SumTimeGraphPos.raw() != 0)
        lines.push_back(averageLine(QStringLiteral("TG Pos = "), QStringLiteral("TG Pos = "), quotient(sums.SumTimeGraphPos)));
    if (sums.SumStrikeRate.raw() > 0)
        lines.push_back(averageLine(QStringLiteral("Place % = "), QStringLiteral("Place % = "), quotient(sums.SumStrikeRate)));
    if (sums.WinDividends.raw() > 0)
        lines.push_back(averageLine(QStringLiteral("Win = "), QStringLiteral("Win = "), quotient(sums.WinDividends), QStringLiteral("$")));
    lines.push_back(averageLine(QStringLiteral("TABNo = "), QStringLiteral("TABNo  = "), quotient(sums.SumTab)));
    return lines;
}

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const std::vector<ProfileLine>& fixedLines()
{
    static const std::vector<ProfileLine> lines{
        {QStringLiteral("L2F  = "), QStringLiteral("8.4")},   {QStringLiteral("Rating = "), QStringLiteral("6.5")},
        {QStringLiteral("TG Pos = "), QStringLiteral("4.8")}, {QStringLiteral("Place% ="), QStringLiteral("56.00")},
        {QStringLiteral("Win ="), QStringLiteral("$6.41")},   {QStringLiteral("TABNo ="), QStringLiteral("4.76")},
    };
    return lines;
}

QString purseLine(Currency prize)
{
    return QStringLiteral("Purse ~$") + trimmedShortNumber(prize) + u'~';
}

// Fields below 7 or above 20 get 0, a bound that only a position of zero or less could meet.
int timeGraphLimit(int n)
{
    if (n >= 7 && n <= 12)
        return 5;
    if (n >= 13 && n <= 20)
        return 7;
    return 0;
}

std::optional<double> timeGraphPosition(const QString& text)
{
    // The pattern is tied to the start of the text but not to its end: "T4" and " T 4 x" both give
    // 4, while a text with no number after the optional T gives no value. Being static, it is
    // built once.
    static const QRegularExpression number(QStringLiteral("^\\s*T?\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toDouble();
}

RangeMarks rangeTest(const RunnerRecord& runner, const WinningRangeProfile& profile, int timeGraphBound)
{
    RangeMarks marks;
    // The margin of one is added to the average: an average of 4.5 gives a limit of 5.5, so TAB 5
    // passes and TAB 6 does not.
    marks.tab = runner.TabNumber <= profile.AverageTab.toDouble() + 1.0;
    marks.lastTwo = runner.LastTwoFinish <= Currency::fromInt(10);
    // Three quarters of the average are enough: an average of 40 lets a strike rate of 30 pass.
    marks.place = runner.PlaceStrikeRate.toDouble() >= 0.75 * profile.AveragePlace.toDouble();
    marks.rating = runner.Rating >= Currency::fromInt(5);
    const std::optional<double> position = timeGraphPosition(runner.TimeGraphPos);
    // A text without a position leaves the mark off, and the value is read only after the test
    // that there is one.
    marks.timeGraph = position && *position <= timeGraphBound;
    // Carrying the same weight as before passes as well as carrying less.
    marks.weight = weightChange(runner) <= Currency();
    return marks;
}

} // namespace tarvex
