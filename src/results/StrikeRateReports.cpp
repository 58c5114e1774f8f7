/*
 * Describes eight fixed reports and counts stored results into their rows. A constant table gives
 * each report its size, wording and label field; strikeRateTally builds the labelled empty rows
 * from it, then sends each record with enough starters through strikeRateRow, which picks the key
 * field and the function that turns it into a row. Rows are numbered from 1, and 0 means that the
 * record is not counted, so a row function must not return more than the report's row count. The
 * win fractions are worked out afterwards from the finished tally.
 */
#include "results/StrikeRateReports.h"

#include <array>

namespace tarvex {

namespace {

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. Report n must stand at index n - 1, since the lookup goes by position and not by the
// number field.
const std::array<StrikeRateReport, kStrikeRateReportCount>& reports()
{
    static const std::array<StrikeRateReport, kStrikeRateReportCount> table{{
        {1, 24, Criterion::Notation,
         QStringLiteral("Results shown by W/P, F or W/P+F then # number with 7 or more starters."),
         QStringLiteral("Note"), QStringLiteral("#No"),
         QStringLiteral("Results shown by W/P, F or W/P+F then # number with 7 or more starters."),
         QStringLiteral("Note"), QStringLiteral("#No")},
        {2, 6, Criterion::Hash, QStringLiteral("Results shown by # number with 7 or more starters."),
         QStringLiteral("#No"), QString(), QStringLiteral("Results shown by # number with 7 or more starters."),
         QStringLiteral("#No"), QStringLiteral("-")},
        {3, 6, Criterion::TimeGraph,
         QStringLiteral("Results shown by # Time Graph position with 7 or more starters."), QStringLiteral("TGPos"),
         QString(), QStringLiteral("Results shown by Time Graph position with 7 or more starters."),
         QStringLiteral("TimeGraphPos"), QString()},
        {4, 10, Criterion::Rating, QStringLiteral("Results shown by Tarvexs rating with 7 or more starters."),
         QStringLiteral("Rating"), QString(), QStringLiteral("Results shown by Rating with 7 or more starters."),
         QStringLiteral("Rating"), QString()},
        {5, 6, Criterion::Seed,
         QStringLiteral("Results shown by seeding position in top 6, ignoring the # and W/P with 7 or more starters."),
         QStringLiteral("Seed"), QString(),
         QStringLiteral("Results shown by seed position in top 6 ignoring # and W/P with 7 or more starters."),
         QStringLiteral("Seed Nos"), QString()},
        {6, 6, Criterion::LastTwo, QStringLiteral("Results shown by Last 2 finishes with 7 or more starters."),
         QStringLiteral("Last 2 finish"), QString(),
         QStringLiteral("Results shown by last 2 places (adjusted to suit class shift)with 7 or more starters."),
         QStringLiteral("Last 2 finishes"), QString()},
        {7, 6, Criterion::FinishCalc,
         QStringLiteral("Results shown by Tarvex's Finish Calc with 7 or more starters."),
         QStringLiteral("Finish Calc"), QString(),
         QStringLiteral("Results shown by Tarvex's finish calc with 7 or more starters."), QStringLiteral("FCalc"),
         QString()},
        {8, 10, Criterion::Tab, QStringLiteral("Results shown by TAB number with 7 or more starters."),
         QStringLiteral("TAB number"), QString(),
         QStringLiteral("Results shown by TAB or Racing Number with 7 or more starters."),
         QStringLiteral("TAB (Tote) Nos"), QString()},
    }};
    return table;
}

// The upper bounds of bands 1 to 5, in ten-thousandths, and the lower bound of band 1.
constexpr std::array<std::int64_t, 5> kLastTwoUppers{30000, 60000, 90000, 120000, 150000};
constexpr std::int64_t kLastTwoLowest = 10000;
constexpr std::array<std::int64_t, 5> kFinishCalcUppers{10000, 20000, 30000, 40000, 50000};
constexpr std::int64_t kFinishCalcLowest = 10; // 0.001

} // namespace

const StrikeRateReport& strikeRateReport(int number)
{
    // Numbers outside 1 to 8 are pulled to the nearest end, so the index is always valid: 0 gives
    // report 1 and 9 gives report 8.
    const int index = number < 1 ? 0 : number > kStrikeRateReportCount ? kStrikeRateReportCount - 1 : number - 1;
    return reports()[static_cast<std::size_t>(index)];
}

QString strikeRateRowLabel(int report, int row)
{
    static const char* const notations[] = {" W/P", "  F", "W/P+F", " None"};
    static const char* const lastTwoBands[] = {"1-3", "3-6", "6-9", "9-12", "12-15", ">15"};
    static const char* const finishCalcBands[] = {"0-1", "1-2", "2-3", "3-4", "4-5", ">5"};
    // Keeps row - 1 inside the label arrays. An unknown report number is measured here against the
    // clamped report, but then falls to the default case and gets an empty label.
    if (row < 1 || row > strikeRateReport(report).rows)
        return {};
    const auto at = [row](const char* const* texts) { return QString::fromLatin1(texts[row - 1]); };
    switch (report) {
    case 1:
        // Six rows share a notation: rows 1 to 6 give index 0, row 7 gives 6 / 6 = 1 and row 24
        // gives 23 / 6 = 3.
        return QString::fromLatin1(notations[(row - 1) / 6]);
    case 2:
        return u'#' + QString::number(row);
    case 3:
        return u'T' + QString::number(row);
    case 4:
        return u'R' + QString::number(row);
    case 5:
        return u'S' + QString::number(row);
    case 6:
        return at(lastTwoBands);
    case 7:
        return at(finishCalcBands);
    case 8:
        return row == 10 ? QStringLiteral(">10") : QString::number(row);
    default:
        return {};
    }
}

QString report1HashLabel(int row)
{
    // Starts again at 1 in each notation group: row 7 gives 6 % 6 + 1 = 1, row 12 gives 11 % 6 + 1
    // = 6.
    return u'#' + QString::number((row - 1) % 6 + 1);
}

int wholeKeyRow(int value, int rows)
{
    return value >= 1 && value <= rows ? value : 0;
}

int tabNumberRow(int value)
{
    return value < 1 ? 0 : value > 10 ? 10 : value;
}

int notationHashRow(int notation, int hashNumber)
{
    // A # number outside 1 to 6 could land in a neighbouring group's rows or past row 24, so the
    // result is dropped whatever its notation.
    if (hashNumber < 1 || hashNumber > 6)
        return 0;
    const int group = notation >= 1 && notation <= 3 ? notation : 4;
    // The reverse of the two label functions: notation 2 with # number 3 gives 1 * 6 + 3 = 9, the
    // row labelled "F" and "#3". Notation 0 joins group 4, so with # number 6 it gives 24.
    return (group - 1) * 6 + hashNumber;
}

int bandRow(int report, Currency value)
{
    const bool lastTwo = report == 6;
    const auto& uppers = lastTwo ? kLastTwoUppers : kFinishCalcUppers;
    const std::int64_t v = value.raw();
    if (v < (lastTwo ? kLastTwoLowest : kFinishCalcLowest))
        return 0;
    // The bounds rise, so the first one not below the value names its band. A bound belongs to the
    // lower band: for report 6, 30000 (3.0) gives row 1 and 30001 gives row 2.
    for (std::size_t k = 0; k < uppers.size(); ++k) {
        if (v <= uppers[k])
            return static_cast<int>(k) + 1;
    }
    return 6;
}

int strikeRateRow(int report, const ResultFields& result)
{
    switch (report) {
    case 1:
        return notationHashRow(result.int16(ResultOffset::Notation), result.int16(ResultOffset::HashNumber));
    case 2:
        return wholeKeyRow(result.int16(ResultOffset::HashNumber), 6);
    case 3:
        return wholeKeyRow(result.int16(ResultOffset::TimeGraphPos), 6);
    case 4:
        return wholeKeyRow(result.int16(ResultOffset::Rating), 10);
    case 5:
        return wholeKeyRow(result.int16(ResultOffset::Seed), 6);
    case 6:
        return bandRow(6, result.currency(ResultOffset::LastTwoFinish));
    case 7:
        return bandRow(7, result.currency(ResultOffset::FinishCalc));
    case 8:
        return tabNumberRow(result.tabNumber());
    default:
        return 0;
    }
}

Tally emptyStrikeRateTally(int report)
{
    // From here on r.number stands in for the argument, so that an out-of-range number gets the
    // labels of the same clamped report that set the row count.
    const StrikeRateReport& r = strikeRateReport(report);
    Tally tally(static_cast<std::size_t>(r.rows));
    for (int row = 1; row <= r.rows; ++row) {
        TallyRow& t = tallyRow(tally, row);
        t.setLabel(r.labelCriterion, strikeRateRowLabel(r.number, row));
        if (r.number == 1)
            t.setLabel(Criterion::Hash, report1HashLabel(row));
    }
    return tally;
}

Tally strikeRateTally(int report, const ResultsFile& file)
{
    constexpr int kLeastStarters = 7;
    Tally tally = emptyStrikeRateTally(report);
    const int records = file.isOpen() ? file.wholeRecords() : 0;
    for (int n = 1; n <= records; ++n) {
        const ResultFields result = file.fields(n);
        if (result.int16(ResultOffset::Starters) < kLeastStarters)
            continue;
        const int row = strikeRateRow(report, result);
        if (row > 0)
            tallyRow(tally, row).countResult(result.place(), result.startingPrice());
    }
    return tally;
}

Currency roundedWinFraction(Currency firsts, Currency total)
{
    // Guards the division, and gives a row without results a zero share in the sum.
    if (total.raw() <= 0 || firsts.raw() <= 0)
        return {};
    return Currency::fromDouble(firsts.toDouble() / total.toDouble());
}

Currency top6StrikeRate(const Tally& tally)
{
    Currency sum;
    // Each fraction is rounded before it is added, so the sum can fall short of the exact one:
    // three rows with 1 win in 3 give 3 * 0.3333 = 0.9999, which the closing line shows as 99.
    for (const TallyRow& row : tally)
        sum += roundedWinFraction(row.Firsts, row.total());
    return sum;
}

QString top6StrikeRateLine(Currency top6strikerate)
{
    // 100 times the sum is exact in ten-thousandths; its whole part is the raw count over 100.
    const std::int64_t figure = top6strikerate.raw() > 0 ? top6strikerate.raw() / 100 : 0;
    return QStringLiteral(" The strike rate for the winner being in the top 6 is ") + QString::number(figure) +
           QStringLiteral(" %.");
}

} // namespace tarvex
