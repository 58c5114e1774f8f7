// The three jockey and trainer reports: the rows each lists, the name width and the columns, the "-"
// for what is zero or empty, and the printed copy's heading.
#include "fixtures/DrawnLines.h"
#include "fixtures/QStringPrinting.h"
#include "jockeytrainer/JockeyTrainerReport.h"
#include "platform/RecorderSurface.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace tarvex;

namespace {

// Starts from a blank record, so the figures a test does not set are zero or empty and must be
// printed as a dash.
JockeyTrainerRecord rec(int tab, std::int16_t choice, const QString& jockey, const QString& trainer)
{
    JockeyTrainerRecord r = blankJockeyTrainerRecord(tab);
    r.Choice = choice;
    r.JockeyName = jockey;
    r.TrainerName = trainer;
    return r;
}

// Each line as "column:text" pieces joined by "|" (0 for a piece that followed on).
QStringList cells(const RecorderSurface& s)
{
    // The position in the list is the line number on the surface, which lets the tests address a
    // report line by index.
    QStringList out;
    for (const DrawItem& item : s.items()) {
        // Line ends are taken as well as texts because a line without text still has to appear, as
        // an empty string. Other drawing items are skipped.
        if (item.kind != DrawItem::Kind::Text && item.kind != DrawItem::Kind::LineEnd)
            continue;
        // Lines are added up to the item's own, so out[item.lineIndex] below is always present.
        while (out.size() <= item.lineIndex)
            out.append(QString());
        if (item.kind == DrawItem::Kind::Text) {
            QString& line = out[item.lineIndex];
            if (!line.isEmpty())
                line += u'|';
            line += QString::number(item.column) + u':' + item.text;
        }
    }
    return out;
}

RecorderSurface screenSurface()
{
    return RecorderSurface(9135, 5415, false, SurfaceFont{}, QColor(255, 255, 255), QColor(0, 0, 0));
}

// One record of each kind, with names of different lengths so that each report finds its longest
// name in a different place. The trainer figures stay at zero throughout.
std::vector<JockeyTrainerRecord> field()
{
    JockeyTrainerRecord pair = rec(1, JTKind::Pair, QStringLiteral("J SMITH"), QStringLiteral("T BROWN"));
    pair.ComboStarts = Currency::fromInt(4);
    pair.ComboWins = Currency::fromInt(2);
    pair.ComboWinPct = QStringLiteral("50%");
    pair.ComboPlacePct = QStringLiteral("50%");
    pair.ComboPerWin = QStringLiteral("$4");
    pair.ComboDividends = Currency::fromInt(8);
    pair.JockeyRides = Currency::fromInt(12);
    pair.JockeyWins = Currency::fromInt(3);
    pair.JockeyPlaces = Currency::fromInt(2);
    pair.JockeyWinPct = QStringLiteral("25%");
    pair.JockeyPlacePct = QStringLiteral("41.66%");
    pair.JockeyPerWin = QStringLiteral("$5.3");
    pair.JockeyDividends = Currency::fromDouble(15.9);
    JockeyTrainerRecord jockey = rec(2, JTKind::JockeyOnly, QStringLiteral("LONGER JOCKEY"), QStringLiteral("A VERY LONG TRAINER"));
    jockey.JockeyRides = Currency::fromDouble(2.5); // a file made elsewhere: the fraction is printed
    jockey.JockeyPerWin = QStringLiteral("$0"); // no dividends: the last column shows "-"
    JockeyTrainerRecord trainer = rec(3, JTKind::TrainerOnly, QString(), QStringLiteral("T GREEN"));
    // Eighteen characters, the longest jockey name, in a record without a choice: it widens the
    // jockeys' report without being listed there, and the pairs' report ignores it.
    JockeyTrainerRecord nothing = rec(4, JTKind::Nothing, QStringLiteral("NOBODY CHOSEN HERE"), QString(25, u'\0'));
    return {pair, jockey, trainer, nothing};
}

} // namespace

TEST(JockeyTrainerReport, EachReportListsItsChoicesInRecordOrder)
{
    const auto records = field();
    struct Case {
        int kind;
        std::vector<int> tabs;
    };
    // The pair counts as a jockey and as a trainer, so TAB 1 is in all three reports, while TAB 4
    // is in none.
    for (const Case& c : {Case{ReportKind::JockeyTrainerPairs, {1}}, Case{ReportKind::AllJockeys, {1, 2}}, Case{ReportKind::AllTrainers, {1, 3}}}) {
        RecorderSurface s = screenSurface();
        // Drawing returns the number of rows listed.
        EXPECT_EQ(drawJockeyTrainerReport(s, c.kind, records, 8, 6), static_cast<int>(c.tabs.size())) << c.kind;
        const QStringList lines = cells(s);
        for (std::size_t i = 0; i < c.tabs.size(); ++i)
            EXPECT_TRUE(lines.at(4 + static_cast<int>(i)).startsWith(QStringLiteral("1:%1|6:").arg(c.tabs[i]))) << lines.join('\n').toStdString();
    }
}

TEST(JockeyTrainerReport, ColumnsFollowTheNameWidthAndZeroOrEmptyShowsADash)
{
    const auto records = field();
    // Pairs: the longest names of the records with a choice (13 + 19) + 5; the unchosen record counts not.
    EXPECT_EQ(reportNameWidth(ReportKind::JockeyTrainerPairs, records), 37);
    // Jockeys and trainers measure every record; a name of zero bytes measures 0.
    EXPECT_EQ(reportNameWidth(ReportKind::AllJockeys, records), 18);
    EXPECT_EQ(reportNameWidth(ReportKind::AllTrainers, records), 19);

    RecorderSurface s = screenSurface();
    drawJockeyTrainerReport(s, ReportKind::AllJockeys, records, 8, 6);
    const QStringList lines = cells(s);
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("0:Win place strike rate for all Jockeys"));
    EXPECT_EQ(lines[1], QString());
    // The figure headings move with the name width. At 18 the runs stand at 13 + 18 = 31 and the
    // wins at 24 + 18 = 42; the figures below start a column or two further right or level with
    // their headings.
    EXPECT_EQ(lines[2], QStringLiteral("1:TAB|15:Name|31:Runs|42:Wins|51:Places|61:Win%|71:Place%|80:[$Ave]"));
    EXPECT_EQ(lines[4], QStringLiteral("1:1|6:J SMITH|33:12|42:3|51:2|61:25%|71:41.66%|81:$5.3"));
    // Zero counts and empty percentages give a dash. The per-win text "$0" does too, because this
    // record has no dividends.
    EXPECT_EQ(lines[5], QStringLiteral("1:2|6:LONGER JOCKEY|33:2.5|42:-|51:-|61:-|71:-|81:-"));
    EXPECT_EQ(lines[6], QString());

    const DrawItem* title = s.find(QStringLiteral("Win place strike rate for all Jockeys"));
    const DrawItem* header = s.find(QStringLiteral("Places"));
    const DrawItem* row = s.find(QStringLiteral("LONGER JOCKEY"));
    EXPECT_EQ(title->font.size, 8);
    // The underline belongs to the heading line alone: it must be switched on after the title and
    // off again before the rows, or every row would be underlined.
    EXPECT_FALSE(title->font.underline);
    EXPECT_EQ(header->font.size, 6);
    EXPECT_TRUE(header->font.underline);
    EXPECT_FALSE(row->font.underline);
}

TEST(JockeyTrainerReport, ShortNamesMoveTheFigureHeadingsRightOnTheHeaderLine)
{
    // No record has a choice: W is 5, so the runs heading (column 18) would fall inside "Jockey / Trainer";
    // it stands one blank past it instead, the headings after it as far right as they need.
    const std::vector<JockeyTrainerRecord> none = {rec(1, JTKind::Nothing, QString(), QString())};
    RecorderSurface s = screenSurface();
    EXPECT_EQ(drawJockeyTrainerReport(s, ReportKind::JockeyTrainerPairs, none, 8, 6), 0);
    const QStringList lines = cells(s);
    // The recorder keeps the column that was asked for, so the text still says 18 for the runs.
    // "Jockey / Trainer" starts at 10 and is 16 characters long, so it covers that column; the
    // shift shows only in the x positions checked below.
    EXPECT_EQ(lines[2], QStringLiteral("1:TAB|10:Jockey / Trainer|18:Runs|29:Wins|38:Places|48:Win%|58:Place%|67:[$Ave]"));
    EXPECT_EQ(lines[3], QString());
    // Without rows there are still the four lines above the table and the empty one that follows
    // it.
    EXPECT_EQ(lines.size(), 5);
    EXPECT_DOUBLE_EQ(s.find(QStringLiteral("Runs"))->x,
                     s.find(QStringLiteral("Jockey / Trainer"))->x2 + s.textWidth(QStringLiteral(" ")));
    EXPECT_EQ(fixtures::crowdedPieces(s.log()), QStringList());
}

TEST(JockeyTrainerReport, ThePrintedCopyHasItsHeadingAndTheSameRowsAtTwelvePoints)
{
    RaceState race;
    race.racedatelong = QStringLiteral("5-April-2002");
    // The detail texts are supplied by a function, which the heading calls for the current
    // contents of the boxes. It must be set before the heading is made.
    race.raceDetailTexts = [] {
        RaceDetailTexts boxes;
        boxes.venue = QStringLiteral("BELMONT");
        boxes.raceNumber = QStringLiteral(" 3 ");
        boxes.raceLength = QStringLiteral("1200 m");
        return boxes;
    };
    // The print date is passed in, so the result does not depend on the day the test runs. The
    // heading also trims the race number " 3 " and turns "1200 m" into "1200 metres".
    const QString heading = jockeyTrainerPrintHeading(race, QDate(2026, 3, 7));
    EXPECT_EQ(heading, QStringLiteral("Report for: BELMONT Race 3 on 5-April-2002 over 1200 metres on 07-March-2026"));

    const auto records = field();
    RecorderSurface screen = screenSurface();
    drawJockeyTrainerReport(screen, ReportKind::AllTrainers, records, 8, 6);
    RecorderSurface paper;
    printJockeyTrainerReport(paper, ReportKind::AllTrainers, records, heading);
    QStringList printed = cells(paper);
    EXPECT_EQ(printed.at(0), QStringLiteral("0:Tarvex for Horses Version 2002 Rev 1"));
    EXPECT_EQ(printed.at(1), QStringLiteral("0:") + heading);
    EXPECT_EQ(printed.mid(3), cells(screen));
    for (const DrawItem& item : paper.items()) {
        // Everything under the banner line is printed at 12 points.
        if (item.kind == DrawItem::Kind::Text && item.lineIndex > 0) {
            EXPECT_EQ(item.font.size, 12);
        }
    }
    // The page orientation has to be the first thing recorded, ahead of any text on the page.
    EXPECT_EQ(paper.items().front().kind, DrawItem::Kind::Orientation);
}

namespace {

// A pair record whose three groups hold counts of `digits` digits (rides 4..04, wins 2..01, places
// 1..02), a win rate of 24.99%, a place rate of 37.49% and $7.37 a win.
JockeyTrainerRecord countedPair(int tab, const QString& jockey, const QString& trainer, int digits)
{
    JockeyTrainerRecord r = rec(tab, JTKind::Pair, jockey, trainer);
    // The power of ten that gives a count its length. With 3 digits the unit is 100, so there are
    // 404 rides, 201 wins and 102 places; with 1 digit they are 8, 3 and 3.
    const auto unit = static_cast<std::int64_t>(std::pow(10, digits - 1));
    for (JTGroup group : {JTGroup::Jockey, JTGroup::Trainer, JTGroup::Combo}) {
        // The group writes through to r, so the same loop body fills the jockey, trainer and pair
        // figures.
        StrikeGroup g = strikeGroup(r, group);
        g.runs = Currency::fromInt(4 * unit + 4);
        g.wins = Currency::fromInt(2 * unit + 1);
        g.places = Currency::fromInt(unit + 2);
        g.winPct = QStringLiteral("24.99%");
        g.placePct = QStringLiteral("37.49%");
        g.perWin = QStringLiteral("$7.37");
        // Seven for each win, 1407 for 201 wins. It must not be zero, or the last column would
        // show a dash instead of the per-win text.
        g.dividends = Currency::fromInt(7 * (2 * unit + 1));
    }
    return r;
}

} // namespace

TEST(JockeyTrainerReport, WideCountsAndLongNamesKeepApartOnTheirRowsUnderTheirHeadings)
{
    struct Names {
        const char* jockeys[3];
        const char* trainers[3];
        bool fit; // short enough for the columns the name width gives
    };
    // The first set is the ordinary case. In the second a long jockey name meets a short trainer
    // name and the other way round, so the names are wide in different rows.
    const Names nameSets[] = {
        {{"Purton Zac", "Teetan Karis", "Badel Alex"}, {"Size John", "Fownes Caspar", "Yiu Pui-fai"}, true},
        {{"H BOWMAN-MACDONALD", "W M LAI", "Z PURTON"}, {"W Y SO", "MWANGI WAWERU-HAYES", "J SIZE"}, false},
    };
    for (const Names& n : nameSets) {
        for (int kind : {ReportKind::JockeyTrainerPairs, ReportKind::AllJockeys, ReportKind::AllTrainers}) {
            for (bool paper : {false, true}) {
                // Both surfaces are drawn from identical records, so only the width of the counts
                // differs between two calls for the same names, report and medium.
                const auto draw = [&](int digits) {
                    std::vector<JockeyTrainerRecord> records;
                    for (int i = 0; i < 3; ++i)
                        records.push_back(countedPair(i + 1, QString::fromLatin1(n.jockeys[i]),
                                                      QString::fromLatin1(n.trainers[i]), digits));
                    auto s = paper ? std::make_unique<RecorderSurface>()
                                   : std::make_unique<RecorderSurface>(9135, 5415, false, SurfaceFont::pictureBoxDefault(),
                                                                       Qt::white, Qt::black);
                    if (paper)
                        printJockeyTrainerReport(*s, kind, records, QStringLiteral("Report for: SHA TIN"));
                    else
                        drawJockeyTrainerReport(*s, kind, records, 8, 6);
                    return s;
                };
                // One-digit counts serve as the layout that the wider ones are compared with.
                const auto narrow = draw(1);
                // On paper the three lines before the report push its heading line from 2 to 5.
                // The three rows follow a blank line, at header + 2 to header + 4.
                const int header = paper ? 5 : 2;
                for (int digits = 3; digits <= 6; ++digits) {
                    const auto wide = draw(digits);
                    const std::string what = std::string(n.jockeys[0]) + ", kind " + std::to_string(kind)
                        + (paper ? " on paper, " : " on screen, ") + std::to_string(digits) + " digits";
                    EXPECT_EQ(fixtures::tableFaults(wide->log(), narrow->log(), header, header + 2, header + 4, 6),
                              QStringList())
                        << what;
                    // Moving pieces apart must not push the last column over the right edge of the
                    // surface.
                    EXPECT_LE(fixtures::rightmostEdge(wide->log()), wide->scaleWidth()) << what;
                    // Exact columns are demanded only for short names with three-digit counts.
                    // Longer names or counts may move a piece to keep it apart from its neighbour,
                    // and the checks above cover those.
                    if (n.fit && digits == 3) {
                        EXPECT_EQ(fixtures::piecesOffTheirColumns(wide->log(), wide->columnWidth()), QStringList())
                            << what;
                    }
                }
            }
        }
    }
}
