// The fixed strike-rate reports: the keys and bands of their rows, their labels, the counting of a
// results file into the rows, and the seed report's top-6 strike rate.
#include "fixtures/results/ResultsWriter.h"
#include "results/StrikeRateReports.h"
#include "results/StrikeRateTexts.h"

#include <QStringList>
#include <QTemporaryDir>
#include <limits>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

Currency cy(double v) { return Currency::fromDouble(v); }

int rowOf(int report, const ResultRecord& record)
{
    const QByteArray bytes = record.encode();
    return strikeRateRow(report, ResultFields(bytes.constData()));
}

// Counts the records into the rows of a report, through a results file.
Tally counted(int report, const std::vector<ResultRecord>& records)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TRACK.TXD"));
    fixtures::writeResultsFile(path, records);
    ResultsFile file(path);
    EXPECT_TRUE(file.open());
    return strikeRateTally(report, file);
}

} // namespace

TEST(StrikeRateReports, KeysFindTheirRows)
{
    // Report 1: notation group then # number; # numbers 0 and 7 are nowhere, notations 0 and 4 "None".
    const struct {
        int notation, hash, row;
    } report1[] = {{1, 1, 1}, {1, 6, 6}, {2, 1, 7}, {3, 6, 18}, {0, 1, 19}, {4, 6, 24}, {-1, 3, 21}, {1, 0, 0}, {2, 7, 0}};
    for (const auto& c : report1)
        EXPECT_EQ(notationHashRow(c.notation, c.hash), c.row) << c.notation << " " << c.hash;

    // Reports 2 to 5: 1 to n; seeds 0, -1 and 7 are nowhere; rating 10 is the last row.
    const struct {
        int value, rows, row;
    } whole[] = {{1, 6, 1}, {6, 6, 6}, {7, 6, 0}, {0, 6, 0}, {-1, 6, 0}, {10, 10, 10}, {11, 10, 0}};
    for (const auto& c : whole)
        EXPECT_EQ(wholeKeyRow(c.value, c.rows), c.row) << c.value;

    // Report 8: 10, 11 and 24 go to ">10"; 0 and below nowhere.
    const struct {
        int tab, row;
    } tabs[] = {{1, 1}, {9, 9}, {10, 10}, {11, 10}, {24, 10}, {0, 0}, {-3, 0}};
    for (const auto& c : tabs)
        EXPECT_EQ(tabNumberRow(c.tab), c.row) << c.tab;
}

TEST(StrikeRateReports, BandsAreContiguous)
{
    const struct {
        int report;
        std::int64_t raw; // ten-thousandths
        int row;
    } bands[] = {
        {6, 9999, 0},   {6, 0, 0},       {6, -10000, 0},  {6, 10000, 1},  {6, 30000, 1},  {6, 30001, 2},
        {6, 30010, 2},  {6, 60000, 2},   {6, 60005, 3},   {6, 150000, 5}, {6, 150001, 6}, {6, 150011, 6},
        {6, 900000, 6}, {7, 0, 0},       {7, -5, 0},      {7, 9, 0},      {7, 10, 1},     {7, 10000, 1},
        {7, 10001, 2},  {7, 10010, 2},   {7, 50000, 5},   {7, 50001, 6},  {7, 50011, 6},  {7, 400000, 6},
    };
    for (const auto& c : bands)
        EXPECT_EQ(bandRow(c.report, Currency::fromRaw(c.raw)), c.row) << c.report << " " << c.raw;
}

TEST(StrikeRateReports, RowLabels)
{
    const auto labels = [](int report) {
        QStringList list;
        for (int row = 1; row <= strikeRateReport(report).rows; ++row)
            list << strikeRateRowLabel(report, row);
        return list.join(u'|');
    };
    EXPECT_EQ(labels(2), QStringLiteral("#1|#2|#3|#4|#5|#6"));
    EXPECT_EQ(labels(3), QStringLiteral("T1|T2|T3|T4|T5|T6"));
    EXPECT_EQ(labels(4), QStringLiteral("R1|R2|R3|R4|R5|R6|R7|R8|R9|R10"));
    EXPECT_EQ(labels(5), QStringLiteral("S1|S2|S3|S4|S5|S6"));
    EXPECT_EQ(labels(6), QStringLiteral("1-3|3-6|6-9|9-12|12-15|>15"));
    EXPECT_EQ(labels(7), QStringLiteral("0-1|1-2|2-3|3-4|4-5|>5"));
    EXPECT_EQ(labels(8), QStringLiteral("1|2|3|4|5|6|7|8|9|>10"));
    EXPECT_EQ(strikeRateReport(1).rows, 24);
    EXPECT_EQ(strikeRateRowLabel(1, 1), QStringLiteral(" W/P"));
    EXPECT_EQ(strikeRateRowLabel(1, 12), QStringLiteral("  F"));
    EXPECT_EQ(strikeRateRowLabel(1, 13), QStringLiteral("W/P+F"));
    EXPECT_EQ(strikeRateRowLabel(1, 24), QStringLiteral(" None"));
    EXPECT_EQ(report1HashLabel(24), QStringLiteral("#6"));
    EXPECT_EQ(report1HashLabel(7), QStringLiteral("#1"));
}

TEST(StrikeRateReports, AResultIsPlacedByItsOwnReportsKeyAlone)
{
    ResultRecord r = fixtures::result(12, 1);
    r.HashNumber = 7; // no row in reports 1 and 2
    r.Notation = 2;
    r.TimeGraphPos = 3;
    r.Rating = 10;
    r.Seed = 0; // unseeded: no row in report 5
    r.LastTwoFinish = cy(15.0001);
    r.FinishCalc = cy(0);
    const int expected[] = {0, 0, 3, 10, 0, 6, 0, 10};
    for (int report = 1; report <= kStrikeRateReportCount; ++report)
        EXPECT_EQ(rowOf(report, r), expected[report - 1]) << report;

    r.HashNumber = 4;
    r.Seed = 6;
    r.FinishCalc = cy(5);
    EXPECT_EQ(rowOf(1, r), 10);
    EXPECT_EQ(rowOf(2, r), 4);
    EXPECT_EQ(rowOf(5, r), 6);
    EXPECT_EQ(rowOf(7, r), 5);
}

TEST(StrikeRateReports, CountingTakesRacesOfSevenOrMoreStartersWithAKeyRow)
{
    const auto runner = [](int seed, int place, double price, int starters = 8) {
        ResultRecord r = fixtures::result(1, place);
        r.Seed = static_cast<std::int16_t>(seed);
        r.StartingPrice = cy(price);
        r.Starters = static_cast<std::int16_t>(starters);
        return r;
    };
    const Tally tally = counted(5, {
        runner(1, 1, 6.00),     // a winner: 6.00 to the win dividends, 2.0 to the place dividends
        runner(1, 2, 3.60),     // a second: its estimate 1.2 stays
        runner(1, 3, 3.50),     // a third: 1.1667 is below 1.2 and becomes 1.3
        runner(1, 3, 0),        // a third without a price adds nothing to the place dividends
        runner(1, 0, 9.00),     // places 0 and 4 are others
        runner(1, 4, 9.00),
        runner(1, 1, 5.00, 7),  // 7 starters count
        runner(1, 1, 5.00, 6),  // 6 do not
        runner(0, 1, 5.00),     // seeds 0, -1 and 7 have no row
        runner(-1, 1, 5.00),
        runner(7, 1, 5.00),
        runner(6, 2, 2.10),     // estimate 0.7 becomes 1.3
    });
    ASSERT_EQ(tally.size(), 6u);
    const TallyRow& s1 = tallyRow(tally, 1);
    EXPECT_EQ(s1.SeedKey, QStringLiteral("S1    "));
    EXPECT_EQ(s1.Firsts, Currency::fromInt(2));
    EXPECT_EQ(s1.Seconds, Currency::fromInt(1));
    EXPECT_EQ(s1.Thirds, Currency::fromInt(2));
    EXPECT_EQ(s1.Others, Currency::fromInt(2));
    EXPECT_EQ(s1.WinDividends, cy(11.00));
    EXPECT_EQ(s1.PlaceDividends, cy(2.0 + 1.2 + 1.3 + 1.6667));
    const TallyRow& s6 = tallyRow(tally, 6);
    EXPECT_EQ(s6.total(), Currency::fromInt(1));
    EXPECT_EQ(s6.PlaceDividends, cy(1.3));
    for (int row = 2; row <= 5; ++row)
        EXPECT_EQ(tallyRow(tally, row).total(), Currency()) << row;
}

TEST(StrikeRateReports, RowsKeepTheirLabelsInTheReportsOwnField)
{
    const Tally first = emptyStrikeRateTally(1);
    ASSERT_EQ(first.size(), 24u);
    EXPECT_EQ(tallyRow(first, 1).NotationKey, QStringLiteral(" W/P  "));
    EXPECT_EQ(tallyRow(first, 7).NotationKey, QStringLiteral("  F   "));
    EXPECT_EQ(tallyRow(first, 24).NotationKey, QStringLiteral(" None "));
    EXPECT_EQ(tallyRow(first, 24).HashKey, QStringLiteral("#6    "));
    EXPECT_EQ(tallyRow(emptyStrikeRateTally(6), 6).LastTwoKey, QStringLiteral(">15     "));
    EXPECT_EQ(tallyRow(emptyStrikeRateTally(7), 1).FinishCalcKey, QStringLiteral("0-1     "));
    const Tally tabs = emptyStrikeRateTally(8);
    const TallyRow& tab10 = tallyRow(tabs, 10);
    EXPECT_EQ(tab10.TabKey, QStringLiteral(">10     "));
    EXPECT_EQ(tab10.NotationKey.trimmed(), QString());
    EXPECT_EQ(tallyRow(emptyStrikeRateTally(4), 10).RatingKey, QStringLiteral("R10   "));

    // A file that is missing counts nothing: every row is there, empty.
    ResultsFile missing(QStringLiteral("/nonexistent/TRACK.TXD"));
    EXPECT_FALSE(missing.open());
    const Tally none = strikeRateTally(8, missing);
    ASSERT_EQ(none.size(), 10u);
    EXPECT_EQ(tallyRow(none, 10).total(), Currency());
}

TEST(StrikeRateReports, Top6StrikeRateSumsRoundedWinFractions)
{
    const auto line = [](std::initializer_list<std::pair<int, int>> rows) {
        Tally tally(rows.size());
        std::size_t i = 0;
        for (const auto& [firsts, count] : rows) {
            tally[i].Firsts = Currency::fromInt(firsts);
            tally[i++].Others = Currency::fromInt(count - firsts);
        }
        return top6StrikeRateLine(top6StrikeRate(tally));
    };
    const QString text = QStringLiteral(" The strike rate for the winner being in the top 6 is %1 %.");
    EXPECT_EQ(line({{3, 10}, {2, 10}, {1, 10}, {1, 10}, {0, 10}, {0, 10}}), text.arg(70));
    EXPECT_EQ(line({{1, 3}, {2, 3}, {0, 0}}), text.arg(100));
    EXPECT_EQ(line({{1, 200}}), text.arg(0));
    EXPECT_EQ(line({{0, 0}, {0, 0}}), text.arg(0));

    // Exact binary halves go to the even digit: 1/32 = .03125 and 3/32 = .09375.
    EXPECT_EQ(roundedWinFraction(Currency::fromInt(1), Currency::fromInt(32)), Currency::fromRaw(312));
    EXPECT_EQ(roundedWinFraction(Currency::fromInt(3), Currency::fromInt(32)), Currency::fromRaw(938));
}

TEST(StrikeRateReports, RowCellsFollowTheDashRules)
{
    const struct {
        double f, s, t, o, win, place;
        const char* cells;
    } rows[] = {
        // Nothing counted: "-" in all nine cells.
        {0, 0, 0, 0, 0, 0, "-|-|-|-|-|-|-|-|-"},
        // Only others: their count under Other and Total, "-" elsewhere.
        {0, 0, 0, 5, 0, 0, "-|-|-|5|5|-|-|-|-"},
        // One winner at 6.00 and two others: 33%, 33%, $6 and its place estimate 2.0.
        {1, 0, 0, 2, 6, 2, "1|-|-|2|3|33%|33%|$6|$2"},
        // A winner at 4.50 and a second at 2.40 (place estimates 1.5 and 1.3).
        {1, 1, 0, 0, 4.5, 2.8, "1|1|-|-|2|50%|100%|$4.5|$1.4"},
        // Win dividends of 7.10 over three winners; an average place return below 1.
        {3, 0, 0, 0, 7.1, 2.7, "3|-|-|-|3|100%|100%|$2.36|$1.1"},
        // 29 winners in 100 results, 57 in 100, 1 in 150.
        {29, 0, 0, 71, 100, 29 * 1.3, "29|-|-|71|100|29%|29%|$3.44|$1.3"},
        {57, 0, 0, 43, 57, 57 * 1.3, "57|-|-|43|100|57%|57%|$1|$1.3"},
        {1, 0, 0, 149, 2, 1.3, "1|-|-|149|150|0%|0%|$2|$1.3"},
        // Placings without a winner: no Win% and no AveWin $; a negative win sum shows "-".
        {0, 2, 1, 0, 0, 3.9, "-|2|1|-|3|-|100%|-|$1.3"},
        {1, 0, 0, 0, -2, 0, "1|-|-|-|1|100%|100%|-|-"},
    };
    for (const auto& r : rows) {
        TallyRow row;
        row.Firsts = cy(r.f);
        row.Seconds = cy(r.s);
        row.Thirds = cy(r.t);
        row.Others = cy(r.o);
        row.WinDividends = cy(r.win);
        row.PlaceDividends = cy(r.place);
        QStringList cells;
        for (const QString& cell : tallyCells(row))
            cells << cell;
        EXPECT_EQ(cells.join(u'|'), QString::fromLatin1(r.cells)) << r.cells;
    }
}

TEST(StrikeRateReports, PricesAtTheLimitsOfAGarbledFileHoldTheSumsThere)
{
    ResultRecord huge = fixtures::result(1, 1);
    huge.Seed = 1;
    huge.StartingPrice = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    ResultRecord low = huge;
    low.StartingPrice = Currency::fromRaw(std::numeric_limits<std::int64_t>::min());
    const Tally tally = counted(5, {huge, huge, huge, huge, low, low, low});
    const TallyRow& s1 = tallyRow(tally, 1);
    EXPECT_EQ(s1.Firsts, Currency::fromInt(7));
    EXPECT_EQ(s1.WinDividends.raw(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(s1.PlaceDividends.raw(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(tallyCells(s1)[7], QStringLiteral("-"));
}
