// The list of all runners: its time-graph positions, the five sort orders, the table's columns and the
// values it cuts in the rows, and the printed field report.
#include "analysis/AllRunnersList.h"
#include "analysis/FieldReportPrint.h"
#include "fixtures/DrawnLines.h"
#include "fixtures/QStringPrinting.h"
#include "platform/RecorderSurface.h"
#include "race/RaceCodes.h"
#include "RatedRunners.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace tarvex;

namespace {

Currency cy(double v) { return Currency::fromDouble(v); }

// A reference to the shared fixture function. Its arguments, as used below, are TAB, name, place
// percentage, last two finish, rating and dollar average.
constexpr auto& row = tarvex::testing::ratedRunner;

// Reduces a list to its TAB numbers, so a whole sort order can be compared in one expectation.
std::vector<int> tabs(const std::vector<RunnerRecord>& rows)
{
    std::vector<int> out;
    for (const RunnerRecord& r : rows)
        out.push_back(r.TabNumber);
    return out;
}

// The starting size of 8.25 differs from the 6 expected of every cell, so the drawing has to set
// its own size to pass.
SurfaceFont pictureFont() { return SurfaceFont{QStringLiteral("MS Sans Serif"), 8.25}; }

} // namespace

// A position is the summary row less the scratched rows up to it. TAB 5 stands in row 3 after one
// scratched row, giving T2; TAB 7 is itself the scratched row 2, giving T1. For TAB 0 the last
// matching row counts: the first empty one, row 5, would give 5 - 2 = T3.
TEST(AllRunnersList, TimeGraphPositionsInTheListForm)
{
    TimeGraphTables tg;
    tg.sum(1, 1) = QStringLiteral("3");
    // The suffix marks a scratched runner in either case, and the number before it must still
    // match the TAB.
    tg.sum(2, 1) = QStringLiteral("7_S");
    tg.sum(3, 1) = QStringLiteral("5");
    tg.sum(4, 1) = QStringLiteral("8_s");
    std::vector<RunnerRecord> rows{row(3, "A", 0, 0, 0, 0), row(5, "B", 0, 0, 0, 0), row(7, "C", 0, 0, 0, 0),
                                   row(12, "D", 0, 0, 0, 0), row(0, "E", 0, 0, 0, 0)};
    // Filled beforehand to show that a runner without a summary row keeps its earlier text rather
    // than being blanked.
    rows[3].TimeGraphPos = QStringLiteral("4  ");
    settimegraphpos(rows, tg);
    EXPECT_EQ(rows[0].TimeGraphPos, QStringLiteral("T1 "));
    EXPECT_EQ(rows[1].TimeGraphPos, QStringLiteral("T2 "));
    EXPECT_EQ(rows[2].TimeGraphPos, QStringLiteral("T1 ")) << "its own scratched row is not counted";
    EXPECT_EQ(rows[3].TimeGraphPos, QStringLiteral("4  ")) << "no summary row: the text stays";
    EXPECT_EQ(rows[4].TimeGraphPos, QStringLiteral("T28")) << "TAB 0 matches every empty row";
}

// The input order 4, 2, 7, 1 equals none of the expected orders, so a sort that does nothing fails
// each case. For option 3, three runners share 100: TAB 1 leads with place 20, then 4 comes before
// 2 at place 50, and 7 with 80 is last.
TEST(AllRunnersList, EachSortOption)
{
    // TAB: place%, L2F, rating, $ave
    const std::vector<RunnerRecord> field{row(4, "D", 50, 3, 6, 100), row(2, "B", 50, 2, 6, 100),
                                          row(7, "G", 60, 2, 7, 80), row(1, "A", 20, 5, 5, 100)};
    const struct {
        int option;
        std::vector<int> order;
    } cases[] = {
        {0, {7, 2, 4, 1}}, // place strike rate, equal ones by TAB lower first
        {1, {7, 2, 4, 1}}, // L2F; 2 and 7 tie on L2F, 7 has the higher rating
        {2, {7, 2, 4, 1}}, // rating, then L2F
        {3, {1, 4, 2, 7}}, // $ave; equal: lower place% first, then higher TAB first
        {4, {1, 2, 4, 7}},
    };
    for (const auto& c : cases) {
        // A fresh copy per option, so no result depends on the order an earlier sort left behind.
        std::vector<RunnerRecord> rows = field;
        sortForOption(rows, c.option);
        EXPECT_EQ(tabs(rows), c.order) << c.option;
    }
    // Starts from option 3's order 1, 4, 2, 7, so sortByTab has real work to do.
    std::vector<RunnerRecord> rows = field;
    sortForOption(rows, 3);
    sortByTab(rows);
    EXPECT_EQ(tabs(rows), (std::vector<int>{1, 2, 4, 7})) << "option 4 after another gives the first order";
}

TEST(AllRunnersList, TableColumnsCutsAndColours)
{
    std::vector<RunnerRecord> rows{row(5, "TENLETTERS", 33.3333, 3.4567, 6.5, 12.75), row(12, "BO", .5, 2, 4, 0)};
    rows[0].FinishCalc = cy(12.3456);
    rows[0].Runs = 9;
    rows[0].DistanceChange = fitText(QStringLiteral("_Up200"), RunnerRecord::DistanceChangeWidth);
    rows[0].TimeGraphPos = QStringLiteral("T2 ");
    rows[1].FinishCalc = cy(-3.456);
    RecorderSurface s{9135, 5415, false, pictureFont(), paletteColor(15), Qt::black};
    // The 13 is where the "Last 2" heading stands, counted from the longest name; the figures
    // under it keep their own offset of 15.
    drawrunnertable(s, rows, 13);

    // The length of TENLETTERS, the longest name. Columns right of the names count from it, so
    // "Last 2" belongs at 10 + 13 = 23.
    const int m = 10;
    const struct {
        const char* text;
        int column;
    } cells[] = {{"TAB", 1},          {"Name", 15},         {"Last 2", m + 13},   {"F/Calc", m + 24},
                 {"Dist+/-", m + 33}, {"Place%", m + 43},   {"(Runs)", m + 53},   {"[$Ave]", m + 62},
                 {"Rating", m + 73},  {"TimeG pos", m + 81}, {" 5 ", 1},          {"TENLETTERS", 6},
                 {" 3.4567 ", m + 15}, {" 12.34 ", m + 24},  {"_Up200", m + 33},   {"33.3333%", m + 43},
                 {" (9)", m + 53},    {"[$12]", m + 62},    {"R6.5", m + 73},     {"T2", m + 81},
                 {"-3.45 ", m + 24},  {".5%", m + 43},      {"[$0]", m + 62}};
    for (const auto& c : cells) {
        const DrawItem* item = s.find(QString::fromLatin1(c.text));
        ASSERT_TRUE(item) << c.text;
        EXPECT_EQ(item->column, c.column) << c.text;
        EXPECT_EQ(item->font.size, 6) << c.text;
    }
    // Underlining belongs to the heading alone and must be off again before the first row.
    EXPECT_TRUE(s.find(QStringLiteral("Last 2"))->font.underline);
    EXPECT_FALSE(s.find(QStringLiteral(" 5 "))->font.underline);
    EXPECT_EQ(s.find(QStringLiteral("R6.5"))->color, paletteColor(10));
    EXPECT_EQ(s.find(QStringLiteral("T2"))->color, paletteColor(11));
    EXPECT_EQ(s.find(QStringLiteral(" 12 "))->color, paletteColor(15));
    const QStringList lines = s.lines();
    EXPECT_EQ(lines[1], QString()) << "an empty line under the heading";
    EXPECT_EQ(lines.last(), QString()) << "and one after the last row";
    // Checked before the second drawing below, which would add another clear.
    EXPECT_EQ(s.log().count(DrawItem::Kind::Clear), 1);

    // The cut values are written back; drawing again changes nothing.
    EXPECT_EQ(rows[0].FinishCalc, cy(12.34));
    EXPECT_EQ(rows[0].DollarAverage, cy(12));
    EXPECT_EQ(rows[1].FinishCalc, cy(-3.45));
    EXPECT_EQ(rows[0].LastTwoFinish, cy(3.4567));
    // Repeats the drawing with another heading offset: the cut figures must stay as they are while
    // "Last 2" moves from column 23 to 25.
    drawrunnertable(s, rows, 15);
    EXPECT_EQ(rows[0].FinishCalc, cy(12.34));
    EXPECT_EQ(s.find(QStringLiteral("Last 2"))->column, m + 15);
}

// The printed report cuts like the screen table, 25.5 to 25 and -1.239 to -1.23, but uses size 12,
// black and landscape. Its seven lines are a blank, the title, a blank, the headings, a blank and
// two runners.
TEST(FieldReport, TitleColumnsCutsAndOneDocument)
{
    std::vector<RunnerRecord> rows{row(3, "EIGHTEEN LETTERS X", 50, 2, 6, 25.5), row(1, "SHORT", 0, 7, 5, 0)};
    rows[0].FinishCalc = cy(-10);
    rows[1].FinishCalc = cy(-1.239);
    RecorderSurface doc;
    doc.setFontUnderline(true); // left over from an earlier document
    printfield(doc, rows, QStringLiteral("Current track: NORTHFIELD Race 3 on 5-April-2002 over 1200 metres"));
    const QStringList lines = doc.lines();
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral("Current track: NORTHFIELD Race 3 on 5-April-2002 over 1200 metres"));
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines[4], QString());
    // The length of the longest name, EIGHTEEN LETTERS X, including its blanks.
    const int w = 18;
    const struct {
        const char* text;
        int column;
    } cells[] = {{"Last 2", w + 15}, {"F/Calc", w + 24}, {"TimeG pos", w + 81}, {" 3 ", 1},
                 {"EIGHTEEN LETTERS X", 6}, {"-10 ", w + 24}, {"50%", w + 43}, {" (0)", w + 53},
                 {"[$25]", w + 62}, {"R6", w + 73}, {"-1.23 ", w + 24}, {"[$0]", w + 62}};
    for (const auto& c : cells) {
        const DrawItem* item = doc.find(QString::fromLatin1(c.text));
        ASSERT_TRUE(item) << c.text;
        EXPECT_EQ(item->column, c.column) << c.text;
        EXPECT_EQ(item->font.size, 12) << c.text;
        EXPECT_EQ(item->color, QColor(Qt::black)) << c.text;
    }
    // Shows that the underline set before printing was switched off for the title, while the
    // headings switch it on for themselves.
    EXPECT_FALSE(doc.find(QStringLiteral("Current track: "), true)->font.underline);
    EXPECT_TRUE(doc.find(QStringLiteral("Last 2"))->font.underline);
    EXPECT_FALSE(doc.find(QStringLiteral(" 3 "))->font.underline);
    EXPECT_EQ(doc.orientation(), PageOrientation::Landscape);
    EXPECT_EQ(rows[0].DollarAverage, cy(25));
    EXPECT_EQ(rows[1].FinishCalc, cy(-1.23));
}

TEST(AllRunnersList, WideFiguresAndLongNamesKeepApartOnTheirRowsUnderTheirHeadings)
{
    // Figures of `digits` whole digits with their decimals, and the runs count as wide as it goes.
    const auto field = [](const char* longName, int digits) {
        // One digit gives a unit of 1, three digits give 100, so the figures grow to the wanted
        // number of whole digits.
        const double unit = std::pow(10, digits - 1);
        std::vector<RunnerRecord> rows{row(1, longName, unit + .3333, unit + .4567, unit + .5, unit + .75),
                                       row(12, "BO .(2)", 2, 3, 4, 5), row(7, "Sea Wind .(14)", unit, unit, unit, unit)};
        for (RunnerRecord& r : rows) {
            r.FinishCalc = cy(unit + .34);
            // Stops at four digits because the count is 16 bits wide: 9999 fits, 99999 would not.
            r.Runs = static_cast<std::int16_t>(std::pow(10, std::min(digits, 4)) - 1);
            r.DistanceChange = fitText(QStringLiteral("_Up1200"), RunnerRecord::DistanceChangeWidth);
            r.TimeGraphPos = QStringLiteral("T12");
        }
        return rows;
    };
    const struct {
        const char* name;
        bool fits; // the columns the longest name gives hold it
    } names[] = {{"Quick Step .(3)", true}, {"MIGHTY WONDERFUL WARRIOR .(12)", false}};
    for (const auto& n : names) {
        const char* name = n.name;
        for (bool paper : {false, true}) {
            // Builds new rows for each drawing, since drawing writes the cut values back into
            // them.
            const auto draw = [&](int digits) {
                std::vector<RunnerRecord> rows = field(name, digits);
                auto s = paper ? std::make_unique<RecorderSurface>()
                               : std::make_unique<RecorderSurface>(9135, 5415, false, pictureFont(), paletteColor(15),
                                                                   Qt::black);
                if (paper)
                    printfield(*s, rows, QStringLiteral("Current track: SHA TIN Race 3"));
                else
                    drawrunnertable(*s, rows, 13);
                return s;
            };
            // The one-digit drawing is the reference that the wider ones are compared with.
            const auto narrow = draw(1);
            const int heading = paper ? 3 : 0;
            if (n.fits) {
                // Names and figures that fit stand at their columns.
                EXPECT_EQ(fixtures::piecesOffTheirColumns(narrow->log(), narrow->columnWidth()), QStringList()) << paper;
            }
            for (int digits = 1; digits <= 6; ++digits) {
                const auto wide = draw(digits);
                const std::string what = std::string(name) + (paper ? " on paper, " : " on screen, ")
                    + std::to_string(digits) + " digits";
                EXPECT_EQ(fixtures::tableFaults(wide->log(), narrow->log(), heading, heading + 2, heading + 4, 8),
                          QStringList())
                    << what;
            }
        }
    }
}
