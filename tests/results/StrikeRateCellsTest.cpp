// The cells of a strike-rate row, their number texts and the top-6 strike rate of the seed report.
#include "results/StrikeRateCells.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

Currency cy(double v) { return Currency::fromDouble(v); }

QString joined(const StrikeRateCells& cells)
{
    QStringList list;
    for (const QString& cell : cells)
        list << cell;
    return list.join(u'|');
}

} // namespace

TEST(StrikeRateCells, NumberTextsAreCutOnTheirFifteenDigitText)
{
    EXPECT_EQ(decimalText15(0.75), QStringLiteral(".75"));
    EXPECT_EQ(decimalText15(2.0 / 3.0), QStringLiteral(".666666666666667"));
    EXPECT_EQ(decimalText15(1e-7), QStringLiteral(".0000001"));
    EXPECT_EQ(decimalText15(123456.0), QStringLiteral("123456"));
    EXPECT_EQ(decimalText15(-0.5), QStringLiteral("-.5"));

    const struct {
        double value;
        const char* percent;
    } percents[] = {
        {2.0 / 3.0 * 100.0, "66%"}, {57.0 / 100.0 * 100.0, "57%"}, {29.0 / 100.0 * 100.0, "29%"},
        {1.0 / 150.0 * 100.0, "0%"}, {100.0, "100%"}, {0.8, "0%"},
    };
    for (const auto& c : percents)
        EXPECT_EQ(percentText(c.value), QString::fromLatin1(c.percent)) << c.value;

    const struct {
        double value;
        const char* amount;
    } amounts[] = {
        {7.10 / 3.0, "$2.36"}, {4.5678, "$4.56"}, {4.5, "$4.5"}, {7.0, "$7"}, {1.25, "$1.25"}, {0.5, "$.5"},
    };
    for (const auto& c : amounts)
        EXPECT_EQ(amountText(c.value), QString::fromLatin1(c.amount)) << c.value;
}

TEST(StrikeRateCells, RowCellsFollowTheDashRules)
{
    const struct {
        double f, s, t, o, win, place;
        const char* cells;
    } rows[] = {
        // Nothing counted: "-" in all nine cells.
        {0, 0, 0, 0, 0, 0, "-|-|-|-|-|-|-|-|-"},
        // Only others: their count under Other and Total, "-" elsewhere.
        {0, 0, 0, 5, 0, 0, "-|-|-|5|5|-|-|-|-"},
        // One winner at 6.00 and two others: 33%, 33%, $6, its place estimate 2.0.
        {1, 0, 0, 2, 6, 2, "1|-|-|2|3|33%|33%|$6|$2"},
        // A winner at 4.50 and a second at 2.40 (place estimates 1.5 and 1.3).
        {1, 1, 0, 0, 4.5, 2.8, "1|1|-|-|2|50%|100%|$4.5|$1.4"},
        // Win dividends 7.10 over three winners; an average place return below 1.
        {3, 0, 0, 0, 7.1, 2.7, "3|-|-|-|3|100%|100%|$2.36|$1.1"},
        // 29 winners in 100 results; 1 in 150.
        {29, 0, 0, 71, 100, 29 * 1.3, "29|-|-|71|100|29%|29%|$3.44|$1.3"},
        {1, 0, 0, 149, 2, 1.3, "1|-|-|149|150|0%|0%|$2|$1.3"},
        // Placings without a winner: no Win% and no AveWin $; negative sums show "-".
        {0, 2, 1, 0, 0, 3.9, "-|2|1|-|3|-|100%|-|$1.3"},
        {1, 0, 0, 0, -2, 0, "1|-|-|-|1|100%|100%|-|-"},
    };
    for (const auto& r : rows) {
        const StrikeRateCells cells = strikeRateCells(cy(r.f), cy(r.s), cy(r.t), cy(r.o), cy(r.win), cy(r.place));
        EXPECT_EQ(joined(cells), QString::fromLatin1(r.cells)) << r.cells;
    }
}

TEST(StrikeRateCells, Top6StrikeRateSumsRoundedWinFractions)
{
    const auto sum = [](std::initializer_list<std::pair<int, int>> rows) {
        Currency total;
        for (const auto& [firsts, count] : rows)
            total += roundedWinFraction(Currency::fromInt(firsts), Currency::fromInt(count));
        return top6StrikeRateLine(total);
    };
    EXPECT_EQ(sum({{3, 10}, {2, 10}, {1, 10}, {1, 10}, {0, 10}, {0, 10}}),
              QStringLiteral(" The strike rate for the winner being in the top 6 is 70 %."));
    EXPECT_EQ(sum({{1, 3}, {2, 3}}), QStringLiteral(" The strike rate for the winner being in the top 6 is 100 %."));
    EXPECT_EQ(sum({{1, 200}}), QStringLiteral(" The strike rate for the winner being in the top 6 is 0 %."));
    EXPECT_EQ(sum({}), QStringLiteral(" The strike rate for the winner being in the top 6 is 0 %."));

    // Rows without a total or a winner add nothing.
    EXPECT_EQ(roundedWinFraction(Currency::fromInt(0), Currency::fromInt(10)), Currency());
    EXPECT_EQ(roundedWinFraction(Currency::fromInt(1), Currency::fromInt(0)), Currency());
    // Exact binary halves go to the even digit: 1/32 = .03125 and 3/32 = .09375.
    EXPECT_EQ(roundedWinFraction(Currency::fromInt(1), Currency::fromInt(32)), Currency::fromRaw(312));
    EXPECT_EQ(roundedWinFraction(Currency::fromInt(3), Currency::fromInt(32)), Currency::fromRaw(938));
    // 1/160 lies a hair above .00625 in binary although its product with 10000 is exactly 62.5: it
    // rounds up.
    EXPECT_EQ(roundedWinFraction(Currency::fromInt(1), Currency::fromInt(160)), Currency::fromRaw(63));
}
