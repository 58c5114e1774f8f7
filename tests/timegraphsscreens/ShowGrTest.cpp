// The graph screen headless: its controls, the data view it opens on and its sorts, the time graph
// asserted on the chart's series and categories with the compress switch, Print through the recorder,
// Help and Back.
#include "fixtures/RatedRace.h"
#include "fixtures/ScreenDriving.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ScriptedPrinting.h"
#include "platform/Twips.h"
#include "platform/ui/PictureBox.h"
#include "race/RaceCodes.h"
#include "timegraphs/LeadingNumber.h"
#include "timegraphs/screens/ShowGr.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// A prepared race of `runners` runners, TAB 5 scratched, its tables as its time-graph data file holds them.
struct GraphRace {
    // Members are destroyed in reverse order, so being declared first keeps the directory that
    // loadRace is given in place until the race state is gone.
    QTemporaryDir dir;
    RaceState race;
    TimeGraphState graph;
    ScriptedMessages messages;

    // Builds the fixture in a fixed order: the runner is scratched first, then the race is loaded
    // and the tables are built, so both see the changed entry. Index 4 counts from zero, which
    // makes it TAB 5.
    explicit GraphRace(int runners)
    {
        auto f = fixtures::preparedRace(QStringLiteral("Northfield"), QStringLiteral("04_05_02"), 3, runners);
        // The old status has to be copied before the next line overwrites it.
        f.horses[4].SavedStatus = f.horses[4].Status;
        f.horses[4].Status = EntryStatus::Scratched;
        fixtures::loadRace(race, f, dir.path());
        race.timegraph = fixtures::timeGraphTables(f.horses);
        // Starts the graph in its compressed form, the one that draws ten runners when there are
        // more.
        graph.compressgraph = true;
    }
};

// Returns the first bar series on the chart, or null when there is none, so callers assert the
// result before relying on it.
QBarSeries* bars(ShowGr& s)
{
    for (QAbstractSeries* series : s.chart()->series())
        if (auto* b = qobject_cast<QBarSeries*>(series))
            return b;
    return nullptr;
}

QLineSeries* line(ShowGr& s)
{
    for (QAbstractSeries* series : s.chart()->series())
        if (auto* l = qobject_cast<QLineSeries*>(series))
            return l;
    return nullptr;
}

// Gives an empty list both when the chart has no category axis and when the axis has no
// categories, so an empty result does not tell the two apart.
QStringList categories(ShowGr& s)
{
    for (QAbstractAxis* axis : s.chart()->axes(Qt::Horizontal))
        if (auto* c = qobject_cast<QBarCategoryAxis*>(axis))
            return c->categories();
    return {};
}

// Asks for QAbstractButton, so it serves push and radio buttons alike. The text keeps its &
// mnemonic marker.
QString caption(ShowGr& s, const char* name) { return control<QAbstractButton>(&s, name)->text(); }
QString scratchLabel(ShowGr& s) { return control<QLabel>(&s, "Label1")->text(); }

} // namespace

TEST(ShowGr, ControlsAndTheDataViewItOpensOn)
{
    GraphRace r(9);
    ShowGr screen(r.race, r.graph);
    EXPECT_EQ(screen.windowTitle(), "Tarvex last5 start data and Time graph view: Version 2002 Rev 1");
    // A title passed as the third argument replaces the default one.
    EXPECT_EQ(ShowGr(r.race, r.graph, QStringLiteral("X race 1")).windowTitle(), "X race 1");
    // Positions are in twips and go through twipsToPixels before they are compared with the
    // widget's pixel position.
    const struct { const char* name; const char* caption; const char* tip; int left, top; } table[] = {
        {"Com1run", "&1 run ", "Show only the last run", 120, 6000},
        {"Com5run", "&5 runs", "Show the last 5 runs", 1080, 6360},
        {"ComAve", "&Average ", "Show the time average from the data view as a graph.", 2040, 6360},
        {"Comswitch", "&Compress view", "Show all runs", 3240, 6120},
        {"Comdata", "data &View ", "Show data lists", 5280, 6120},
        {"Comprint", "&Print", "Prints the data view", 6480, 6120},
        {"Comhelp", "&Help", "General help", 7440, 6120},
        {"Command1", "&Back", "", 8400, 6120},
    };
    for (const auto& c : table) {
        auto* b = control<QPushButton>(&screen, c.name);
        // Must be fatal, because the checks below dereference the button.
        ASSERT_TRUE(b);
        EXPECT_EQ(b->text(), c.caption);
        EXPECT_EQ(b->toolTip(), c.tip);
        EXPECT_EQ(b->pos(), QPoint(twipsToPixels(c.left), twipsToPixels(c.top))) << c.name;
        EXPECT_TRUE(screen.rect().contains(b->geometry())) << c.name << " is cut off";
    }
    EXPECT_EQ(screen.width(), control<QWidget>(&screen, "MSChart2")->width()) << "the chart fills the width";
    EXPECT_EQ(control<QPushButton>(&screen, "Com1run")->accessibleName(), QString()) << "Qt reads the caption less its &";
    // Before openDataView the label still has its initial text, although TAB 5 is already
    // scratched.
    EXPECT_EQ(scratchLabel(screen), "No Scratching(s)");
    expectPlainAccessibleNames(screen);

    screen.openDataView();
    EXPECT_FALSE(control<QWidget>(&screen, "MSChart2")->isVisibleTo(&screen));
    EXPECT_TRUE(screen.picture().isVisibleTo(&screen));
    EXPECT_TRUE(control<QWidget>(&screen, "Frame1")->isVisibleTo(&screen));
    EXPECT_FALSE(control<QPushButton>(&screen, "Comswitch")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(&screen, "POptions_1")->isChecked());
    EXPECT_EQ(scratchLabel(screen), "Scratched: 5.");
    // One line per unscratched runner under the heading, the fastest first.
    const QStringList lines = screen.picture().log().lines();
    // Nine runners less the scratched one leaves eight lines, plus the heading at index 0.
    ASSERT_EQ(lines.size(), 1 + 8);
    // A reference, not a copy: the sort buttons reorder these same rows, so later reads through t
    // see the new order.
    const TimeGraphTables& t = r.race.timegraph;
    // Starts far above the times so that the first row passes the descending check.
    double previous = 1e9;
    int line = 0;
    // Table rows count from 1 and include the scratched runner, marked by the _S suffix. It takes
    // part in the sort but has no printed line, so line only advances for the others: with the
    // scratched runner in row 3, row 4 is compared with lines[3].
    for (int row = 1; row <= t.rowCount; ++row) {
        const double time = leadingNumber(t.sum(row, 2));
        EXPECT_LE(time, previous);
        previous = time;
        if (!t.sum(row, 1).endsWith(QStringLiteral("_S"))) {
            ++line;
            EXPECT_TRUE(lines[line].startsWith(u' ' + t.sum(row, 1))) << lines[line].toStdString();
        }
    }

    // The place order: the picture is drawn again from the rows in their new order.
    QTest::mouseClick(control<QRadioButton>(&screen, "POptions_0"), Qt::LeftButton);
    for (int row = 2; row <= t.rowCount; ++row)
        EXPECT_LE(leadingNumber(t.sum(row - 1, 3)), leadingNumber(t.sum(row, 3)));
    // Only one runner is scratched, so if it sorts into row 1 the first printed line must belong
    // to row 2.
    EXPECT_TRUE(screen.picture().log().lines()[1].startsWith(u' ' + t.sum(t.sum(1, 1).endsWith(QStringLiteral("_S")) ? 2 : 1, 1)));
}

TEST(ShowGr, RunButtonsDrawTheChartAndTheSwitchCyclesTopTenAndAll)
{
    // Sixteen runners less one scratched leaves fifteen, enough for the ten-runner view and the
    // full view to differ.
    GraphRace r(16);
    ShowGr screen(r.race, r.graph);
    screen.openDataView();
    clickButton(&screen, "Com3Run");
    EXPECT_TRUE(control<QWidget>(&screen, "MSChart2")->isVisibleTo(&screen));
    EXPECT_FALSE(control<QWidget>(&screen, "Frame1")->isVisibleTo(&screen));
    EXPECT_TRUE(control<QPushButton>(&screen, "Comswitch")->isEnabled());
    EXPECT_EQ(caption(screen, "Comswitch"), "&Include last 5");
    EXPECT_EQ(scratchLabel(screen), "Scratched: 5.");

    QBarSeries* series = bars(screen);
    ASSERT_TRUE(series);
    ASSERT_EQ(series->count(), 5);
    EXPECT_EQ(series->barSets()[0]->label(), "5th\nlast");
    const QStringList cats = categories(screen);
    ASSERT_EQ(cats.size(), 10);
    // The first runner drawn is the row timerows now holds first; its bars are its runs less 14.8.
    const TimeGraphTables& t = r.race.timegraph;
    // In the compressed view a category is the TAB, an underscore and further text; after the
    // switch to all runners it is the bare TAB.
    EXPECT_TRUE(cats[0].startsWith(t.row(1, 1) + u'_')) << cats[0].toStdString();
    EXPECT_EQ(cats[0].count(QStringLiteral("<br>")), 1) << "TAB and place above the distance";
    for (int s = 0; s < 5; ++s) {
        // The sets run from the oldest start to the latest. With three runs chosen, sets 0 and 1
        // stay at zero, while sets 2 to 4 read columns 4 to 6.
        const double expected = s < 2 ? 0.0 : leadingNumber(t.row(1, s + 2)) - 14.8;
        EXPECT_NEAR(series->barSets()[s]->at(0), expected, 1e-4) << s;
    }
    QLineSeries* average = line(screen);
    ASSERT_TRUE(average);
    EXPECT_EQ(average->name(), "Race\nave");
    ASSERT_EQ(average->count(), 10);
    // The table's average field is a sum over all sixteen rows. Taking off column 7 of the
    // scratched row and dividing by the remaining 15 gives the race average, which is then lowered
    // by 14.8 like the bars.
    double total = t.average;
    for (int row = 1; row <= t.rowCount; ++row)
        if (t.row(row, 1).endsWith(QStringLiteral("_S")))
            total -= leadingNumber(t.row(row, 7));
    EXPECT_NEAR(average->at(9).y(), total / 15 - 14.8, 1e-4);

    clickButton(&screen, "Comswitch");
    EXPECT_EQ(categories(screen).size(), 15);
    EXPECT_EQ(categories(screen)[0], t.row(1, 1));
    EXPECT_EQ(caption(screen, "Comswitch"), "&Back to, top 10");
    // The accessible name has to follow the changing caption, without the &.
    EXPECT_EQ(control<QPushButton>(&screen, "Comswitch")->accessibleName(), "Back to, top 10");
    clickButton(&screen, "Comswitch");
    EXPECT_EQ(categories(screen).size(), 10);

    // Average right after a run button's draw shows every runner with all five runs.
    clickButton(&screen, "ComAve");
    EXPECT_EQ(categories(screen).size(), 15);
    // The average view puts the run count back to five after the three-run button.
    EXPECT_EQ(r.graph.graphruns, 5);

    clickButton(&screen, "Comdata");
    EXPECT_FALSE(control<QWidget>(&screen, "MSChart2")->isVisibleTo(&screen));
    EXPECT_FALSE(control<QPushButton>(&screen, "Comswitch")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(&screen, "POptions_1")->isChecked());

    // Eight runner slots: the switch stays disabled.
    GraphRace small(8);
    // Eight runners less the scratched one are seven, fewer than ten, so there is nothing to
    // compress. The switch is checked after both a run draw and an average draw.
    ShowGr few(small.race, small.graph);
    few.openDataView();
    clickButton(&few, "Com1run");
    clickButton(&few, "ComAve");
    EXPECT_FALSE(control<QPushButton>(&few, "Comswitch")->isEnabled());
    EXPECT_EQ(categories(few).size(), 7);
}

TEST(ShowGr, PrintHelpAndBack)
{
    GraphRace r(9);
    ScriptedDialogs dialogs;
    ScriptedPrinting printing;
    // Answers are used up in order: the first Print gets two copies, the second is cancelled.
    printing.answerCopies(2);
    printing.answerCancel();
    int shown = 0;
    // The checks run inside the hook while the dialog is open. A failed ASSERT here leaves only
    // the lambda, not the whole test.
    ModalHookScope hook([&](QDialog& d) {
        ++shown;
        auto& screen = static_cast<ShowGr&>(d);
        // Pins the date before printing, so the printed date line does not depend on the day the
        // test runs.
        screen.today = [] { return QDate(2002, 4, 3); };
        showActive(&d);
        clickButton(&d, "Comprint");
        ASSERT_EQ(printing.jobCount(), 2);
        EXPECT_EQ(printing.job(1).lines(), printing.job(2).lines());
        EXPECT_TRUE(printing.job(1).lines().contains(QStringLiteral("Printed on 03-April-2002:Track is Good")));
        EXPECT_EQ(printing.job(1).lines().back(), "Scratched: 5.");
        clickButton(&d, "Comprint"); // cancelled: nothing more
        EXPECT_EQ(printing.jobCount(), 2);
        clickButton(&d, "Comhelp");
        ASSERT_EQ(dialogs.helpRequests().size(), 1u);
        EXPECT_EQ(dialogs.helpRequests()[0].second, 100);
        EXPECT_TRUE(d.isVisible());
        clickButton(&d, "Command1");
        EXPECT_FALSE(d.isVisible());
    });
    // Set to false first, so that the last check shows the call itself turns compression on.
    r.graph.compressgraph = false;
    showdataviewtop10(r.race, r.graph, QStringLiteral("NORTHFIELD race 3"));
    // Without this count, a dialog that never opened would skip every check in the hook and still
    // pass.
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(r.graph.compressgraph);
}

TEST(ShowGr, EmptyTablesShowTheHeadingAndAnEmptyChart)
{
    GraphRace r(12);
    // Only the tables are emptied; the race keeps its twelve entries. The scratched label then
    // lists no numbers.
    r.race.timegraph.clear();
    ShowGr screen(r.race, r.graph);
    screen.openDataView();
    EXPECT_EQ(screen.picture().log().lines().size(), 1);
    EXPECT_EQ(scratchLabel(screen), "Scratched: ");
    clickButton(&screen, "ComAve");
    EXPECT_TRUE(categories(screen).isEmpty());
    ASSERT_TRUE(line(screen));
    EXPECT_EQ(line(screen)->count(), 0) << "no runner: no average line";
    // All five bar sets are still created, and the last one holds no values.
    EXPECT_EQ(bars(screen)->barSets()[4]->count(), 0);
}
