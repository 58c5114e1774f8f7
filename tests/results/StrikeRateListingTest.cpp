// The fixed strike-rate reports drawn on the report view's picture and printed, through the recorder.
#include "fixtures/DrawnLines.h"
#include "platform/PrintedBanner.h"
#include "platform/RecorderSurface.h"
#include "results/StrikeRateListing.h"
#include "results/StrikeRateReports.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>

using namespace tarvex;

namespace {

Tally emptyLines(int report) { return emptyStrikeRateTally(report); }

// The text pieces of one drawn line, by the column each was placed at.
std::map<int, QString> piecesOfLine(const RecorderSurface& surface, int lineIndex)
{
    return fixtures::piecesOfLine(surface.log(), lineIndex);
}

// Each call makes a fresh picture, so the line indexes of the report drawn on it start at 0. It
// uses the printer's default font; the test that measures text widths builds its own surface with
// the picture box font.
std::unique_ptr<RecorderSurface> picture()
{
    return std::make_unique<RecorderSurface>(9135, 5415, false, SurfaceFont::printerDefault(), Qt::white, Qt::black);
}

} // namespace

TEST(StrikeRateListing, ScreenTableOfReport1HasNoEmptyLineUnderItsHeading)
{
    auto surface = picture();
    drawStrikeRateListing(*surface, 1, emptyLines(1));
    const QStringList lines = surface->lines();
    // Title, empty line and heading take indexes 0 to 2 and the 24 rows follow at once, so row n
    // is at index n + 2: row 19 is at 21.
    ASSERT_EQ(lines.size(), 3 + 24);
    EXPECT_EQ(lines[0], strikeRateReport(1).screenTitle);
    EXPECT_EQ(lines[1], QString());

    const std::map<int, QString> heading = piecesOfLine(*surface, 2);
    const std::map<int, QString> expected{{1, "Note"},   {10, "#No"},   {15, "1st"},      {20, "2nd"},
                                          {25, "3rd"},   {30, "Other"}, {37, "Total"},    {45, "Win%"},
                                          {53, "Place%"}, {62, "AveWin $"}, {72, "AvePlace $"}};
    EXPECT_EQ(heading, expected);
    EXPECT_TRUE(surface->find(QStringLiteral("AvePlace $"))->font.underline);

    // Row 19 (the first "None" row) straight on, every cell "-", the cells at their own columns.
    const std::map<int, QString> row19 = piecesOfLine(*surface, 3 + 18);
    // The last three headings start left of their cells: 53, 62 and 72 against 55, 65 and 75. The
    // other columns share one position.
    const std::map<int, QString> cells{{1, " None "}, {10, "#1"}, {15, "-"}, {20, "-"}, {25, "-"}, {30, "-"},
                                       {37, "-"},     {45, "-"},  {55, "-"}, {65, "-"}, {75, "-"}};
    EXPECT_EQ(row19, cells);
    // The last text drawn belongs to the rows, so this fails if the heading's underline runs on
    // into them.
    EXPECT_FALSE(surface->log().textItems().back()->font.underline);
}

TEST(StrikeRateListing, ScreenTablesOfReports2To8HaveAnEmptyLineAndReport5ItsTop6Line)
{
    // Report 1 stays out of this loop because its rows start one line earlier.
    for (int report = 2; report <= kStrikeRateReportCount; ++report) {
        auto surface = picture();
        drawStrikeRateListing(*surface, report, emptyLines(report));
        const QStringList lines = surface->lines();
        const int rows = strikeRateReport(report).rows;
        // Title, empty line, heading and empty line make four. Report 8 has 4 + 10 = 14 lines;
        // report 5 adds an empty line and its closing line, 4 + 6 + 2 = 12. The assertion ends the
        // test on a wrong count, before the lines are indexed below.
        ASSERT_EQ(lines.size(), 4 + rows + (report == 5 ? 2 : 0)) << report;
        EXPECT_EQ(piecesOfLine(*surface, 2).at(1), strikeRateReport(report).screenHeading);
        EXPECT_EQ(lines[3], QString()) << report;
        EXPECT_EQ(piecesOfLine(*surface, 4).at(1), emptyLines(report)[0].label(strikeRateReport(report).labelCriterion));
    }

    auto surface = picture();
    Tally lines = emptyLines(5);
    lines[0].Firsts = Currency::fromInt(1);
    lines[0].Others = Currency::fromInt(2);
    lines[1].Firsts = Currency::fromInt(2);
    lines[1].Others = Currency::fromInt(1);
    // The win fractions are rounded to four decimals before they are summed: 1/3 gives .3333 and
    // 2/3 gives .6667, together exactly 1.0000. The four rows without results add nothing.
    EXPECT_EQ(drawStrikeRateListing(*surface, 5, lines), Currency::fromInt(1));
    EXPECT_EQ(surface->lines().back(), QStringLiteral(" The strike rate for the winner being in the top 6 is 100 %."));
    EXPECT_EQ(surface->lines()[surface->lines().size() - 2], QString());
}

TEST(StrikeRateListing, OnTheReportViewFourDigitCountsKeepTheirRowOnOneLineAndHeadingsApart)
{
    // The report view's picture and font.
    RecorderSurface view(9135, 5415, false, SurfaceFont::pictureBoxDefault(), Qt::white, Qt::black);
    Tally lines = emptyLines(8);
    // The row's total is 4000, so 1000 winners give 25% and 3000 placings 75%. The averages are
    // 5000 / 1000 = $5 and 4000 / 3000 = 1.3333, cut to $1.33.
    lines[0].Firsts = Currency::fromInt(1000);
    lines[0].Seconds = Currency::fromInt(1000);
    lines[0].Thirds = Currency::fromInt(1000);
    lines[0].Others = Currency::fromInt(1000);
    lines[0].WinDividends = Currency::fromInt(5000);
    lines[0].PlaceDividends = Currency::fromInt(4000);
    drawStrikeRateListing(view, 8, lines);

    // A count that wrapped onto a line of its own would push the listing past these 14 lines.
    ASSERT_EQ(view.lines().size(), 4 + strikeRateReport(8).rows);
    const std::map<int, QString> row1{{1, lines[0].label(strikeRateReport(8).labelCriterion)},
                                      {15, "1000"}, {20, "1000"}, {25, "1000"}, {30, "1000"}, {37, "4000"},
                                      {45, "25%"}, {55, "75%"}, {65, "$5"}, {75, "$1.33"}};
    EXPECT_EQ(piecesOfLine(view, 4), row1);
    // A gap above zero means that neighbouring texts of the row neither touch nor overlap.
    EXPECT_GT(fixtures::narrowestGap(view.log(), 4), 0.0);
    // Every heading keeps at least a blank's width from the next.
    EXPECT_GE(fixtures::narrowestGap(view.log(), 2), view.textWidth(QStringLiteral(" ")));
    // The rightmost heading must also end inside the picture's width.
    EXPECT_LE(view.find(QStringLiteral("AvePlace $"))->x2, view.scaleWidth());
}

TEST(StrikeRateListing, PrintedReportHasItsOwnWordingAndColumns)
{
    RecorderSurface job;
    printstrikerates(job, 2, emptyLines(2), QStringLiteral("RANDWICK  "), QDate(2024, 3, 5));
    const QStringList lines = job.lines();
    // The heading is at index 6, its empty line at 7, the six rows at 8 to 13 and the closing
    // empty line at 14.
    ASSERT_EQ(lines.size(), 2 + 2 + 3 + 1 + 6 + 1);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], printedBanner());
    // The blanks that pad the track name are printed as given, before the comma.
    EXPECT_EQ(lines[2], QStringLiteral("Report for: RANDWICK  , printed on 05-March-2024"));
    EXPECT_EQ(lines[4], QStringLiteral("Results shown by # number with 7 or more starters."));
    EXPECT_EQ(job.find(lines[4])->font.size, 12);
    EXPECT_TRUE(job.find(lines[4])->font.underline);

    // Column 10 holds a "-" in this heading, where report 1 has its second label.
    const std::map<int, QString> expected{{1, "#No"},   {10, "-"},     {18, "1st"},     {28, "2nd"},
                                          {36, "3rd"},  {44, "Other"}, {52, "Total"},   {60, "Win%"},
                                          {68, "Place%"}, {78, "AveWin$"}, {88, "AvePlace$"}};
    EXPECT_EQ(piecesOfLine(job, 6), expected);
    EXPECT_EQ(lines[7], QString()); // the empty line under the heading
    const std::map<int, QString> row1 = piecesOfLine(job, 8);
    EXPECT_EQ(row1.at(1), QStringLiteral("#1    "));
    EXPECT_EQ(row1.at(88), QStringLiteral("-"));
    EXPECT_FALSE(job.find(QStringLiteral("#1    "))->font.underline);
    EXPECT_EQ(lines.back(), QString());
    EXPECT_EQ(job.orientation(), PageOrientation::Landscape);

    // Report 1: its rows follow the heading line at once, the # label at column 10.
    RecorderSurface first;
    printstrikerates(first, 1, emptyLines(1), QStringLiteral("RANDWICK"), QDate(2024, 3, 5));
    EXPECT_EQ(piecesOfLine(first, 6).at(10), QStringLiteral("#No"));
    EXPECT_EQ(piecesOfLine(first, 7).at(1), QStringLiteral(" W/P  "));
    EXPECT_EQ(piecesOfLine(first, 7).at(10), QStringLiteral("#1"));
    EXPECT_EQ(first.lines().size(), 7 + 24 + 1);

    // Report 5 closes with the top-6 line.
    RecorderSurface seed;
    Tally seeds = emptyLines(5);
    seeds[0].Firsts = Currency::fromInt(7);
    seeds[0].Others = Currency::fromInt(3);
    seeds[0].WinDividends = Currency::fromInt(28);
    // 7 winners in 10 results give .7, which is 7000 in the ten-thousandths that Currency counts
    // in.
    EXPECT_EQ(printstrikerates(seed, 5, seeds, QStringLiteral("RANDWICK"), QDate(2024, 3, 5)), Currency::fromRaw(7000));
    const std::map<int, QString> s1 = piecesOfLine(seed, 8);
    // The average win is 28 / 7 = $4. No place dividends were set, so that average shows "-"
    // although Place% is 70%. The rows print nothing at column 10.
    const std::map<int, QString> cells{{1, "S1    "}, {18, "7"},   {28, "-"},   {36, "-"},  {44, "3"},
                                       {52, "10"},     {60, "70%"}, {68, "70%"}, {78, "$4"}, {88, "-"}};
    EXPECT_EQ(s1, cells);
    EXPECT_EQ(seed.lines().back(), QStringLiteral(" The strike rate for the winner being in the top 6 is 70 %."));
}

TEST(StrikeRateListing, PrintedRowsCarryTheirReportsLabels)
{
    // Reports 6, 7 and 8 keep their labels in their own fields, and the paper reads them from there.
    const struct {
        int report;
        const char* labels;
    } cases[] = {
        {4, "R1    |R2    |R3    |R4    |R5    |R6    |R7    |R8    |R9    |R10   "},
        {6, "1-3     |3-6     |6-9     |9-12    |12-15   |>15     "},
        {7, "0-1     |1-2     |2-3     |3-4     |4-5     |>5      "},
        {8, "1       |2       |3       |4       |5       |6       |7       |8       |9       |>10     "},
    };
    for (const auto& c : cases) {
        RecorderSurface job;
        printstrikerates(job, c.report, emptyLines(c.report), QStringLiteral("RANDWICK"), QDate(2024, 3, 5));
        QStringList labels;
        // Rows start at index 8 for every report listed here, as each has the empty line under its
        // heading.
        for (int row = 0; row < strikeRateReport(c.report).rows; ++row)
            labels << piecesOfLine(job, 8 + row).at(1);
        // The padding is part of the comparison: report 4's labels fill six characters, those of
        // reports 6 to 8 fill eight.
        EXPECT_EQ(labels.join(u'|'), QString::fromLatin1(c.labels)) << c.report;
    }
}
