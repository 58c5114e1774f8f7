// The time graphs through the window controller's wiring: "&Show data/graphs" on a prepared race and on
// a race entered by hand, the analysis screen's "&Show time graphs /data.", and the runner menu's run
// graph with the panel's Next, Back and Close.
#include "analysis/screens/PrPV.h"
#include "analysis/screens/Report.h"
#include "app/WindowController.h"
#include "fixtures/DemoMeeting.h"
#include "fixtures/RaceFixture.h"
#include "fixtures/ScreenDriving.h"
#include "fixtures/TempHome.h"
#include "platform/Messages.h"
#include "platform/TextNumber.h"
#include "platform/Twips.h"
#include "platform/ui/PictureBox.h"
#include "race/GraphData.h"
#include "race/RaceCodes.h"
#include "timegraphs/HandTimeData.h"
#include "timegraphs/screens/RunGraphPanelFill.h"
#include "timegraphs/screens/ShowGr.h"

#include <QAction>
#include <algorithm>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// Opens one race on the race screen through a real WindowController and leaves that screen for the
// test to click. The order of the members matters: startDir reads the current folder before the
// controller exists, and state is built before the controller that refers to it and destroyed
// after it.
struct Program {
    // The fixture is moved into `race` first, so write is called on the member and not on the
    // emptied parameter; the path it returns is the file that open loads.
    explicit Program(fixtures::RaceFixture fixture) : race(std::move(fixture))
    {
        open(race.write(folder.path(), QStringLiteral("BELMONT 04_05_02 R_3")));
    }
    // Race `number` of the demo meeting.
    explicit Program(int number)
    {
        fixtures::writeDemoMeeting(folder.path());
        open(folder.filePath(QStringLiteral("BELMONT 04_05_02 R_%1.TVX").arg(number)));
    }
    // The folder, the end action and the race file are set before openRaceScreen. The end action
    // does nothing, so closing the screen cannot quit the test run. `screen` stays null if the
    // controller has no race screen, which is why each test asserts it before the first click.
    void open(const QString& horseFile)
    {
        state.race.appfolder = folder.path() + u'/';
        controller.setEndAction([] {});
        state.race.chooseRaceFile(horseFile);
        state.race.newrace = false;
        controller.openRaceScreen(false);
        screen = controller.raceScreen();
        if (screen)
            showActive(screen);
    }
    ~Program()
    {
        if (screen)
            screen->close();
        // The members are destroyed after this body, so the current folder is put back before
        // QTemporaryDir removes its own.
        QDir::setCurrent(startDir);
        // Objects retired with deleteLater are deleted here, while the state and the controller
        // still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString startDir = QDir::currentPath();
    fixtures::TempHome home; // the data folder the analysis screen looks the track up in
    QTemporaryDir folder;
    fixtures::RaceFixture race;
    ProgramState state;
    WindowController controller{state};
    QDialog* screen = nullptr;
};

// The indexes count from 0 and the runners from 1: horses[4] is runner 5, scratched, and horses[2]
// is runner 3, a first starter. A race of 9 therefore has 7 runners with a line in the time
// graphs. The old status is kept in SavedStatus before it is overwritten.
fixtures::RaceFixture preparedRace(int runners)
{
    auto f = fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, runners);
    f.horses[4].SavedStatus = f.horses[4].Status;
    f.horses[4].Status = EntryStatus::Scratched;
    f.horses[2].Status = EntryStatus::FirstStart;
    f.horses[2].FirstUp = 1;
    return f.withTimeGraph();
}

// Five runners, none scratched, each marked as entered by hand in metric. withTimeGraph is not
// called here, so the speeds have to be worked out by the program itself.
fixtures::RaceFixture handRace()
{
    auto f = fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 5);
    for (HorseRecord& h : f.horses)
        h.FileMode = RaceFileMode::HandMetric;
    return f;
}

// The cast is unchecked: pass only a ShowGr dialog. The log holds one line more than there are
// runners listed.
QStringList dataLines(QDialog& d) { return static_cast<ShowGr&>(d).picture().log().lines(); }

// `index` counts from 0, so 11 picks runner 12. The left click on the lane label comes first, and
// the menu item must be enabled by then. A failed ASSERT leaves only this helper, not the test
// that called it.
void runGraphFromMenu(QDialog& race, int index)
{
    QTest::mouseClick(race.findChild<QLabel*>(QStringLiteral("lanedraw_%1").arg(index)), Qt::LeftButton, {}, QPoint(5, 5));
    QAction* item = race.findChild<QAction*>(QStringLiteral("scratchfrom_2"));
    ASSERT_TRUE(item && item->isEnabled());
    chooseMenuItem(item);
}

} // namespace

TEST(TimeGraphsWiring, ShowDataGraphsOnAPreparedRace)
{
    Program p(preparedRace(9));
    ASSERT_TRUE(p.screen);
    ScriptedMessages messages;
    QStringList shown;
    // The hook runs inside the click on redocom_0 below, before that click returns. Were no dialog
    // shown, its checks would be skipped, but the comparison of `shown` would then fail.
    ModalHookScope hook([&](QDialog& d) {
        shown << d.windowTitle();
        showActive(&d);
        EXPECT_EQ(dataLines(d).size(), 1 + 7) << "the scratched runner and the first starter have no line";
        EXPECT_EQ(control<QLabel>(&d, "Label1")->text(), "Scratched: 5.");
        // This button sets the number of runs graphed, read back as graphruns == 5 at the end.
        clickButton(&d, "Com5run");
        clickButton(&d, "Command1");
    });
    clickButton(p.screen, "redocom_0");
    EXPECT_EQ(shown, QStringList{QStringLiteral("BELMONT race 3 over 1400 metres for $50000, track is rated as Good")});
    EXPECT_TRUE(messages.shown().empty()) << messages.lastText().toStdString();
    EXPECT_EQ(p.state.timegraphs.graphruns, 5);
}

TEST(TimeGraphsWiring, ARaceEnteredByHandWorksTheSpeedsOutAndTheAnalysisScreenShowsThem)
{
    Program p(handRace());
    ASSERT_TRUE(p.screen);
    ScriptedMessages messages;
    QStringList screens;
    // The hook is entered again while it is still running: Command4 on the analysis screen opens
    // ShowGr before that click returns. This gives the order ShowGr, PrPV, ShowGr.
    ModalHookScope hook([&](QDialog& d) {
        screens << d.objectName();
        showActive(&d);
        if (d.objectName() == QStringLiteral("ShowGr")) {
            // Only the first ShowGr, opened from the race screen, has its caption checked; by the
            // second the list holds three names.
            if (screens.size() == 1) {
                EXPECT_EQ(d.windowTitle(), ShowGr::loadCaption()) << "a race entered by hand keeps the screen's own";
            }
            EXPECT_EQ(dataLines(d).size(), 1 + 5);
            clickButton(&d, "Com1run");
            clickButton(&d, "Command1");
        } else if (d.objectName() == QStringLiteral("PrPV")) {
            clickButton(&d, "Command4"); // "&Show time graphs /data."
            clickButton(&d, "Command1");
        }
    });
    clickButton(p.screen, "redocom_0");
    EXPECT_TRUE(messages.shown().empty()) << messages.lastText().toStdString();
    EXPECT_EQ(p.state.race.timegraph.rowCount, 5);
    EXPECT_TRUE(QFile::exists(savedTimeGraphPath(p.state.race.racebase)));

    // The analysis screen has no time-graph data file to read: it says so (once, however often it
    // redraws) and shows the tables built.
    clickButton(p.screen, "Comother_0");
    EXPECT_EQ(screens, (QStringList{"ShowGr", "PrPV", "ShowGr"}));
    EXPECT_EQ(messages.texts(), QStringList{kManualModeText});
    // The five rows worked out earlier must survive the visit to the analysis screen.
    EXPECT_EQ(p.state.race.timegraph.rowCount, 5);
}

// The demo's race 4 was entered by hand. Its analysis screen tells of manual mode once a visit; its
// time-graph marks come only once "&Show data/graphs" has worked the speeds out, and then follow the
// time average, largest first, on the seeding view and in the list of all runners.
TEST(TimeGraphsWiring, ARaceEnteredByHandIsPlacedByItsTimeAverage)
{
    Program p(4);
    ASSERT_TRUE(p.screen);
    ScriptedMessages messages;
    // Both lists are overwritten on each visit to the analysis screen, so after a click on
    // Comother_0 they hold what that visit drew last.
    QStringList seeding;
    QStringList allRunners;
    QList<int> messagesAtVisitEnd;
    ModalHookScope hook([&](QDialog& d) {
        showActive(&d);
        if (d.objectName() == QStringLiteral("PrPV")) {
            QCoreApplication::processEvents();
            // Every road that redraws the seeding view: the option, the graph screen's return, the
            // list of all runners' return.
            control<QRadioButton>(&d, "Showoption_3")->click();
            // Going back to option 0 matters: the log read below must be that of the seeding view.
            control<QRadioButton>(&d, "Showoption_0")->click();
            clickButton(&d, "Command4");
            clickButton(&d, "Command8");
            seeding = static_cast<PrPV&>(d).picture().log().lines();
            // The count runs over the whole test, so one message a visit shows as 1 and then 2.
            messagesAtVisitEnd << static_cast<int>(messages.shown().size());
            clickButton(&d, "Command1");
        } else if (auto* view = qobject_cast<Report*>(&d)) {
            allRunners = view->picture().log().lines();
            clickButton(&d, "Command2");
        } else {
            clickButton(&d, "Command1");
        }
    });
    // Skips the two lines at the top and takes the six slot lines. It reads `seeding` by
    // reference, so each call sees the latest visit.
    auto slotLines = [&] { return seeding.mid(2, 6); };

    clickButton(p.screen, "Comother_0");
    ASSERT_EQ(seeding.size(), 2 + 6 + 9);
    for (const QString& line : slotLines())
        EXPECT_FALSE(line.contains(QRegularExpression(QStringLiteral(" T\\d")))) << "no marks before the speeds are worked out: " << line.toStdString();

    clickButton(p.screen, "redocom_0"); // "&Show data/graphs"
    ASSERT_EQ(p.state.race.timegraph.rowCount, 6);
    // The runners by their average run speed, fastest first (the demo's speeds are all different).
    std::vector<std::pair<double, int>> bySpeed;
    // The rows count from 1. Column 2 holds the average speed and column 1 the TAB number; the
    // speed goes first in the pair so that the sort goes by it.
    for (int r = 1; r <= 6; ++r)
        bySpeed.emplace_back(numberOfText(p.state.race.timegraph.sum(r, 2)), static_cast<int>(numberOfText(p.state.race.timegraph.sum(r, 1))));
    // Sorting through reverse iterators leaves the largest speed at the front.
    std::sort(bySpeed.rbegin(), bySpeed.rend());
    ASSERT_GT(bySpeed[0].first, bySpeed[1].first);
    // Gives the place from 1 for the fastest to 6, or 0 for a TAB number that is not among the
    // six. A 0 would ask for the mark T0 and so make the comparison fail.
    auto placeOf = [&](int tab) {
        for (int k = 0; k < 6; ++k)
            if (bySpeed[static_cast<std::size_t>(k)].second == tab)
                return k + 1;
        return 0;
    };

    clickButton(p.screen, "Comother_0");
    const QStringList lines = slotLines();
    ASSERT_EQ(lines.size(), 6);
    bool fastestDrawn = false;
    for (const QString& line : lines) {
        // The TAB number is the first word of the line once the leading blanks are gone.
        const int tab = line.trimmed().section(u' ', 0, 0).toInt();
        const QString mark = QStringLiteral(" T%1 *").arg(placeOf(tab));
        EXPECT_TRUE(line.contains(mark)) << line.toStdString() << " wants" << mark.toStdString();
        // The marks could all agree and still leave out the runner placed first, so its presence
        // is noted separately.
        fastestDrawn = fastestDrawn || tab == bySpeed[0].second;
    }
    EXPECT_TRUE(fastestDrawn);
    // The list of all runners (TAB order) ends each row with the same place.
    ASSERT_EQ(allRunners.size(), 2 + 6 + 1);
    for (int k = 0; k < 6; ++k) {
        const QString& row = allRunners[2 + k];
        const int tab = row.trimmed().section(u' ', 0, 0).toInt();
        EXPECT_TRUE(row.endsWith(QStringLiteral("T%1").arg(placeOf(tab)))) << row.toStdString();
    }

    EXPECT_EQ(messagesAtVisitEnd, (QList<int>{1, 2})) << "the manual-mode message once a visit";
    for (const QString& text : messages.texts())
        EXPECT_EQ(text, kManualModeText);
}

TEST(TimeGraphsWiring, RunGraphPanelNextBackAndClose)
{
    Program p(preparedRace(14));
    ASSERT_TRUE(p.screen);
    ScriptedMessages messages;
    QDialog& race = *p.screen;
    auto* panel = control<QGroupBox>(&race, "Frame2");
    auto* heading = control<QLabel>(&race, "Label2_1");
    // Taken before the panel opens: opening blanks this heading, and Close must bring the same
    // text back.
    const QString headingText = heading->text();
    ASSERT_FALSE(panel->isVisible());

    runGraphFromMenu(race, 11);
    EXPECT_EQ(p.state.race.curentry, 12) << "the re-rating leaves the runner shown";
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), QPoint(twipsToPixels(2520), twipsToPixels(1200)));
    EXPECT_EQ(panel->width(), twipsToPixels(4015));
    const EntryRecord& twelve = p.state.race.entry(12);
    EXPECT_EQ(panel->title(), twelve.DisplayName.trimmed() + u':' + QString::number(twelve.StartsValue) + QStringLiteral(" starts"));
    EXPECT_EQ(heading->text(), QString());
    // Only the panel and the chart widget are handed over; the two null members are not needed to
    // find the chart.
    QChart* chart = runGraphChart(RunGraphPanel{panel, nullptr, control<QWidget>(&race, "MSChart1"), nullptr});
    ASSERT_TRUE(chart);
    auto* series = qobject_cast<QBarSeries*>(chart->series().value(0));
    ASSERT_TRUE(series);
    QBarSet* set = series->barSets().value(0);
    ASSERT_EQ(set->count(), 6);
    // The bars hold the time less 14, so a run time of 14.5 is drawn as 0.5. Index 4 is the fifth
    // run.
    EXPECT_NEAR(set->at(4), twelve.RunTime5.toDouble() - 14, 1e-9);
    // The sixth bar is the field's average: the total in rungraphaverage divided by the number of
    // timed runners, again less 14.
    EXPECT_NEAR(set->at(5), p.state.race.rungraphaverage / p.state.race.timedrunners - 14, 1e-9);
    const QStringList text = control<PictureBox>(&race, "Picture1")->log().lines();
    ASSERT_EQ(text.size(), 7);
    EXPECT_TRUE(text[6].startsWith(QStringLiteral("Tarvex's rating out of 10")));

    clickButton(&race, "Command2"); // Next
    EXPECT_EQ(p.state.race.curentry, 13);
    EXPECT_EQ(panel->pos().x(), twipsToPixels(550));
    // "Show detailed form" opens the form of the runner now shown.
    int editors = 0;
    {
        // The hook lives only in this block, so it covers just the form opened by Command3.
        ModalHookScope hook([&](QDialog& d) {
            EXPECT_EQ(d.objectName(), QStringLiteral("horsein"));
            EXPECT_EQ(p.state.race.curentry, 13);
            EXPECT_EQ(p.state.race.horserecno, p.state.race.entry(13).RecordNumber);
            ++editors;
            d.reject();
        });
        clickButton(&race, "Command3");
    }
    EXPECT_EQ(editors, 1);
    // Nine clicks from runner 13 pass 12, 11, 10, 9, 8, 7, 6 and 4 and end on 2, since 5 and 3 are
    // stepped over.
    clickButton(&race, "Command4"); // Back
    clickButton(&race, "Command4");
    clickButton(&race, "Command4");
    clickButton(&race, "Command4");
    clickButton(&race, "Command4");
    clickButton(&race, "Command4");
    clickButton(&race, "Command4");
    clickButton(&race, "Command4");
    clickButton(&race, "Command4");
    EXPECT_EQ(p.state.race.curentry, 2) << "back past 5 (scratched) and 3 (first start)";

    clickButton(&race, "Command1"); // Close
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(heading->text(), headingText);
    EXPECT_TRUE(messages.shown().empty()) << messages.lastText().toStdString();
}
