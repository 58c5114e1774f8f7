// The views of the time-graph tables: ordering by the last runs, the data view's sorts, averages,
// colours and scratched list, the time graph's chart data with its compress switch, and the run graph.
#include "platform/RecorderSurface.h"
#include "race/RaceCodes.h"
#include "timegraphs/DataView.h"
#include "timegraphs/LeadingNumber.h"
#include "timegraphs/RunGraph.h"
#include "timegraphs/TimeGraphChart.h"
#include "timegraphs/TimeGraphOrder.h"

#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// Makes the expected averages comparable at Currency's four decimals.
Currency cy(double v) { return Currency::fromDouble(v); }

// Rows of timerows: TAB text and the five run figures (oldest first), the average and the label cells.
struct RunRow {
    QString tab;
    // Element 0 goes to column 2 and element 4, the last run, to column 6. A 0 stands for a start
    // without a figure.
    std::array<double, 5> runs;
    double average = 0;
    QString place = QStringLiteral("2");
    QString distance = QStringLiteral("1200");
};

TimeGraphTables rowsTable(const std::vector<RunRow>& rows)
{
    TimeGraphTables t;
    t.rowCount = static_cast<int>(rows.size());
    for (int r = 1; r <= t.rowCount; ++r) {
        const RunRow& row = rows[static_cast<std::size_t>(r - 1)];
        t.row(r, 1) = row.tab;
        for (int c = 2; c <= 6; ++c)
            t.row(r, c) = numberTextOf(row.runs[static_cast<std::size_t>(c - 2)]);
        t.row(r, 7) = numberTextOf(row.average);
        t.row(r, 8) = row.place;
        t.row(r, 9) = row.distance;
        // The summary gets just its TAB, enough to show whether a sort of the run rows has
        // disturbed it.
        t.sum(r, 1) = row.tab;
        // Kept as a total over the rows, as the tables built from a race hold it.
        t.average += row.average;
    }
    return t;
}

// Reads the TABs of one table at a time, because the run rows and the summary are sorted
// independently.
QStringList tabOrder(const TimeGraphTables& t, bool summary = false)
{
    QStringList tabs;
    for (int r = 1; r <= t.rowCount; ++r)
        tabs << (summary ? t.sum(r, 1) : t.row(r, 1));
    return tabs;
}

// Summary rows: TAB, time, place_lengths, distance, money.
TimeGraphTables summaryTable(const std::vector<std::array<const char*, 5>>& rows)
{
    TimeGraphTables t;
    t.rowCount = static_cast<int>(rows.size());
    for (int r = 1; r <= t.rowCount; ++r) {
        const auto& row = rows[static_cast<std::size_t>(r - 1)];
        t.sum(r, 1) = QString::fromLatin1(row[0]);
        t.sum(r, 2) = QString::fromLatin1(row[1]);
        t.sum(r, 3) = QString::fromLatin1(row[2]);
        t.sum(r, 4) = QString::fromLatin1(row[3]);
        // The same in each row, so that these cells cannot influence a sort or an average under
        // test.
        t.sum(r, 6) = QStringLiteral("2");
        t.sum(r, 7) = QStringLiteral("4");
        t.sum(r, 8) = QStringLiteral("55.5");
        t.sum(r, 10) = QString::fromLatin1(row[4]);
        t.sum(r, 11) = QStringLiteral("HORSE ") + t.sum(r, 1);
    }
    return t;
}

} // namespace

TEST(SortByLastRuns, OrdersBySumOfTheChosenRunsFastestFirst)
{
    const TimeGraphTables base = rowsTable({
        {"1", {0, 0, 0, 0, 16.2}, 16.2},
        {"2_S", {0, 0, 0, 0, 17.0}, 15.0},
        {"3", {0, 0, 15.0, 15.0, 15.0}, 15.0},
        {"4", {0, 0, 0, 16.5, 16.8}, 16.65},
        {"5", {17.1, 0, 0, 0, 15.9}, 17.4},
    });
    // The sum favours runners with more starts. Over five runs TAB 5 gains its oldest figure, 17.1
    // + 15.9 = 33, and moves from last to third behind 33.3. A choice of 6 does not mean six runs
    // but column 7; there TABs 2 and 3 are equal at 15 and keep the order they had.
    const struct { int runs; const char* order; } cases[] = {
        {1, "2_S 4 1 5 3"},   // last run only; the scratched row is ordered like any other
        {3, "3 4 2_S 1 5"},   // 45 ahead of 33.3: a sum, not an average
        {5, "3 4 5 2_S 1"},
        {6, "5 4 1 2_S 3"},   // the average alone
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, since the sort works in place and ties depend on the order
        // it starts from.
        TimeGraphTables t = base;
        sortByLastRuns(t, c.runs);
        EXPECT_EQ(tabOrder(t).join(u' '), QString::fromLatin1(c.order)) << c.runs;
        EXPECT_EQ(tabOrder(t, true), tabOrder(base, true)) << "the summary keeps its order";
    }

    // Sums equal at four decimals are ties and keep their order.
    TimeGraphTables ties = rowsTable({{"1", {0, 0, 0, 8.00001, 8.0}, 0}, {"2", {0, 0, 0, 8.0, 8.00004}, 0}});
    // The sums are 16.00001 and 16.00004. Compared in full, runner 2 would come first; at four
    // decimals both are 16.
    sortByLastRuns(ties, 2);
    EXPECT_EQ(tabOrder(ties), QStringList({"1", "2"}));
    TimeGraphTables empty;
    sortByLastRuns(empty, 1);
    EXPECT_EQ(empty.rowCount, 0);
}

TEST(DataViewSorts, EachOrderStartsFromTheLastOne)
{
    TimeGraphTables t = summaryTable({{"1", "16.1", "3_1", "1200", "500"},
                                      {"2", "16.9", "1.5_2", "1000", "900"},
                                      {"3", "16.5", "2_4", "1400", "500"},
                                      {"4", "16.5", "", "1400", "x"}});
    // Lowest place first; an empty text reads as 0 and so leads.
    sortByPlaceLengths(t);
    EXPECT_EQ(tabOrder(t, true), QStringList({"4", "2", "3", "1"}));
    // Longest first. TABs 4 and 3 are both at 1400 and stay in the order the place sort left them.
    sortByDistance(t);
    EXPECT_EQ(tabOrder(t, true), QStringList({"4", "3", "1", "2"}));
    // Highest money first, with "x" read as 0 and therefore last.
    sortByMoney(t);
    EXPECT_EQ(leadingNumber(t.sum(1, 10)), 900);
    EXPECT_EQ(t.sum(4, 10), "x");
}

TEST(DataView, AveragesColoursAndScratchedList)
{
    // The three starters average (16.5 + 17 + 16.75) / 3 = 16.75; with the scratched rows' 20s it
    // would be 18.05. TAB 4 sits exactly on the average in time, place, lengths and money, which
    // tests the border of the colours.
    TimeGraphTables t = summaryTable({{"3_S", "20", "1_0", "1200", "9000"},
                                      {"1", "16.5", "1.5_2.25", "1200", "500"},
                                      {"2", "17", "2.5_1.75", "1100", "1500"},
                                      {"7_s", "20", "1_0", "1200", "9000"},
                                      {"4", "16.75", "2_2", "1300", "1000"}});
    const ViewAverages av = averagedata(t);
    EXPECT_EQ(av.time, cy(16.75));
    EXPECT_EQ(av.place, cy(2));
    EXPECT_EQ(av.lengths, cy(2));
    EXPECT_EQ(av.money, cy(1000));
    EXPECT_EQ(dataViewScratchedCaption(t), "Scratched: 3.,7.");

    // Indexed by TAB minus 1: four entries cover TABs 1, 2 and 4, the runners drawn.
    std::vector<EntryRecord> entries(4);
    entries[0].WeightThisRace = cy(54.5);
    RecorderSurface s(9405, 5535, false, SurfaceFont::pictureBoxDefault(), Qt::blue, QColor(0, 128, 0));
    drawdataview(s, t, entries);
    const QStringList lines = s.lines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("TABTime/av Pl_LL.av"))) << lines[0].toStdString();
    const QColor yellow = paletteColor(PaletteIndex::kYellow);
    const QColor white = paletteColor(PaletteIndex::kWhite);
    // A text that was not drawn is reported and gives an invalid colour, so the comparison fails
    // instead of following a null pointer. The leading blanks are part of the text and must match.
    auto colourOf = [&](const QString& text) {
        const DrawItem* item = s.find(text);
        EXPECT_TRUE(item) << text.toStdString();
        return item ? item->color : QColor();
    };
    EXPECT_EQ(colourOf(" 17"), yellow) << "above the time average";
    EXPECT_EQ(colourOf(" 16.75"), white) << "equal to it";
    // For places and lengths a lower figure is the better one, so yellow here means below the
    // average.
    EXPECT_EQ(colourOf(" 1.5_"), yellow);
    EXPECT_EQ(colourOf("2.25"), white);
    EXPECT_EQ(colourOf("1.75"), yellow);
    EXPECT_EQ(colourOf(" 2_"), white);
    EXPECT_EQ(colourOf(" 1500"), yellow);
    EXPECT_EQ(colourOf(" 1000"), white);
    EXPECT_TRUE(s.find(QStringLiteral(" 54.5"))) << "the weight this race comes from the field";
    EXPECT_TRUE(s.find(QStringLiteral("St")) && s.find(QStringLiteral("St"))->column == 37);
    // Runner 1's line: each item at its column; the lengths follow the place directly (column 0).
    QStringList placed;
    for (const DrawItem* item : s.log().textItems())
        if (item->lineIndex == 1)
            placed << QString::number(item->column) + u':' + item->text;
    EXPECT_EQ(placed, QStringList({"0: 1", "6: 16.5", "14: 1.5_", "0:2.25", "25: 1200", "31: 55.5", "37: 2", "41: 54.5",
                                   "47: 4", "51: 500", "60: HORSE 1"}));
    for (const DrawItem* item : s.log().textItems())
        EXPECT_TRUE(item->font.bold);

    // Every row scratched: averages 0, the heading alone, every runner named.
    TimeGraphTables all = summaryTable({{"4_S", "16", "1_1", "1000", "10"}, {"11_S", "16", "1_1", "1000", "10"}});
    // With no starter to divide by, the averages are 0.
    EXPECT_EQ(averagedata(all).time, Currency());
    RecorderSurface s2(9405, 5535, false, SurfaceFont::pictureBoxDefault(), Qt::blue, QColor(0, 128, 0));
    // No entries are needed, because no row is drawn.
    drawdataview(s2, all, {});
    EXPECT_EQ(s2.lines().size(), 1);
    EXPECT_EQ(dataViewScratchedCaption(all), "Scratched: 4.,11.");
    EXPECT_EQ(dataViewScratchedCaption(TimeGraphTables()), "Scratched: ");
}

TEST(TimeGraphChart, BarsLineLabelsAndTheCompressCycle)
{
    std::vector<RunRow> rows;
    // Higher TABs are faster: TAB 16 runs 16, 17.6 and 16.1 in its last three starts. TAB 2 gets
    // 14.5 - 14.5 = 0, a last start without a figure.
    for (int tab = 1; tab <= 16; ++tab)
        rows.push_back({QString::number(tab), {0, 15.0, 16.0, 16.0 + tab * 0.1, 14.5 + (tab == 2 ? -14.5 : tab * 0.1)},
                        16.0, QStringLiteral("2.333"), QStringLiteral("1233.3")});
    rows[6].tab = QStringLiteral("7_S");
    RaceState race;
    race.metric = true;
    race.horsecount = 16;
    race.timegraph = rowsTable(rows);
    // The rows' own total of 256 would hide a mistake, since 256 / 16 and 240 / 15 are both 16.
    // With 286 the result is 18 only if the scratched runner leaves both the total and the count.
    race.timegraph.average = 286.0; // less the scratched runner's 16, over the 15 others: 18
    TimeGraphState graph;
    graph.compressgraph = true;
    graph.graphruns = 3;

    // Each call draws from the compress state it finds and flips it for the next one: true gives
    // the top ten, false all runners. The calls in this test therefore depend on their order, and
    // the switch caption names the view that comes next.
    TimeGraphChart c = allgraph(race, graph);
    ASSERT_EQ(c.categories.size(), 10);
    // The label is the TAB, the place to two decimals and, on a second line, the distance in whole
    // units.
    EXPECT_EQ(c.categories.front(), "16_2.33\n1233") << "the fastest over three runs first";
    EXPECT_EQ(c.switchCaption.value_or(QString()), "&Include last 5");
    EXPECT_FALSE(graph.compressgraph);
    // bars is indexed by series, oldest run first, and then by runner. The second series stays 0
    // although those runs have figures of 15, because three runs were chosen.
    EXPECT_EQ(c.bars[0], std::vector<double>(10, 0.0));
    EXPECT_EQ(c.bars[1], std::vector<double>(10, 0.0)) << "only the last three series carry bars";
    // Bars are measured from a baseline of 14.8 in metric races: 16 - 14.8 = 1.2, and for the last
    // run 16.1 - 14.8 = 1.3. The average line is lowered in the same way, 18 - 14.8 = 3.2.
    EXPECT_NEAR(c.bars[2][0], 1.2, 1e-9);
    EXPECT_NEAR(c.bars[4][0], 1.3, 1e-9);
    ASSERT_TRUE(c.average);
    EXPECT_NEAR(*c.average, 3.2, 1e-9);
    EXPECT_EQ(c.scratchedCaption, "Scratched: 7.");

    // The one-run view of runner 2, whose last run has no figure: a label, no bar; the full view.
    graph.graphruns = 1;
    c = allgraph(race, graph);
    EXPECT_TRUE(c.allRunners);
    EXPECT_EQ(c.categories.size(), 15);
    EXPECT_EQ(c.categories.back(), "2") << "no last run: slowest, but labelled";
    // A missing figure gives a bar of 0, not 0 - 14.8, which would hang far below the axis.
    EXPECT_EQ(c.bars[4].back(), 0.0);
    EXPECT_EQ(c.switchCaption.value_or(QString()), "&Back to, top 10");
    EXPECT_TRUE(graph.compressgraph);

    // A run below the baseline stands below the axis (the top ten first, then all runners).
    for (int r = 1; r <= race.timegraph.rowCount; ++r)
        if (race.timegraph.row(r, 1) == QStringLiteral("1"))
            race.timegraph.row(r, 6) = QStringLiteral("14.5");
    // This call is needed to turn the compress state round; TAB 1 is too slow for the top ten and
    // appears in the next view.
    c = allgraph(race, graph);
    EXPECT_EQ(c.categories.size(), 10);
    c = allgraph(race, graph);
    ASSERT_TRUE(c.allRunners);
    // 14.5 - 14.8 = -0.3. The one-run view labels a runner by its TAB alone, which is why the
    // search for "1" finds it.
    EXPECT_NEAR(c.bars[4][c.categories.indexOf(QStringLiteral("1"))], -0.3, 1e-9);

    // Average: ordered by column 7, then drawn with five runs from the compress state it finds.
    graph.graphruns = 6;
    c = allgraph(race, graph);
    // The choice of 6 serves for the ordering and is then replaced by 5, so a later call would
    // sort by the sum of five runs.
    EXPECT_EQ(graph.graphruns, 5);
    EXPECT_EQ(c.categories.size(), 10);
    // Now the second series is drawn as well: 15 - 14.8 = 0.2.
    EXPECT_NEAR(c.bars[1][0], 0.2, 1e-9) << "all five series carry bars";
}

TEST(TimeGraphChart, TenOrFewerAndNoRunnerLeft)
{
    RaceState race;
    race.metric = false;
    race.horsecount = 8;
    race.timegraph = rowsTable({{"1_S", {0, 0, 0, 0, 17}, 17}, {"2_S", {0, 0, 0, 0, 17}, 17}});
    TimeGraphState graph;
    graph.compressgraph = true;
    graph.graphruns = 5;
    // With ten runners or fewer there is nothing to compress: the switch stays off, and allgraph
    // gives no caption and leaves the compress state as it was.
    EXPECT_FALSE(runButtonEnablesSwitch(race));
    const TimeGraphChart c = allgraph(race, graph);
    EXPECT_TRUE(c.categories.isEmpty());
    EXPECT_FALSE(c.average) << "no runner: no average line, no division by zero";
    EXPECT_FALSE(c.switchCaption);
    EXPECT_TRUE(graph.compressgraph);
    EXPECT_EQ(c.scratchedCaption, "Scratched: 1.2.");
    // horsecount decides here, not the table, which still holds its two scratched rows.
    race.horsecount = 11;
    EXPECT_TRUE(runButtonEnablesSwitch(race));

    // The average line is the field's total over the runners drawn, less the baseline, not rounded first.
    race.timegraph = rowsTable({{"1", {0, 0, 0, 0, 17}, 17}, {"2", {0, 0, 0, 0, 17}, 16}, {"3", {0, 0, 0, 0, 17}, 17}});
    const TimeGraphChart three = allgraph(race, graph);
    ASSERT_TRUE(three.average);
    // The total is 17 + 16 + 17 = 50, and the imperial baseline is 16.18. Rounding 50 / 3 to four
    // decimals first would miss this comparison.
    EXPECT_DOUBLE_EQ(*three.average, 50.0 / 3 - 16.18);
}

TEST(RunGraph, TitleBarsTextAndPlace)
{
    EntryRecord e;
    // The texts are padded to fixed widths as a record holds them, so title and drawing have to
    // trim.
    e.DisplayName = QStringLiteral("SILVER ARROW .(3)             ");
    e.StartsValue = 1;
    e.RunTime4 = cy(16.5);
    e.RunTime5 = cy(14);
    e.PlaceLengthsText = QStringLiteral("2.4_3.1   ");
    e.MoneyText = QStringLiteral("4166      ");
    e.AverageWeightText = QStringLiteral("55.5  ");
    e.WeightThisRace = cy(54.5);
    e.DistanceAverage = 1150;
    e.RatingTotal = cy(7.25);
    EXPECT_EQ(runGraphTitle(e), "SILVER ARROW .(3):1 start");
    e.StartsValue = 12;
    EXPECT_EQ(runGraphTitle(e), "SILVER ARROW .(3):12 starts");

    // The arguments 33 and 2 are the total and the number of runners behind "Ave". The baseline is
    // 14: 33 / 2 - 14 = 2.5, and run 4 gives 16.5 - 14 = 2.5. Runs without a figure stay 0 and do
    // not go to -14.
    RunGraphBars b = runGraphBars(e, 33.0, 2);
    EXPECT_EQ(b.values, (std::array<double, 6>{0, 0, 0, 2.5, 0, 2.5}));
    EXPECT_EQ(b.labels[4], "5") << "a figure of exactly 14 still gets its label";
    EXPECT_EQ(b.labels[5], "Ave");
    EXPECT_EQ(runGraphBars(e, 33.0, 0).values[5], 0.0) << "no runner timed: Ave is 0";

    RecorderSurface s(3855, 1575, false, SurfaceFont{QStringLiteral("MS Sans Serif"), 8.25, true}, Qt::black, QColor(255, 255, 192));
    drawRunGraphText(s, e);
    // The place text is split at "_" into the first two lines. Label and value are separate items
    // joined by lines(), so the last line is "out of 10" followed by 7.25.
    EXPECT_EQ(s.lines(), QStringList({"Place_average2.4", "Lengths lost average3.1", "$Won divided by (Win+Place)$4166",
                                      "Average weight carried55.5", "Weight carried this race54.5",
                                      "Average distance1150", "Tarvex's rating out of 107.25"}));
    const DrawItem* rating = s.find(QStringLiteral("7.25"));
    ASSERT_TRUE(rating);
    EXPECT_EQ(rating->column, 32);
    EXPECT_EQ(rating->color, paletteColor(PaletteIndex::kRed));
    EXPECT_TRUE(rating->font.bold);
    EXPECT_EQ(rating->font.size, 10);
    EXPECT_EQ(s.find(QStringLiteral("Average distance"))->color, paletteColor(PaletteIndex::kBlue));
    // The rating's size 10 must not remain set on the surface after drawing.
    EXPECT_EQ(s.font().size, 8);

    // A place text without "_" (a race entered by hand leaves it blank) does not fail.
    e.PlaceLengthsText = QStringLiteral("1");
    // Drawn on the surface used before: the first line is the new one, so the drawing replaces the
    // old text. Without a "_" the whole text is taken as the place.
    drawRunGraphText(s, e);
    EXPECT_EQ(s.lines().front(), "Place_average1");

    // The panel changes position between 12 and 13; 0 has no position and gives -1.
    EXPECT_EQ(runGraphPanelLeft(12), 2520);
    EXPECT_EQ(runGraphPanelLeft(13), 550);
    EXPECT_EQ(runGraphPanelLeft(0), -1);
}
