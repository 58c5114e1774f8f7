// The printed rating view through the drawing recorder: the race heading in both units, the columns
// of the whole-field list with its cut figures, the top six with their marks and the legend, the end
// of the job, and the number-to-text conversion for print.
#include "fixtures/DrawnLines.h"
#include "platform/RecorderSurface.h"
#include "rating/PrintNumber.h"
#include "rating/RatingViewPrint.h"

#include <gtest/gtest.h>

using namespace tarvex;

namespace {

Currency cy(double v) { return Currency::fromDouble(v); }

// A fixed day handed to the print keeps the "Printed on" text the same whenever the test runs.
const QDate kToday(2024, 3, 5);

// The extra blanks show what the heading trims: the course and start time lose theirs on both
// sides, while the race number keeps its two leading ones, which is why the expected text reads
// "Race   3".
RaceHeadingTexts boxes(const QString& length)
{
    return RaceHeadingTexts{QStringLiteral("  RANDWICK "), QStringLiteral("  3  "), length, QStringLiteral(" 1.23 ")};
}

RaceState metricRace()
{
    RaceState race;
    race.metric = true;
    race.racedatelong = QStringLiteral("20-March-2002");
    return race;
}

// Figures not set here stay at their defaults, so a plain row also shows how zeros print. The
// texts are padded to their field widths because the printed name is compared with its padding.
RunnerRecord row(int tab, const QString& name, double rating)
{
    RunnerRecord r;
    r.TabNumber = static_cast<std::int16_t>(tab);
    r.Name = fitText(name, RunnerRecord::NameWidth);
    r.Rating = cy(rating);
    r.DistanceChange = fitText(QStringLiteral("200_Up"), RunnerRecord::DistanceChangeWidth);
    return r;
}

// The text pieces of one printed line, by the column each was placed at.
std::map<int, QString> piecesOfLine(const RecorderSurface& job, int lineIndex)
{
    return fixtures::piecesOfLine(job.log(), lineIndex);
}

// Fills five slots and leaves the sixth as an empty one, with a blank tab and the name "Not
// Given". The fastest runner is given by tab alone, since the marks are chosen by matching that
// tab against the slots.
void setTop6(RatingState& rating, const QString& fastestTab)
{
    const char* names[6] = {"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO", "Not Given"};
    const char* tabs[6] = {"1", "2", "3", "4", "5", ""};
    for (int i = 1; i <= 6; ++i) {
        rating.top6.slot(i).Tab = fitText(QString::fromLatin1(tabs[i - 1]), 4);
        rating.top6.slot(i).Name = fitText(QString::fromLatin1(names[i - 1]), 30);
    }
    rating.top6.FastestLastRace.Tab = fitText(fastestTab, 4);
}

} // namespace

TEST(PrintNumber, NoTrailingZerosAndNoDigitBeforeThePointBelowOne)
{
    const std::pair<double, const char*> cases[] = {
        {0.25, ".25"}, {-0.25, "-.25"}, {0, "0"}, {12, "12"}, {12.5, "12.5"}, {-12.75, "-12.75"},
        {100.1, "100.1"}, {0.0001, ".0001"}, {33.3333, "33.3333"}, {1000000, "1000000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(printNumber(cy(value)), QString::fromLatin1(text)) << value;
    // The lowest 64-bit value has no positive counterpart, so a conversion that simply negates it
    // would overflow. Its sign and first digit are enough to show that it came through.
    EXPECT_EQ(printNumber(Currency::fromRaw(std::numeric_limits<std::int64_t>::min())).left(2), QStringLiteral("-9"));
    // A number on its own has a blank where the minus sign would stand and one blank after it: 7
    // becomes " 7 " and -3 becomes "-3 ".
    EXPECT_EQ(printNumberOnItsOwn(7), QStringLiteral(" 7 "));
    EXPECT_EQ(printNumberOnItsOwn(12), QStringLiteral(" 12 "));
    EXPECT_EQ(printNumberOnItsOwn(-3), QStringLiteral("-3 "));
}

TEST(RatingViewPrint, HeadingInMetresAndYards)
{
    RaceState race = metricRace();
    EXPECT_EQ(ratingViewHeading(race, boxes(QStringLiteral(" 1200 m "))),
              QStringLiteral("Rating view, RANDWICK Race   3 on 20-March-2002 over 1200 metres. Start Time:- 1.23"));
    // The unit word follows the metric flag, and the letter typed in the box is dropped, so "1320
    // y" must not turn into "1320 y yards".
    race.metric = false;
    EXPECT_EQ(ratingViewHeading(race, boxes(QStringLiteral("1320 y"))),
              QStringLiteral("Rating view, RANDWICK Race   3 on 20-March-2002 over 1320 yards. Start Time:- 1.23"));
    // A length box without its unit letter still names the unit once.
    EXPECT_EQ(ratingViewHeading(race, boxes(QStringLiteral("1320"))),
              QStringLiteral("Rating view, RANDWICK Race   3 on 20-March-2002 over 1320 yards. Start Time:- 1.23"));
}

TEST(RatingViewPrint, WholeFieldSectionColumnsAndCutFigures)
{
    RaceState race = metricRace();
    race.condgood = false;
    race.conddead = true;
    RatingState rating;
    rating.ratingview = RatingView::WholeField;
    RunnerRecord first = row(7, QStringLiteral("SILVER ARROW .(5)"), 12.5);
    first.FinishCalc = cy(-2.519);
    first.LastTwoFinish = cy(3.1416);
    first.Speed = cy(15.4567);
    first.PlaceStrikeRate = cy(0.5);
    first.DollarAverage = cy(12.75);
    rating.ratings = {first, row(12, QStringLiteral("BLUE"), 0)};

    RecorderSurface job;
    job.setFontBold(true); // the section starts from 10 points, not bold, whatever came before
    job.setFontSize(8);
    printratingview(job, race, rating, boxes(QStringLiteral("1200 m")), kToday);

    const QStringList lines = job.lines();
    // Ten lines: the heading on 1, the date and track on 3, the column titles on 5 and the two
    // runners on 7 and 8, with an empty line before, between and after these parts.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral("Rating view, RANDWICK Race   3 on 20-March-2002 over 1200 metres. Start Time:- 1.23"));
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines[3], QStringLiteral("Printed on 05-March-2024:Track is Dead"));
    EXPECT_EQ(lines[4], QString());
    EXPECT_EQ(lines[6], QString());

    const DrawItem* heading = job.find(QStringLiteral("Rating view, "), true);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->column, 2);
    EXPECT_EQ(heading->font.size, 12);
    EXPECT_TRUE(heading->font.underline);
    EXPECT_FALSE(heading->font.bold);

    const std::map<int, QString> titles = piecesOfLine(job, 5);
    const std::map<int, QString> expectedTitles{
        {2, QStringLiteral("List of all horses in Race")}, {42, QStringLiteral("Tot")}, {47, QStringLiteral("FCalc")},
        {53, QStringLiteral("L2F")}, {59, QStringLiteral("TCalc")}, {67, QStringLiteral("Up/Down")},
        {77, QStringLiteral("SRate%")}, {86, QStringLiteral("$Srate")}};
    EXPECT_EQ(titles, expectedTitles);
    EXPECT_TRUE(job.find(QStringLiteral("Tot"))->font.underline);

    const std::map<int, QString> runner = piecesOfLine(job, 7);
    // The keys are print columns. The cuts show in the values: -2.519 prints as -2.51, 3.1416 as
    // 3.14, 15.4567 as 15.456 and 12.75 dollars as $12. The strike rate is not cut and prints as
    // .5% without a leading zero.
    const std::map<int, QString> expectedRunner{
        {2, QStringLiteral(" 7 ")}, {6, fitText(QStringLiteral("SILVER ARROW .(5)"), 30)}, {42, QStringLiteral("12.5")},
        {47, QStringLiteral("-2.51")}, {53, QStringLiteral("3.14")}, {59, QStringLiteral("15.456")},
        {67, QStringLiteral("200_Up")}, {77, QStringLiteral(".5%")}, {86, QStringLiteral("$12")}};
    EXPECT_EQ(runner, expectedRunner);
    const DrawItem* dollars = job.find(QStringLiteral("$12"));
    EXPECT_EQ(dollars->font.size, 12);
    EXPECT_FALSE(dollars->font.underline);
    // Columns count from 1, so column 86 begins 85 average character widths from the left,
    // measured in the 12-point font in force when the piece is drawn.
    EXPECT_NEAR(dollars->x, 85 * dollars->font.averageCharWidth(), 1e-6);
    EXPECT_EQ(piecesOfLine(job, 8).at(86), QStringLiteral("$0"));
    EXPECT_EQ(lines[9], QString());

    // The figures were cut in the rows themselves; the section leaves the job open.
    EXPECT_EQ(rating.rating(1).DollarAverage, cy(12));
    EXPECT_EQ(rating.rating(1).Speed, cy(15.456));
    EXPECT_EQ(rating.rating(1).FinishCalc, cy(-2.51));
    // The top-six section follows in the same job, so this section must not end the document; the
    // top-six section does that.
    EXPECT_EQ(job.log().count(DrawItem::Kind::EndDoc), 0);
    EXPECT_FALSE(job.ended());
}

TEST(RatingViewPrint, TrackTextIsTheLastConditionSetAndNoneLeavesTheLineEmpty)
{
    RaceState race = metricRace();
    RatingState rating;
    rating.ratingview = RatingView::WholeField;
    // Slow and Dead are both set to show the order of the checks: each condition found replaces
    // the one before, and Dead comes after Slow.
    race.condgood = false;
    race.condslow = true;
    race.conddead = true; // looked at after Slow
    RecorderSurface job;
    printratingview(job, race, rating, boxes(QStringLiteral("1200 m")), kToday);
    EXPECT_EQ(job.lines()[3], QStringLiteral("Printed on 05-March-2024:Track is Dead"));

    // With no condition set the whole line stays empty, so the date is missing too, but the line
    // still takes its place.
    race.condslow = race.conddead = false;
    RecorderSurface none;
    printratingview(none, race, rating, boxes(QStringLiteral("1200 m")), kToday);
    EXPECT_EQ(none.lines()[3], QString());
}

TEST(RatingViewPrint, TopSixMarksWhenTheFirstPickIsTheFastest)
{
    RatingState rating;
    rating.ratingview = RatingView::TopSix;
    // The leading blank differs from the slot's "1   " on purpose: the two tabs must match in
    // spite of how they are padded.
    setTop6(rating, QStringLiteral(" 1"));
    RecorderSurface job;
    printratingview(job, metricRace(), rating, boxes(QStringLiteral("1200 m")), kToday);

    const QStringList lines = job.lines();
    // Eleven lines: the title on 0, the six slots on 2 to 7 and the legend on 9, with an empty
    // line after each part.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], QStringLiteral("Top 6 Horses in order"));
    EXPECT_TRUE(job.find(QStringLiteral("Top 6 Horses in order"))->font.underline);
    EXPECT_EQ(job.find(QStringLiteral("Top 6 Horses in order"))->font.size, 12);
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("1   ALPHA (W/P) (F) (S)"));
    // Each mark is a bold piece of its own that starts with a blank. The search compares whole
    // pieces, so the legend's " (F) Fastest last race" does not count as a second mark.
    for (const QString& mark : {QStringLiteral(" (W/P)"), QStringLiteral(" (F)"), QStringLiteral(" (S)")}) {
        const auto found = job.log().findAll(mark);
        ASSERT_EQ(found.size(), 1u) << mark.toStdString();
        EXPECT_TRUE(found.front()->font.bold);
        EXPECT_EQ(found.front()->lineIndex, 2);
    }
    EXPECT_FALSE(job.find(QStringLiteral("ALPHA"))->font.bold);
    // The other slots with their names at full width, the empty slot as it is.
    EXPECT_EQ(piecesOfLine(job, 3), (std::map<int, QString>{{2, QStringLiteral("2   ")}, {6, fitText(QStringLiteral("BRAVO"), 30)}}));
    EXPECT_EQ(piecesOfLine(job, 7), (std::map<int, QString>{{2, QStringLiteral("    ")}, {6, fitText(QStringLiteral("Not Given"), 30)}}));
    EXPECT_FALSE(job.find(QStringLiteral("BRAVO"), true)->font.bold);
    EXPECT_EQ(lines[8], QString());
    EXPECT_EQ(piecesOfLine(job, 9), (std::map<int, QString>{{2, QStringLiteral(" (W/P) Suggested best Win/Place")},
                                                            {42, QStringLiteral(" (F) Fastest last race")}}));
    EXPECT_TRUE(job.find(QStringLiteral(" (F) Fastest last race"))->font.bold);
    EXPECT_EQ(lines[10], QString());
    EXPECT_TRUE(job.ended());
    EXPECT_EQ(job.items().back().kind, DrawItem::Kind::EndDoc);
}

TEST(RatingViewPrint, TopSixMarksTheFastestAmongTheOthers)
{
    struct Case { const char* fastest; int markedLine; };
    for (const Case c : {Case{"4", 5}, Case{"9", -1}}) {
        RatingState rating;
        rating.ratingview = RatingView::TopSix;
        setTop6(rating, QString::fromLatin1(c.fastest));
        RecorderSurface job;
        printratingview(job, metricRace(), rating, boxes(QStringLiteral("1200 m")), kToday);

        EXPECT_EQ(job.lines()[2], QStringLiteral("1   ALPHA (W/P)"));
        // The (S) mark needs the first pick to be the fastest as well, so it must be missing in
        // both cases here.
        EXPECT_EQ(job.log().findAll(QStringLiteral(" (S)")).size(), 0u);
        const auto marks = job.log().findAll(QStringLiteral(" (F)"));
        if (c.markedLine < 0) {
            EXPECT_TRUE(marks.empty());
            continue;
        }
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks.front()->lineIndex, c.markedLine);
        EXPECT_TRUE(marks.front()->font.bold);
        // The marked slot's name is trimmed, the others keep their full width; bold ends with the line.
        EXPECT_EQ(job.lines()[5], QStringLiteral("4   DELTA (F)"));
        EXPECT_EQ(piecesOfLine(job, 6).at(6), fitText(QStringLiteral("ECHO"), 30));
        EXPECT_FALSE(job.find(QStringLiteral("ECHO"), true)->font.bold);
    }
}

TEST(RatingViewPrint, AnyOtherViewPrintsAnEmptyLine)
{
    RatingState rating;
    // With no view chosen the call still prints one empty line, and it leaves the job open because
    // just the top-six section ends it.
    rating.ratingview = RatingView::None;
    RecorderSurface job;
    printratingview(job, metricRace(), rating, boxes(QStringLiteral("1200 m")), kToday);
    EXPECT_EQ(job.lines(), QStringList{QString()});
    EXPECT_FALSE(job.ended());
}
