// The time-table sorts and the scratch-mark procedures, on small tables.
#include "race/RaceCodes.h"
#include "race/TimeGraphSorts.h"

#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// A summary whose rows carry a key cell and a label in column 11 that follows each row.
TimeGraphTables summaryOf(int keyColumn, const QStringList& keys)
{
    TimeGraphTables t;
    t.rowCount = static_cast<int>(keys.size());
    for (int r = 1; r <= t.rowCount; ++r) {
        t.sum(r, keyColumn) = keys[r - 1];
        t.sum(r, 11) = QString(QChar(u'a' + (r - 1)));
        t.row(r, 1) = QString::number(t.rowCount - r); // timerows in its own order
        t.row(r, 9) = t.sum(r, 11);
    }
    return t;
}

QString labels(const TimeGraphTables& t, bool rowsTable = false)
{
    QString out;
    for (int r = 1; r <= t.rowCount; ++r)
        out += rowsTable ? t.row(r, 9) : t.sum(r, 11);
    return out;
}

} // namespace

TEST(TimeGraphSorts, OrderRowsByTheirKeyCellsAndMoveOneTableOnly)
{
    const struct {
        const char* what;
        void (*sort)(TimeGraphTables&);
        int column;
        QStringList keys;
        const char* order; // the labels of the rows after the sort
    } cases[] = {
        {"TAB order, marked cell by its number", sortDataToTABNos, 1, {"5", "12_S", "3", "9"}, "cadb"},
        {"TAB ties follow the exchanges", sortDataToTABNos, 1, {"3", "5", "3", "3"}, "adcb"},
        {"empty cell sorts as 0", sortDataToTABNos, 1, {"2", "", "1"}, "bca"},
        {"time, largest first", sortByTime, 2, {"16.1", "16.9", "16.5"}, "bca"},
        {"time ties follow the exchanges", sortByTime, 2, {"16.1", "16.1", "16.1", "16.9"}, "dacb"},
        {"two equal rows stay", sortByTime, 2, {"16.1", "16.1x"}, "ab"},
        {"one row", sortByTime, 2, {"1"}, "a"},
    };
    for (const auto& c : cases) {
        TimeGraphTables t = summaryOf(c.column, c.keys);
        const auto rowsBefore = t.rows;
        c.sort(t);
        EXPECT_EQ(labels(t), QString::fromLatin1(c.order)) << c.what;
        EXPECT_EQ(t.rows, rowsBefore) << c.what << ": timerows must not move";
    }
    // The first case's cells travel with their rows.
    TimeGraphTables t = summaryOf(1, {"5", "12_S", "3", "9"});
    sortDataToTABNos(t);
    EXPECT_EQ(t.sum(4, 1), QStringLiteral("12_S"));
    EXPECT_EQ(t.sum(4, 11), QStringLiteral("b"));

    // The rows sort moves timerows alone.
    t = summaryOf(1, {"1", "2", "3"});
    const auto summaryBefore = t.summary;
    sortRowsToTABNos(t);
    EXPECT_EQ(labels(t, true), QStringLiteral("cba"));
    EXPECT_EQ(t.summary, summaryBefore);

    // No rows in use: nothing moves, even with cells beyond them.
    t = summaryOf(1, {"9", "1"});
    t.rowCount = 0;
    sortDataToTABNos(t);
    EXPECT_EQ(t.sum(1, 1), QStringLiteral("9"));
}

TEST(TimeGraphSorts, CheckScratchingsSortsAndFindsMarksInEitherCase)
{
    RaceState s;
    s.timegraph = summaryOf(1, {"9", "7_s", "2"});
    checkScratchings(s);
    EXPECT_TRUE(s.scratchedrows);
    EXPECT_EQ(labels(s.timegraph), QStringLiteral("cba"));

    s.timegraph = summaryOf(1, {"9", "2"});
    s.scratchedrows = true;
    checkScratchings(s);
    EXPECT_FALSE(s.scratchedrows);
    EXPECT_EQ(labels(s.timegraph), QStringLiteral("ba"));

    s.timegraph = summaryOf(1, {"4_S"});
    checkScratchings(s);
    EXPECT_TRUE(s.scratchedrows);
    s.timegraph.rowCount = 0;
    checkScratchings(s);
    EXPECT_FALSE(s.scratchedrows);
}

TEST(TimeGraphSorts, MarkScratchedFollowsEachRunnersTabNumber)
{
    // Runners 1..6: 2 scratched, 3 a first starter without a row, 4 was scratched (7_s-like mark left
    // over), 5 a first starter with a row, 6 scratched already marked in lower case.
    RaceState s;
    s.entries.resize(6);
    const std::int16_t status[] = {0, 12, 13, 9, 13, 12};
    for (int i = 1; i <= 6; ++i) {
        s.entry(i).TabNumber = static_cast<std::int16_t>(i);
        s.entry(i).Status = status[i - 1];
    }
    s.horsecount = 6;
    s.timegraph = summaryOf(1, {"6_s", " 2 ", "4_S junk", "1", "5"});
    const auto rowsBefore = s.timegraph.rows;
    markScratched(s);
    const QString expected[] = {QStringLiteral("1"), QStringLiteral("2_S"), QStringLiteral("4"),
                                QStringLiteral("5_S"), QStringLiteral("6_s")};
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(s.timegraph.sum(r, 1), expected[r - 1]) << r;
    EXPECT_EQ(s.timegraph.rows, rowsBefore);

    // Only the runner slots of the horse form file are looked at, never beyond the field.
    s.timegraph = summaryOf(1, {"1", "2"});
    s.entry(1).Status = 12;
    s.entry(2).Status = 12;
    s.horsecount = 1;
    markScratched(s);
    EXPECT_EQ(s.timegraph.sum(1, 1), QStringLiteral("1_S"));
    EXPECT_EQ(s.timegraph.sum(2, 1), QStringLiteral("2"));
    s.horsecount = 40;
    markScratched(s);
    EXPECT_EQ(s.timegraph.sum(2, 1), QStringLiteral("2_S"));
}
