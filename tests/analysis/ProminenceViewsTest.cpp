// The views built on the prominence ranking and the winning range, drawn on the recorder: the top six by
// prominence on the analysis screen, the first-place report's two boxes, and the printed race report in
// both of its branches.
#include "analysis/ProminenceRanking.h"
#include "analysis/ProminenceReport.h"
#include "analysis/RaceReportPrint.h"
#include "analysis/Top6ProminenceView.h"
#include "fixtures/DrawnLines.h"
#include "fixtures/QStringPrinting.h"
#include "platform/RecorderSurface.h"
#include "race/RaceCodes.h"
#include "RatedRunners.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace tarvex;

namespace {

Currency cy(double v) { return Currency::fromDouble(v); }

// Adds this race's weight, from which the weight change is worked out, and lengths lost of 9,
// which remain visible for a runner that the time graph does not overwrite.
RunnerRecord runner(int tab, const char* name, double place, double l2f, double rating, double dollars, double weight)
{
    RunnerRecord r = tarvex::testing::ratedRunner(tab, name, place, l2f, rating, dollars);
    r.WeightThisRace = cy(weight);
    r.LengthsLost = cy(9);
    return r;
}

// Three runners, ALPHA first in every order, then BRAVO, then CHARLIE; CHARLIE has no time-graph row.
struct Field {
    // The rows stand in the reverse of their prominence order, so a view that failed to rank them
    // would show CHARLIE first.
    std::vector<RunnerRecord> ratings{runner(9, "CHARLIE .(3)", 30, 12, 4, 5, 54),
                                      runner(6, "BRAVO .(2)", 41.99, 10, 5, 10, 56),
                                      runner(1, "ALPHA .(1)", 60, 2, 7, 20, 55)};
    TimeGraphTables timegraph;
    Field()
    {
        // Each entry gives columns 1, 3 and 8. The scratched 4_S takes no position, so BRAVO is
        // second although it stands in the third row.
        const char* rows[][3] = {{"1", "2_.5", "54.5"}, {"4_S", "", ""}, {"6", "3_1.5", "56"}};
        for (int r = 1; r <= 3; ++r)
            for (int c : {1, 3, 8})
                timegraph.sum(r, c) = QString::fromLatin1(rows[r - 1][c == 1 ? 0 : c == 3 ? 1 : 2]);
    }
};

SurfaceFont boxFont() { return SurfaceFont{QStringLiteral("MS Sans Serif"), 8.25}; }

// The colour of the first piece equal to `text` on printed line `line`.
QColor colourOn(const RecorderSurface& s, const QString& text, int line)
{
    // Line indices count from 0. The search compares whole pieces, blanks included, so " 1" and
    // "1" are different texts.
    for (const DrawItem* item : s.log().findAll(text))
        if (item->lineIndex == line)
            return item->color;
    // The invalid default colour tells the caller that no such piece is on the line; one test uses
    // it to show that nothing was drawn.
    return {};
}

// The piece drawn after the first piece `text` on line `line`.
const DrawItem* pieceAfter(const RecorderSurface& s, const QString& text, int line)
{
    // Finds a value through the tag drawn just before it. The successor is taken in drawing order,
    // and the result is null when the tag is missing or is the last piece.
    const std::vector<const DrawItem*> pieces = s.log().textItems();
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
        if (pieces[i]->lineIndex == line && pieces[i]->text == text)
            return pieces[i + 1];
    return nullptr;
}

// Every text piece of a printed line as "text" or "*text*" when bold.
QStringList weights(const RecorderSurface& s, int line)
{
    QStringList out;
    for (const DrawItem* item : s.log().textItems())
        if (item->lineIndex == line)
            out << (item->font.bold ? u'*' + item->text + u'*' : item->text);
    return out;
}

// Builds the profile of a results file. The sums are fixed and suit two winners: 7 / 2 = 3.5 for
// L2F, 13 / 2 = 6.5 for rating, 100 / 2 = 50 for place. With 0 winners the sums stay empty, which
// differs from a default profile that stands for no file.
WinningRangeProfile fileProfile(int winners)
{
    TallyRow sums;
    sums.Firsts = Currency::fromInt(winners);
    if (winners > 0) {
        sums.SumLastTwo = cy(7);
        sums.SumRating = cy(13);
        sums.SumTimeGraphPos = cy(5);
        sums.SumStrikeRate = cy(100);
        sums.WinDividends = cy(12.5);
        sums.SumTab = cy(7); // average 3.5: TABs up to 4.5 inside
    }
    return profileFromSums(sums);
}

// On screen, yellow marks a value inside the winning range and white one outside it.
const QColor kYellow = paletteColor(14);
const QColor kWhite = paletteColor(15);

} // namespace

TEST(Top6ProminenceView, LinesMarksAndColoursAgainstTheFixedAverages)
{
    Field f;
    RecorderSurface s{6675, 3615, false, boxFont(), kWhite, Qt::black};
    // The default profile has no file behind it, so the marks are taken against the fixed
    // averages.
    drawTop6Prominence(s, f.ratings, f.timegraph, WinningRangeProfile{});
    // ALPHA leads all four orders: total 4, score 10 - .4 = 9.6. Its weight change is 55 - 54.5 =
    // +.5. CHARLIE has no last weight to subtract, so its whole 54 appears as the change.
    const QStringList expected{
        "Horses shown by prominence, scored is out of 10, 10 being best.  Winning range.",
        "",
        " 1ALPHA .(1) _P9.6_L2F2_SR%60_R 7_T1_LL .5_Kg+.5",
        " 6BRAVO .(2) _P9.2_L2F10_SR%41.99_R 5_T2_LL 1.5_Kg0",
        " 9CHARLIE .(3) _P8.8_L2F12_SR%30_R 4_T_LL 9_Kg+54",
    };
    EXPECT_EQ(s.lines(), expected);
    EXPECT_EQ(colourOn(s, QStringLiteral(" Winning range."), 0), kYellow);
    // TAB 1 inside (<= 5.7), TAB 6 not; L2F 10 and rating 5 inside; 41.99 below 42; positions 1 and 2
    // inside the bound 3, CHARLIE's blank position not; a change of 0 inside, a rise never.
    EXPECT_EQ(colourOn(s, QStringLiteral(" 1"), 2), kYellow);
    EXPECT_EQ(colourOn(s, QStringLiteral(" 6"), 3), kWhite);
    EXPECT_EQ(colourOn(s, QStringLiteral("10"), 3), kYellow);
    // The bound is three quarters of the average place figure, 0.75 x 56 = 42. A figure outside it
    // is drawn in one piece with its tag, so the search text includes the tag.
    EXPECT_EQ(colourOn(s, QStringLiteral("_SR%41.99"), 3), kWhite);
    EXPECT_EQ(colourOn(s, QStringLiteral("5"), 3), kYellow);
    EXPECT_EQ(colourOn(s, QStringLiteral("_R "), 3), paletteColor(10));
    EXPECT_EQ(colourOn(s, QStringLiteral("_T"), 3), paletteColor(11));
    EXPECT_EQ(colourOn(s, QStringLiteral("2"), 3), kYellow);
    EXPECT_EQ(colourOn(s, QStringLiteral(""), 4), QColor()) << "no empty position piece is drawn";
    EXPECT_EQ(colourOn(s, QStringLiteral("0"), 3), kYellow);
    EXPECT_EQ(colourOn(s, QStringLiteral("_Kg+54"), 4), kWhite);
    EXPECT_TRUE(s.find(QStringLiteral("P9.6"))->font.bold);
    EXPECT_FALSE(s.find(QStringLiteral("_L2F"))->font.bold);
    // The rows stay in prominence order with their totals.
    EXPECT_EQ(f.ratings[0].TabNumber, 1);
    // The caller's vector itself is ranked and filled in, not a copy. CHARLIE is third in four
    // orders, hence 4 x 3 = 12.
    EXPECT_EQ(f.ratings[2].ProminenceSum, 12);
}

TEST(Top6ProminenceView, FromAFileTheRatingTagHasNoBlankAndTheListStopsAtSixteen)
{
    std::vector<RunnerRecord> rows;
    for (int t = 1; t <= 20; ++t)
        rows.push_back(runner(t, "RUNNER", 50.0 - t, t, 5, 10, 55));
    TimeGraphTables tg;
    for (int r = 1; r <= 20; ++r)
        tg.sum(r, 1) = QString::number(r);
    RecorderSurface s{6675, 3615, false, boxFont(), kWhite, Qt::black};
    drawTop6Prominence(s, rows, tg, fileProfile(2));
    const QStringList lines = s.lines();
    ASSERT_EQ(lines.size(), 18);
    EXPECT_TRUE(lines[2].contains(QStringLiteral("_R5_T1_"))) << lines[2].toStdString();
    // Twenty runners: the bound is 7, so T7 is marked and T8 is not.
    EXPECT_EQ(pieceAfter(s, QStringLiteral("_T"), 8)->color, kYellow);
    // The position is reached through its tag because L2F has the same figure on this row, and a
    // search for the text alone could meet that one first.
    EXPECT_EQ(pieceAfter(s, QStringLiteral("_T"), 9)->color, kWhite);
    EXPECT_EQ(pieceAfter(s, QStringLiteral("_T"), 9)->text, QStringLiteral("8"));

    // Each entry gives the field size, the rows listed and the highest position inside the range.
    // The sizes stand on both sides of the steps, 6 and 7, then 12 and 13; a field of two lists
    // nothing.
    const std::tuple<int, int, int> limits[] = {{2, 0, 0}, {6, 6, 3}, {7, 7, 5}, {12, 12, 5}, {13, 13, 7}, {20, 16, 7}};
    for (const auto& [n, list, bound] : limits) {
        EXPECT_EQ(top6ProminenceListLimit(n), list) << n;
        EXPECT_EQ(top6ProminenceTimeGraphLimit(n), bound) << n;
    }
}

TEST(FirstPlaceReport, AveragesBoxInItsThreeCases)
{
    // The venue is blank-padded as in a race record, and the box must print it trimmed.
    const QString venue = QStringLiteral("NORTHFIELD          ");
    RecorderSurface withWinners{1575, 5415, false, boxFont(), kWhite, Qt::darkGreen};
    drawFirstPlaceAverages(withWinners, fileProfile(2), venue, cy(25000));
    // These lines are shared by all three cases. Their label spacing differs from that of the
    // file's own lines, so "Place% =" and "Place % =" are both intended.
    const QStringList fixedBlock{"L2F  = 8.4", "Rating = 6.5", "TG Pos = 4.8", "Place% =56.00", "Win =$6.41", "TABNo =4.76"};
    QStringList expected{"Historical averages.", "For.", "NORTHFIELD", "7 + starters.", "Purse ~$25000~",
                         "L2F  = 3.5", "Rating = 6.5", "TG Pos = 2.5", "Place % = 50", "Win = $6.25", "TABNo  = 3.5",
                         "", "", "", "Historical averages.", "For.", "4000 races", "7 + starters."};
    expected += fixedBlock;
    EXPECT_EQ(withWinners.lines(), expected);
    EXPECT_EQ(colourOn(withWinners, QStringLiteral(" averages."), 0), kYellow);
    EXPECT_EQ(colourOn(withWinners, QStringLiteral(" averages."), 14), kWhite);
    EXPECT_TRUE(withWinners.find(QStringLiteral("NORTHFIELD"))->font.underline);
    EXPECT_EQ(colourOn(withWinners, QStringLiteral("3.5"), 5), kYellow);
    EXPECT_EQ(colourOn(withWinners, QStringLiteral("L2F  = "), 5), kWhite);
    EXPECT_EQ(colourOn(withWinners, QStringLiteral("8.4"), 18), kWhite);

    RecorderSurface noWinners{1575, 5415, false, boxFont(), kWhite, Qt::darkGreen};
    // A file without winners keeps its venue and purse heading but shows no averages, since there
    // is no winner to divide by. The fixed block follows after three blank lines.
    drawFirstPlaceAverages(noWinners, fileProfile(0), venue, cy(25000));
    expected = QStringList{"Historical averages.", "For.", "NORTHFIELD", "7 + starters.", "Purse ~$25000~", "", "", "",
                           "Historical averages.", "For.", "4000 races", "7 + starters."};
    expected += fixedBlock;
    EXPECT_EQ(noWinners.lines(), expected);

    RecorderSurface noFile{1575, 5415, false, boxFont(), kWhite, Qt::darkGreen};
    // Without a file the venue and purse are left out, and the fixed averages become the ones in
    // force, so their figures turn yellow below.
    drawFirstPlaceAverages(noFile, WinningRangeProfile{}, venue, cy(25000));
    expected = QStringList{"", "No Data file.", "Using", "historical averages.", "For.", "4000 races", "", "7 + starters."};
    expected += fixedBlock;
    EXPECT_EQ(noFile.lines(), expected);
    EXPECT_EQ(colourOn(noFile, QStringLiteral("8.4"), 8), kYellow);
    EXPECT_EQ(colourOn(noFile, QStringLiteral("L2F  = "), 8), kWhite);
    EXPECT_TRUE(noFile.find(QStringLiteral("4000 races"))->font.underline);
}

TEST(FirstPlaceReport, RunnersListColumnsAndMarks)
{
    Field f;
    RecorderSurface s{9135, 5415, false, boxFont(), kWhite, Qt::black};
    drawFirstPlaceRunners(s, f.ratings, f.timegraph, fileProfile(2));
    const QStringList lines = s.lines();
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("Horses shown by prominence, scored is out of 10, 10 being best.  Winning range."));
    EXPECT_EQ(lines[1], QString());
    const struct {
        const char* text;
        int column;
    } cells[] = {{"Tab", 1}, {"      Name", 5}, {"  Prominence", 35}, {"Last2", 50}, {"Place%", 60}, {"Rating", 70},
                 {"TGraph", 80}, {"Wght+/-", 90}, {"1", 1}, {"ALPHA .(1)", 5}, {" 9.6 ", 40}, {" 2", 50},
                 {" 60", 60}, {" 7", 70}, {"1  ", 80}, {"+.5", 90}, {" 0 ", 90}, {"   ", 80}};
    for (const auto& c : cells) {
        // The search returns the first piece with this exact text, so blanks in a cell matter: "1"
        // is ALPHA's TAB, "1  " its position. CHARLIE's missing position is drawn as three blanks.
        const DrawItem* item = s.find(QString::fromLatin1(c.text));
        ASSERT_TRUE(item) << c.text;
        EXPECT_EQ(item->column, c.column) << c.text;
    }
    // Against the file's averages (TAB 3.5, place 50): TAB 1 inside, 6 and 9 not; 41.99 and 60 inside
    // (0.75 x 50 = 37.5), 30 not.
    EXPECT_EQ(colourOn(s, QStringLiteral("1"), 3), kYellow);
    EXPECT_EQ(colourOn(s, QStringLiteral("6"), 4), kWhite);
    EXPECT_EQ(colourOn(s, QStringLiteral(" 60"), 3), kYellow);
    // The same 41.99 is outside against the fixed averages, whose bound is 42. The file's lower
    // average moves the bound to 37.5.
    EXPECT_EQ(colourOn(s, QStringLiteral(" 41.99"), 4), kYellow);
    EXPECT_EQ(colourOn(s, QStringLiteral(" 10"), 4), kYellow);
    EXPECT_EQ(colourOn(s, QStringLiteral(" 5"), 4), kYellow);
    // Three runners: no bound, so no position is inside; the change of 0 is, the rise is not.
    EXPECT_EQ(colourOn(s, QStringLiteral("1  "), 3), kWhite);
    EXPECT_EQ(colourOn(s, QStringLiteral(" 0 "), 4), kYellow);
    EXPECT_EQ(colourOn(s, QStringLiteral("+.5"), 3), kWhite);
    EXPECT_EQ(colourOn(s, QStringLiteral("ALPHA .(1)"), 3), kWhite);
}

TEST(FirstPlaceReport, ScoresAndWeightChangesAsNumberItems)
{
    RunnerRecord r = runner(4, "X", 0, 0, 0, 0, 55);
    // The score is 10 - total / 10, so 37 gives 6.3 and 104 drops below zero to -.4. The weight
    // change is 55 less the last weight: 55 - 52.5 = +2.5, 55 - 56.5 = -1.5.
    const struct {
        int total;
        double lastWeight;
        const char* score;
        const char* weight;
    } cases[] = {{37, 52.5, " 6.3 ", "+2.5"}, {100, 55, " 0 ", " 0 "}, {96, 56.5, " .4 ", "-1.5 "}, {104, 55, "-.4 ", " 0 "}};
    for (const auto& c : cases) {
        r.ProminenceSum = static_cast<std::int16_t>(c.total);
        r.LastWeight = cy(c.lastWeight);
        // Cells follow the column titles from index 0, so 2 is the prominence and 7 the weight
        // change. A number item has a blank or minus in front and a blank behind; a rise is text
        // with a plus and has neither.
        const std::vector<ReportCell> cells = prominenceRow(r, RangeMarks{}, RowForm{false, true});
        EXPECT_EQ(cells[2].text, QString::fromLatin1(c.score)) << c.total;
        EXPECT_EQ(cells[7].text, QString::fromLatin1(c.weight)) << c.total;
    }
    r.LastWeight = cy(57);
    // With the other row form a fall loses its trailing blank: 55 - 57 is written "-2".
    EXPECT_EQ(prominenceRow(r, RangeMarks{}, RowForm{true, false})[7].text, QStringLiteral("-2"));
}

namespace {

RaceState printedRace()
{
    // The report title reads these record fields, whereas the race line takes its venue, number
    // and length from the text boxes.
    RaceState race;
    race.thisrace.Venue = QStringLiteral("NORTHFIELD          ");
    race.thisrace.RaceNumber = 3;
    race.thisrace.RaceLength = 1200;
    race.thisrace.Prize = cy(25000);
    race.racedatelong = QStringLiteral("5-April-2002");
    return race;
}

} // namespace

TEST(RaceReportPrint, ResultsBranchLinesAndWeights)
{
    Field f;
    RaceState race = printedRace();
    race.timegraph = f.timegraph;
    RecorderSurface first{9135, 5415, false, boxFont(), kWhite, Qt::black};
    // Drawn for its effect on f.ratings: it ranks the rows and fills in positions and last weights
    // in place, and the printed table below is checked in that order.
    drawFirstPlaceRunners(first, f.ratings, f.timegraph, fileProfile(2)); // the order the report left

    RecorderSurface doc;
    doc.setFontBold(true); // whatever an earlier document left
    printracereport(doc, race, f.ratings, fileProfile(2), QDate(2002, 5, 9));
    const QStringList lines = doc.lines();
    const QStringList expected{
        "",
        "Tarvex* for Horses V2001",
        "Report for: NORTHFIELD Race 3 on 5-April-2002 over 1200 metres on 09-May-2002 For $25000",
        "",
        "",
        "Horses shown by prominence, scored is out of 10, 10 being best.  Winning range.",
    };
    // The size is asserted before lines are picked by index, so a short document fails here
    // instead of reading past its end.
    ASSERT_GE(lines.size(), 21);
    EXPECT_EQ(lines.mid(0, 6), expected);
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("Tab")));
    EXPECT_EQ(lines.mid(10, 11), (QStringList{"Historical averages.", "For.", "NORTHFIELD", "7 + starters.",
                                              "Purse ~$25000~", "L2F  = 3.5", "Rating = 6.5", "TG Pos = 2.5",
                                              "Place % = 50", "Win = $6.25", "TABNo  = 3.5"}));
    EXPECT_EQ(lines.size(), 21);

    EXPECT_EQ(weights(doc, 1), QStringList{"Tarvex* for Horses V2001"});
    // On paper bold takes the place of yellow, so the words "Winning range." serve as the key to
    // the marks.
    EXPECT_EQ(weights(doc, 5), (QStringList{"Horses shown by prominence, scored is out of 10, 10 being best. ",
                                            "* Winning range.*"}));
    // The position is normal because a field of three has no time-graph bound in this report, and
    // +.5 is normal because a rise lies outside the range.
    EXPECT_EQ(weights(doc, 7), (QStringList{"*1*", "ALPHA .(1)", " 9.6 ", "* 2*", "* 60*", "* 7*", "1", "+.5"}));
    EXPECT_EQ(weights(doc, 8), (QStringList{"6", "BRAVO .(2)", " 9.2 ", "* 10*", "* 41.99*", "* 5*", "2", "*0*"}));
    EXPECT_EQ(weights(doc, 10), (QStringList{"Historical", "* averages.*"}));
    // A bold cell stands in line with its header and with the normal cells of its column.
    EXPECT_EQ(doc.find(QStringLiteral(" 60"))->x, doc.find(QStringLiteral("Place%"))->x);
    EXPECT_EQ(doc.find(QStringLiteral(" 4"))->x, doc.find(QStringLiteral(" 7"))->x);
    EXPECT_EQ(weights(doc, 20), (QStringList{"TABNo  = ", "*3.5*"}));
    EXPECT_EQ(doc.find(QStringLiteral("Report for: "), true)->font.size, 12);
    EXPECT_EQ(doc.find(QStringLiteral("Tarvex* for Horses V2001"))->font.size, 8);
    EXPECT_TRUE(doc.find(QStringLiteral("NORTHFIELD"))->font.underline);
    EXPECT_EQ(doc.orientation(), PageOrientation::Landscape);
}

TEST(RaceReportPrint, FallbackBranchLinesAndWeights)
{
    Field f;
    RaceState race = printedRace();
    race.timegraph = f.timegraph;
    RecorderSurface doc;
    // The rows go in unranked, CHARLIE first, so this branch has to rank them itself before it
    // prints the table.
    printracereport(doc, race, f.ratings, WinningRangeProfile{}, QDate(2002, 5, 9));
    const QStringList lines = doc.lines();
    const QStringList expected{
        "", "Tarvex* for Horses V2001",
        "Report for: NORTHFIELD Race 3 on 5-April-2002 over 1200 metres on 09-May-2002 For $25000", "", "",
        "No Data file.", "Using", "historical averages.", "For.", "4000 races", "", "7 + starters.",
        "L2F  = 8.4", "Rating = 6.5", "TG Pos = 4.8", "Place% =56.00", "Win =$6.41", "TABNo =4.76",
        "Horses shown by prominence, scored is out of 10, 10 being best.  Winning range.", ""};
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines.mid(0, 20), expected);
    EXPECT_TRUE(lines[20].startsWith(QStringLiteral("Tab")));
    // The flag changes the unit word alone; the 1200 is not converted. The day is padded to two
    // digits here, unlike the date in the race line.
    race.metric = false;
    EXPECT_EQ(raceReportTitle(race, QDate(2002, 5, 9)),
              QStringLiteral("Report for: NORTHFIELD Race 3 on 5-April-2002 over 1200 yards on 09-May-2002 For $25000"));
    EXPECT_EQ(weights(doc, 12), (QStringList{"L2F  = ", "*8.4*"}));
    // Here the first piece of the heading is bold too, so the weight must be switched off again
    // before the column titles.
    EXPECT_EQ(weights(doc, 18), (QStringList{"*Horses shown by prominence, scored is out of 10, 10 being best. *",
                                             "* Winning range.*"}));
    EXPECT_FALSE(doc.find(QStringLiteral("Tab"))->font.bold);
    // Ranked before the table; TAB 1 bold (<= 5.7), 6 not; 41.99 below 42; the change of 0 a number item.
    EXPECT_EQ(weights(doc, 21), (QStringList{"*1*", "ALPHA .(1)", " 9.6 ", "* 2*", "* 60*", "* 7*", "1", "+.5"}));
    // 41.99 is normal here and bold in the results branch, because the fixed averages put the
    // bound at 42. The blanks inside the bold 0 are part of the number item.
    EXPECT_EQ(weights(doc, 22), (QStringList{"6", "BRAVO .(2)", " 9.2 ", "* 10*", " 41.99", "* 5*", "2", "* 0 *"}));
    // Seven pieces instead of eight: CHARLIE has no position, and no piece is drawn for it.
    EXPECT_EQ(weights(doc, 23), (QStringList{"9", "CHARLIE .(3)", " 8.8 ", " 12", " 30", " 4", "+54"}));
}

TEST(FirstPlaceReport, WideFiguresAndLongNamesKeepApartOnTheirRowsUnderTheirHeadings)
{
    // Covers the box on the screen and both branches of the printed report, since each lays out
    // the same eight columns in its own way.
    enum class Form { Screen, PaperFromFile, PaperFixed };
    // Figures of `digits` whole digits with their decimals.
    const auto field = [](const char* longName, int digits) {
        // The smallest number with the wanted count of whole digits: 3 digits give 100, and the
        // first runner then shows 100.25, 100.5 and 100.75.
        const double unit = std::pow(10, digits - 1);
        Field f;
        f.ratings = {runner(9, longName, unit + .25, unit + .5, unit + .75, 5, unit + 54.5),
                     runner(6, "BRAVO .(2)", 41.99, 10, 5, 10, 56), runner(1, "Alpha .(1)", unit, unit, unit, 20, 55)};
        // Every runner has a time-graph row, so that every row shows its position.
        f.timegraph.sum(2, 1) = QStringLiteral("9");
        f.timegraph.sum(2, 3) = QStringLiteral("1_2");
        // With a last weight of 54, the first runner's weight unit + 54.5 leaves a change of unit
        // + .5, so the last column widens with the others: +100.5 at 3 digits.
        f.timegraph.sum(2, 8) = QStringLiteral("54");
        return f;
    };
    // The titles put the name at column 5 and the prominence at 35. The long name has 30
    // characters and would fill that gap completely, leaving no blank before the score.
    const struct {
        const char* name;
        bool fits; // the name column holds it
    } names[] = {{"Charlie .(3)", true}, {"MIGHTY WONDERFUL WARRIOR .(12)", false}};
    for (const auto& n : names) {
        const char* name = n.name;
        for (Form form : {Form::Screen, Form::PaperFromFile, Form::PaperFixed}) {
            const auto draw = [&](int digits) {
                // Each drawing starts from a fresh field, because ranking and linking change the
                // records in place.
                Field f = field(name, digits);
                // The screen box is built with a size and colours and the paper with defaults, so
                // the surface is created inside the branches and handed back with its log.
                std::unique_ptr<RecorderSurface> s;
                if (form == Form::Screen) {
                    s = std::make_unique<RecorderSurface>(9135, 5415, false, boxFont(), kWhite, Qt::black);
                    drawFirstPlaceRunners(*s, f.ratings, f.timegraph, fileProfile(2));
                } else {
                    sortprominence(f.ratings, f.timegraph); // as the report on the screen left them
                    s = std::make_unique<RecorderSurface>();
                    RaceState race = printedRace();
                    race.timegraph = f.timegraph;
                    printracereport(*s, race, f.ratings, form == Form::PaperFromFile ? fileProfile(2) : WinningRangeProfile{},
                                    QDate(2002, 5, 9));
                }
                return s;
            };
            // The one-digit drawing is the reference layout that the wider ones are compared with.
            const auto narrow = draw(1);
            // The title row stands at a different line in each form (2, 6 and 20 in the tests
            // above), so it is looked up rather than fixed.
            const int header = narrow->find(QStringLiteral("Tab"))->lineIndex;
            if (n.fits) {
                // Names and figures that fit stand at their columns (counted in the normal weight).
                narrow->setFontBold(false);
                // The helper returns the misplaced pieces as texts. Comparing with an empty list
                // makes a failure name them.
                EXPECT_EQ(fixtures::piecesOffTheirColumns(narrow->log(), narrow->columnWidth()), QStringList())
                    << static_cast<int>(form);
            }
            for (int digits = 1; digits <= 6; ++digits) {
                const auto wide = draw(digits);
                const std::string what = std::string(name) + ", form " + std::to_string(static_cast<int>(form)) + ", "
                    + std::to_string(digits) + " digits";
                // The lines from header + 1 to header + 3 are the three runners, so the averages
                // printed above or below the table stay out of the check.
                EXPECT_EQ(fixtures::tableFaults(wide->log(), narrow->log(), header, header + 1, header + 3, 6),
                          QStringList())
                    << what;
            }
        }
    }
}
