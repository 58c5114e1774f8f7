// The suggested seeding view, drawn on the recorder: its lines, marks, colours and sizes, the slots it
// skips, the figures it cuts in the rating rows, and the refresh it runs first on a race from files.
#include "analysis/SeedingView.h"
#include "fixtures/RatedRace.h"
#include "platform/Messages.h"
#include "platform/RecorderSurface.h"
#include "platform/TextNumber.h"
#include "race/GraphData.h"
#include "race/RaceCodes.h"
#include "race/RaceFiles.h"
#include "race/ScratchMark.h"
#include "rating/RatedList.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

Currency cy(double v) { return Currency::fromDouble(v); }

// After the rating, the arguments follow the order of the figures between the stars on a drawn
// line: L2F, SR%, FCalc, $Ave and Runs. The values go in uncut, so a test can tell what the
// drawing does to them.
RunnerRecord figures(int tab, double rating, double l2f, double sr, double fcalc, double dollars, int runs)
{
    RunnerRecord r;
    r.TabNumber = static_cast<std::int16_t>(tab);
    r.Rating = cy(rating);
    r.LastTwoFinish = cy(l2f);
    r.PlaceStrikeRate = cy(sr);
    r.FinishCalc = cy(fcalc);
    r.DollarAverage = cy(dollars);
    r.Runs = static_cast<std::int16_t>(runs);
    return r;
}

// Slots count from 1. Both texts pass through fitText at the slot's own widths, so a slot made
// here has the same form as one filled by the program.
void setSlot(Top6Block& top6, int n, const QString& tab, const QString& name)
{
    top6.slot(n).Tab = fitText(tab, Top6Slot::TabWidth);
    top6.slot(n).Name = fitText(name, Top6Slot::NameWidth);
}

SurfaceFont pictureFont() { return SurfaceFont{QStringLiteral("MS Sans Serif"), 8.25}; }

// A race built in memory, without files, for testing the drawing on its own. TAB 9 has a rating
// row but no slot, and TAB 7 has a slot but no time-graph row, so both one-sided cases are
// covered.
struct HandMade {
    RatingState rating;
    TimeGraphTables timegraph;
    RecorderSurface surface{6675, 3615, false, pictureFont(), Qt::white, Qt::black};

    HandMade()
    {
        // The figures carry more decimals than a line shows: 3.4567 must appear as 3.45, 123.99 as
        // 123 and 0.5 dollars as 0. The negative -2.789 must become -2.78, which tells a cut
        // toward zero from rounding down, which would give -2.79.
        rating.ratings = {figures(5, 7.5, 3.4567, 50, -2.789, 123.99, 12), figures(3, 0.5, 1.234, 33.3333, 1.5, 10, 4),
                          figures(7, 6, 2, 25, 1, 0.5, 3), figures(9, 4, 3.4567, 10, 2.3456, 99.9, 8)};
        setSlot(rating.top6, 1, QStringLiteral("5"), QStringLiteral("ALPHA .(2)"));
        setSlot(rating.top6, 2, QStringLiteral("3"), QStringLiteral("BRAVO .(5)"));
        setSlot(rating.top6, 3, QStringLiteral("7"), QStringLiteral("CHARLIE .(1)"));
        rating.top6.slot(4).makeEmpty();
        // The capitals matter: the filler name has to be recognised whatever its case, or this
        // slot would take a line of its own.
        setSlot(rating.top6, 5, QString(), QStringLiteral("NOT GIVEN"));
        rating.top6.slot(6).makeEmpty();
        // The leading blank makes this text differ from slot 2's "3", so the (F) mark appears only
        // if the two are compared as numbers.
        rating.top6.FastestLastRace.Tab = fitText(QStringLiteral(" 3"), PickRef::TabWidth);
        // Time order: TAB 3, a scratched runner, TAB 5, TAB 9; no row for TAB 7.
        const char* tabs[] = {"3", "11_S", "5", "9"};
        for (int r = 1; r <= 4; ++r)
            timegraph.sum(r, 1) = QString::fromLatin1(tabs[r - 1]);
        timegraph.rowCount = 4;
    }
};

const QStringList kLegend{
    QString(),
    QStringLiteral(" (W/P) Suggested best Win/Place."),
    QStringLiteral(" (F) Fastest last race."),
    QStringLiteral(" (T*) Position on time average graph."),
    QStringLiteral(" (R*) Tarvex's rating out of 10."),
    QStringLiteral(" *L2F_SR%_FCalc_$Ave_Runs*"),
    QString(),
};

// Marks such as " (F)" are drawn both beside a runner and in the legend, so a search by text alone
// could return the wrong piece. The text must match a whole drawn piece, blanks included; the
// result is null when that line has no such piece.
const DrawItem* itemOnLine(const RecorderSurface& s, const QString& text, int line)
{
    for (const DrawItem* item : s.log().findAll(text))
        if (item->lineIndex == line)
            return item;
    return nullptr;
}

} // namespace

TEST(SeedingView, LinesMarksColoursAndSizes)
{
    HandMade f;
    f.surface.setFontUnderline(true); // left over from an earlier drawing
    drawtop6seeding(f.surface, f.timegraph, f.rating);

    QStringList expected{
        QStringLiteral("Suggested seeding for up to 6 Horses"),
        QString(),
        QStringLiteral(" 5   ALPHA .(2) (W/P) R7.5 T2 *3.45_50%_-2.78_$123_12*"),
        QStringLiteral(" 3   BRAVO .(5) (F) R.5 T1 *1.23_33.3333%_1.5_$10_4*"),
        QStringLiteral(" 7   CHARLIE .(1) R6 *2_25%_1_$0_3*"),
    };
    expected += kLegend;
    expected << QStringLiteral("***** Jockey rating included*****") << QString();
    EXPECT_EQ(f.surface.lines(), expected);
    EXPECT_EQ(f.surface.log().count(DrawItem::Kind::Clear), 1);

    const DrawItem* heading = f.surface.find(QStringLiteral("Suggested seeding for up to 6 Horses"));
    ASSERT_TRUE(heading);
    EXPECT_TRUE(heading->font.underline);
    EXPECT_EQ(heading->font.size, 8);
    EXPECT_EQ(heading->font.name, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(heading->color, paletteColor(15));

    // Each entry is one separately drawn piece with the line it stands on, its palette number and
    // whether it is bold. The loop below also checks that the heading's underline was switched off
    // before the runners were drawn.
    const struct {
        const char* text;
        int line;
        int colour;
        bool bold;
    } pieces[] = {
        {" 5   ", 2, 15, false}, {"ALPHA .(2)", 2, 15, false}, {" (W/P)", 2, 14, true}, {" R7.5", 2, 10, false},
        {" T2", 2, 11, false}, {" *3.45_50%_-2.78_$123_12*", 2, 15, false}, {" (F)", 3, 14, true},
        {" R.5", 3, 10, false}, {" T1", 3, 11, false}, {" R6", 4, 10, false},
    };
    for (const auto& p : pieces) {
        const DrawItem* item = itemOnLine(f.surface, QString::fromLatin1(p.text), p.line);
        ASSERT_TRUE(item) << p.text;
        EXPECT_EQ(item->color, paletteColor(p.colour)) << p.text;
        EXPECT_EQ(item->font.bold, p.bold) << p.text;
        EXPECT_EQ(item->font.size, 6) << p.text;
        EXPECT_FALSE(item->font.underline) << p.text;
    }
    // The name stands at column 6; slot 3's missing time-graph row leaves no mark at all, slot 1's marks
    // follow its name directly.
    EXPECT_EQ(itemOnLine(f.surface, QStringLiteral("CHARLIE .(1)"), 4)->column, 6);
    EXPECT_EQ(f.surface.log().findAll(QStringLiteral("   ")).size(), 0u);

    const DrawItem* legendMark = itemOnLine(f.surface, QStringLiteral(" (T*)"), 8);
    ASSERT_TRUE(legendMark);
    EXPECT_EQ(legendMark->color, paletteColor(11));
    EXPECT_EQ(legendMark->font.size, 8);
    EXPECT_EQ(f.surface.find(QStringLiteral(" (R*)"))->color, paletteColor(10));
    EXPECT_EQ(f.surface.find(QStringLiteral("***** Jockey rating included*****"))->color, paletteColor(15));
}

TEST(SeedingView, FiguresOfDrawnRunnersAreCutInTheirRowsOnly)
{
    HandMade f;
    drawtop6seeding(f.surface, f.timegraph, f.rating);
    // rating() counts from 1, so this is TAB 5, the first row of the fixture. The drawing writes
    // the cut figures back into the row: two decimals for L2F and FCalc, whole dollars for the
    // average.
    const RunnerRecord& alpha = f.rating.rating(1);
    EXPECT_EQ(alpha.LastTwoFinish, cy(3.45));
    EXPECT_EQ(alpha.FinishCalc, cy(-2.78));
    EXPECT_EQ(alpha.DollarAverage, cy(123));
    EXPECT_EQ(alpha.Rating, cy(7.5));
    EXPECT_EQ(alpha.PlaceStrikeRate, cy(50));
    // TAB 9 is not drawn: its row keeps its full figures.
    const RunnerRecord& undrawn = f.rating.rating(4);
    EXPECT_EQ(undrawn.LastTwoFinish, cy(3.4567));
    EXPECT_EQ(undrawn.FinishCalc, cy(2.3456));
    EXPECT_EQ(undrawn.DollarAverage, cy(99.9));

    // Drawing again changes nothing further and shows the cut values.
    const auto before = f.rating.ratings;
    // Both copies are taken after the first drawing, so they hold the cut figures. A cut that took
    // a little more off each time would show up in the second drawing.
    const QStringList firstLines = f.surface.lines();
    drawtop6seeding(f.surface, f.timegraph, f.rating);
    EXPECT_EQ(f.surface.lines(), firstLines);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(f.rating.ratings[i].LastTwoFinish, before[i].LastTwoFinish);
        EXPECT_EQ(f.rating.ratings[i].DollarAverage, before[i].DollarAverage);
    }
}

TEST(SeedingView, SlotsFourToSixHoldingNotGivenAreSkippedSlotsOneToThreeNever)
{
    HandMade f;
    // A field of three: slots 4 to 6 empty (one in capitals); then a field where slot 5 has a runner.
    drawtop6seeding(f.surface, f.timegraph, f.rating);
    EXPECT_EQ(f.surface.lines().mid(5, 7), kLegend) << "the legend follows the third runner";

    setSlot(f.rating.top6, 5, QStringLiteral("9"), QStringLiteral("INDIA .(9)"));
    setSlot(f.rating.top6, 3, QString(), QStringLiteral("Not Given"));
    drawtop6seeding(f.surface, f.timegraph, f.rating);
    const QStringList lines = f.surface.lines();
    EXPECT_EQ(lines[4], QStringLiteral("     Not Given R0 **"));
    EXPECT_EQ(lines[5], QStringLiteral(" 9   INDIA .(9) R4 T3 *3.45_10%_2.34_$99_8*"));
    // The blank line that opens the legend comes right after INDIA, which shows that slots 4 and 6
    // left nothing behind.
    EXPECT_EQ(lines[6], QString());
}

TEST(SeedingView, FillerAndRunnerWithoutRowShowR0AndNothingLeftOver)
{
    HandMade f;
    // A small field's filler won slot 2; slot 3 names a runner that has no rating row. The summary has
    // thirty rows, the empty ones of number value 0.
    setSlot(f.rating.top6, 2, QStringLiteral("0"), QStringLiteral("Not Given"));
    setSlot(f.rating.top6, 3, QStringLiteral("12"), QStringLiteral("LIMA .(4)"));
    // A blank pick must not be read as number 0, or it would match the filler's TAB 0 in slot 2
    // and mark it (F).
    f.rating.top6.FastestLastRace.Tab = fitText(QString(), PickRef::TabWidth);
    drawtop6seeding(f.surface, f.timegraph, f.rating);
    const QStringList lines = f.surface.lines();
    EXPECT_EQ(lines[2], QStringLiteral(" 5   ALPHA .(2) (W/P) R7.5 T2 *3.45_50%_-2.78_$123_12*"));
    // The filler's TAB 0 yields three blanks where a time-graph mark would stand, hence four
    // blanks before the stars. TAB 12 on the next line matches no row at all and leaves just one.
    EXPECT_EQ(lines[3], QStringLiteral(" 0   Not Given R0    **"));
    EXPECT_EQ(lines[4], QStringLiteral(" 12  LIMA .(4) R0 **"));
    // A blank fastest pick marks no slot.
    EXPECT_FALSE(f.surface.find(QStringLiteral(" (F)")) && f.surface.find(QStringLiteral(" (F)"))->lineIndex < 5);
}

TEST(SeedingView, FastestRunnerInSlotOneShowsWinPlaceThenF)
{
    HandMade f;
    // Moving the pick to slot 1 must also take the (F) away from TAB 3 in slot 2.
    f.rating.top6.FastestLastRace.Tab = QStringLiteral("5   ");
    drawtop6seeding(f.surface, f.timegraph, f.rating);
    EXPECT_EQ(f.surface.lines()[2], QStringLiteral(" 5   ALPHA .(2) (W/P) (F) R7.5 T2 *3.45_50%_-2.78_$123_12*"));
    EXPECT_EQ(f.surface.lines()[3], QStringLiteral(" 3   BRAVO .(5) R.5 T1 *1.23_33.3333%_1.5_$10_4*"));
}

TEST(SeedingView, TimeGraphPlaceCountsOnlyUnscratchedRows)
{
    TimeGraphTables t;
    // Both the capital and the small scratch mark are present, and TAB 7 stands in two rows, to
    // test the counting and the choice among several matches.
    const char* tabs[] = {"3", "7_S", "5", "7_s", "12"};
    for (int r = 1; r <= 5; ++r)
        t.sum(r, 1) = QString::fromLatin1(tabs[r - 1]);
    EXPECT_EQ(timeGraphMark(t, 3, QStringLiteral("   ")), QStringLiteral(" T1"));
    EXPECT_EQ(timeGraphMark(t, 5, QStringLiteral("   ")), QStringLiteral(" T2"));
    EXPECT_EQ(timeGraphMark(t, 12, QStringLiteral("   ")), QStringLiteral(" T3"));
    // The last matching row wins, and a scratched row is not counted.
    EXPECT_EQ(timeGraphMark(t, 7, QStringLiteral("   ")), QStringLiteral(" T2"));
    // For TAB 7 above, row 2 matches at a count of 1 and row 4 at a count of 2, so the later T2
    // stands. TAB 4 is in no row and gets no mark.
    EXPECT_EQ(timeGraphMark(t, 4, QString()), QString());
    // TAB 0 gets no place; the three blanks passed in come back as they are.
    EXPECT_EQ(timeGraphMark(t, 0, QStringLiteral("   ")), QStringLiteral("   "));
}

TEST(SeedingView, JockeyLeftOutLineIsYellowAndBold)
{
    HandMade f;
    f.rating.jockeyout = true;
    drawtop6seeding(f.surface, f.timegraph, f.rating);
    const QStringList lines = f.surface.lines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("------>Jockey rating not included<------"));
    EXPECT_EQ(lines.last(), QString());
    // The line is drawn in three pieces, so each is looked up separately. Bold must be off again
    // afterwards, or it would carry over into the next drawing on this surface.
    for (const char* piece : {"------>", "Jockey rating not included", "<------"}) {
        const DrawItem* item = f.surface.find(QString::fromLatin1(piece));
        ASSERT_TRUE(item) << piece;
        EXPECT_EQ(item->color, paletteColor(14));
        EXPECT_TRUE(item->font.bold);
    }
    EXPECT_FALSE(f.surface.fontBold());
}

namespace {

// A race loaded from files in a temporary directory, for testing the refresh that comes before the
// drawing. The directory is declared first and so is destroyed last, after the race that points
// into it.
struct FileRace {
    QTemporaryDir dir;
    fixtures::RaceFixture fixture = fixtures::preparedRace(QStringLiteral("Northfield"), QStringLiteral("04_05_02"), 3, 9);
    RaceState race;
    RatingState rating;
    RecorderSurface surface{6675, 3615, false, pictureFont(), Qt::white, Qt::black};

    FileRace()
    {
        // The old status has to be saved before it is overwritten, or both fields would say
        // Scratched.
        fixture.horses[3].SavedStatus = fixture.horses[3].Status;
        fixture.horses[3].Status = EntryStatus::Scratched; // TAB 4
        fixture.withTimeGraph();
        fixtures::loadRace(race, fixture, dir.path());
        // Rating comes before seeding, since the slots are filled from the rated runners.
        rerateall(race, rating);
        fixtures::seedFromRated(race, rating);
    }

    // The time-graph mark the summary as it stands gives the runner of `tab`, counted by hand.
    QString placeOf(int tab) const
    {
        int place = 0;
        for (int r = 1; r <= race.timegraph.rowCount; ++r) {
            const QString& cell = race.timegraph.sum(r, 1);
            if (hasScratchMark(cell))
                continue;
            ++place;
            if (numberOfText(cell) == tab)
                return QStringLiteral(" T") + QString::number(place);
        }
        return QString();
    }
};

} // namespace

TEST(SeedingView, ReratesMarksAndReadsTheTimeGraphBeforeDrawing)
{
    FileRace f;
    ASSERT_EQ(f.rating.ratings.size(), 8u);
    ScriptedMessages messages;
    // The totals and the time-graph tables are wiped, so whatever is found after the call must
    // have been worked out or read by showtop6seeding itself.
    for (EntryRecord& e : f.race.entries)
        e.RatingTotal = Currency();
    f.race.timegraph.clear();

    showtop6seeding(f.surface, f.race, f.rating);
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join(u'|').toStdString();
    // Re-rated: the field's totals are back.
    EXPECT_GT(f.race.entry(1).RatingTotal, Currency());
    // The summary is read, marked and in time order; the marks follow it.
    const TimeGraphTables& t = f.race.timegraph;
    // All nine rows are there, the scratched TAB 4 included. Column 1 holds the TAB and column 2
    // the time average by which the rows are ordered, largest first.
    ASSERT_EQ(t.rowCount, 9);
    for (int r = 2; r <= t.rowCount; ++r)
        EXPECT_GE(numberOfText(t.sum(r - 1, 2)), numberOfText(t.sum(r, 2)));
    const QStringList lines = f.surface.lines();
    for (int n = 1; n <= 6; ++n) {
        // Slot n is drawn on line n + 1. The mark must stand directly before the starred figures,
        // as in " T2 *".
        const int tab = static_cast<int>(numberOfText(f.rating.top6.slot(n).Tab));
        EXPECT_TRUE(lines[n + 1].contains(f.placeOf(tab) + QStringLiteral(" *"))) << lines[n + 1].toStdString();
    }
}

TEST(SeedingView, RaceWithoutTimeGraphFileTellsOnceAndPlacesByTheTablesItHas)
{
    FileRace f;
    // The tables must be loaded while the file still exists; removing it afterwards leaves a race
    // that has tables but nothing to read them from.
    ASSERT_TRUE(loadGraphData(f.race));
    ASSERT_TRUE(QFile::remove(timeGraphFilePath(f.race)));
    ScriptedMessages messages;
    ManualModeNotice notice;
    showtop6seeding(f.surface, f.race, f.rating, notice);
    EXPECT_EQ(messages.texts(), QStringList{kManualModeText});
    // The tables worked out before stand in time order, largest first, as a file's do: the marks follow
    // the time average, not the TAB numbers.
    const TimeGraphTables& t = f.race.timegraph;
    for (int r = 2; r <= t.rowCount; ++r)
        EXPECT_GE(numberOfText(t.sum(r - 1, 2)), numberOfText(t.sum(r, 2))) << r;
    bool outOfTabOrder = false;
    for (int n = 1; n <= 6; ++n) {
        const int tab = static_cast<int>(numberOfText(f.rating.top6.slot(n).Tab));
        // The mark this runner would get if the rows stood in TAB order. TAB 4 is scratched, so
        // every later runner moves up one: TAB 5 would be T4. At least one real mark has to
        // differ, or the checks could not tell time order from TAB order.
        const QString byTab = QStringLiteral(" T") + QString::number(tab < 4 ? tab : tab - 1);
        outOfTabOrder = outOfTabOrder || f.placeOf(tab) != byTab;
        EXPECT_TRUE(f.surface.lines()[n + 1].contains(f.placeOf(tab) + QStringLiteral(" *"))) << tab;
    }
    EXPECT_TRUE(outOfTabOrder) << "the fixture's time order must differ from its TAB order";
    EXPECT_FALSE(QFile::exists(timeGraphFilePath(f.race))) << "reading never creates the file";

    // Redrawn with the same notice: no second message. With no tables yet there are no marks.
    f.race.timegraph.clear();
    showtop6seeding(f.surface, f.race, f.rating, notice);
    EXPECT_EQ(messages.texts(), QStringList{kManualModeText});
    for (int n = 1; n <= 6; ++n)
        EXPECT_FALSE(f.surface.lines()[n + 1].contains(QRegularExpression(QStringLiteral(" T\\d"))))
            << f.surface.lines()[n + 1].toStdString();
}
