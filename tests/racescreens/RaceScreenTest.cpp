/*
 * Drives the real RaceScreen over race files written to a temporary folder and checks labels,
 * colours, message texts and the bytes left on disk. A test fills the hooks and the shared
 * RaceState, loads the screen, acts on its widgets by mouse, key or accessibility press, then
 * compares what the screen shows with the state and the files. Message boxes and file dialogs are
 * scripted, so a dialog's answer has to be queued before the click that opens it. Lanes, menu
 * items and the meeting bar count from 0, while runners and races count from 1: lane 1 is TAB 2,
 * and bar value 1 is race 2.
 */
#include "fixtures/RaceFixture.h"
#include "fixtures/ScreenDriving.h"
#include "platform/Dialogs.h"
#include "platform/HelpTopics.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/ui/AccessKeyFocus.h"
#include "race/RaceCodes.h"
#include "race/RaceFiles.h"
#include "race/screens/RaceScreen.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// The eight-runner prepared race: statuses 0, 3, 9, 12, 13, 0, 0, 0; runner 6 has no previous start.
fixtures::RaceFixture townRace(int raceNumber, int runners = 8)
{
    // Race number and field size are parameters because some tests need a one-, two- or
    // three-runner file, so the indexed settings below are guarded by the size of the field.
    auto race = fixtures::preparedRace(QStringLiteral("Town"), QStringLiteral("05_04_02"), raceNumber, runners);
    const std::int16_t statuses[] = {0, 3, 9, 12, 13, 0, 0, 0};
    // Stops at the shorter of the field and the status table: a three-runner race gets 0, 3 and 9
    // and has no scratched runner.
    for (std::size_t i = 0; i < race.horses.size() && i < 8; ++i)
        race.horses[i].Status = statuses[i];
    // Runner 4 is written as already scratched, so it also needs the status it had before, here 3
    // (not rated yet), which undoing a scratching puts back.
    if (race.horses.size() > 3)
        race.horses[3].SavedStatus = 3;
    if (race.horses.size() > 5)
        race.horses[5].FirstUp = 1;
    // The name carries both the race and the TAB number, so one label such as "R3 HORSE 1" proves
    // which race is on the screen.
    for (auto& h : race.horses)
        h.HorseName = QStringLiteral("R%1 HORSE %2").arg(raceNumber).arg(h.TabNumber);
    return race;
}

// Gives each test its own folder with races 1 to 3 of one meeting and a fresh state. The screen is
// not built in SetUp, because tests differ in the hooks, the race and the new-race flag that have
// to be in place before it loads.
class RaceScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is kept with its closing slash, since file names are appended to it directly,
        // as the help test shows.
        state.appfolder = dir.path() + u'/';
        for (int r : {1, 2, 3})
            files[r] = townRace(r).write(dir.path(), QStringLiteral("TOWN 05_04_02 R_%1").arg(r));
    }

    // Opens a prepared race and waits for the window to become active, since the focus and key
    // tests depend on that. Checks are EXPECT, not ASSERT, because googletest's ASSERT macros can
    // only return from a void function. A race just created cannot go through here, as the
    // new-race flag is cleared.
    RaceScreen& open(const QString& racefile)
    {
        state.chooseRaceFile(racefile);
        state.newrace = false;
        // On a second call the new screen is constructed before the assignment destroys the old
        // one, and the old one is gone before load() runs.
        screen = std::make_unique<RaceScreen>(state, hooks);
        EXPECT_TRUE(screen->load());
        screen->show();
        screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        return *screen;
    }

    // Looks a widget up by its object name, so the names are part of what these tests hold fixed.
    // Callers use the pointer at once, and the name in the failure text is what tells a renamed
    // widget from other trouble.
    template <typename T>
    T* find(const QString& name) const
    {
        T* w = screen->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // The index counts from 0, so lane(3) is the runner with TAB number 4.
    QLabel* lane(int index) const { return find<QLabel>(QStringLiteral("lanedraw_%1").arg(index)); }
    QAction* item(int index) const { return find<QAction>(QStringLiteral("scratchfrom_%1").arg(index)); }
    // The status colour is carried by the label's text colour, which the highlight of a selected
    // runner replaces for a time.
    QColor laneColour(int index) const { return lane(index)->palette().color(QPalette::WindowText); }
    // Presses near the top left corner, so the hit does not depend on how wide the widget is.
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }
    // Reads the file again on each call, so it shows what was written and not what the state
    // holds. Here n counts from 1, unlike the index of lane().
    HorseRecord record(int race, int n) const { return readHorseFile(files.at(race))->at(static_cast<std::size_t>(n - 1)); }

    QTemporaryDir dir;
    // Race number to the path of its horse form file.
    std::map<int, QString> files;
    // The recorded messages let a test prove silence as well as a text: an empty list means that
    // no box came up.
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    RaceState state;
    RaceScreenHooks hooks;
    // Declared last, so it is destroyed first, while the state and hooks it was built on still
    // exist.
    std::unique_ptr<RaceScreen> screen;
};

} // namespace

TEST_F(RaceScreenTest, ShowsTheRunnersInTheirStatusColours)
{
    open(files[2]);
    EXPECT_EQ(screen->objectName(), QStringLiteral("Raceinfo"));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Current race information: Version 2002 Rev 1"));
    // One colour per lane, following the statuses of townRace: 0 black, 3 teal, 9 blue, 12 red, 13
    // magenta.
    const QColor colours[] = {QColor(0, 0, 0), QColor(0, 128, 128), QColor(0, 0, 255), QColor(255, 0, 0),
                              QColor(255, 0, 255), QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0)};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(laneColour(i), colours[i]) << i;
        EXPECT_TRUE(lane(i)->isEnabled()) << i;
    }
    // There are 24 labels whatever the field; with eight runners, lanes 8 to 23 stay disabled.
    for (int i = 8; i < 24; ++i)
        EXPECT_FALSE(lane(i)->isEnabled()) << i;
    // The runner drawn 4 is scratched, so the runners drawn outside it move in.
    EXPECT_EQ(lane(2)->text(), QStringLiteral("R2 HORSE 3 .(3)"));
    // A scratched runner keeps its own barrier 4. Runner 5 has one scratching inside it and shows
    // 5 - 1 = 4, and runner 8 shows 8 - 1 = 7, so two labels may show the same barrier.
    EXPECT_EQ(lane(3)->text(), QStringLiteral("R2 HORSE 4 .(4)"));
    EXPECT_EQ(lane(4)->text(), QStringLiteral("R2 HORSE 5 .(4)"));
    EXPECT_EQ(lane(7)->text(), QStringLiteral("R2 HORSE 8 .(7)"));
    EXPECT_FALSE(lane(0)->font().italic());      // rated: upright
    EXPECT_TRUE(lane(1)->font().italic());       // not rated yet: as loaded, italic
    EXPECT_TRUE(lane(3)->font().italic());       // scratched
    EXPECT_LT(lane(5)->font().pointSizeF(), lane(6)->font().pointSizeF()); // no previous start
    EXPECT_EQ(find<QComboBox>(QStringLiteral("racecombo_0"))->currentText(), QStringLiteral("TOWN"));
    // The venue of a prepared race is fixed; for a new race the same box is open to typing.
    EXPECT_FALSE(find<QComboBox>(QStringLiteral("racecombo_0"))->isEnabled());
    EXPECT_EQ(find<QComboBox>(QStringLiteral("racecombo_1"))->currentText(), QStringLiteral("2"));
    EXPECT_EQ(find<QComboBox>(QStringLiteral("racecombo_2"))->currentText(), QStringLiteral("1400 m"));
    EXPECT_EQ(find<QComboBox>(QStringLiteral("racecombo_4"))->currentText(), QStringLiteral("Good"));
    EXPECT_EQ(find<QComboBox>(QStringLiteral("racecombo_5"))->currentText(), QStringLiteral("50000"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Textletter"))->text(), QStringLiteral("05_04_02"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Texttime"))->text(), QStringLiteral("2.15"));
    // The bar counts from 0, so race 2 stands at 1.
    EXPECT_EQ(find<QScrollBar>(QStringLiteral("HScroll1"))->value(), 1);
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("redocom_1"))->isEnabled());
    // Actions of later screens stay disabled until their hooks are filled.
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Comother_0"))->isEnabled());
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("redocom_0"))->isEnabled());
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Command6"))->isEnabled());
    // Placed by their twips.
    const QPushButton* exit = find<QPushButton>(QStringLiteral("racecom_1"));
    EXPECT_EQ(exit->geometry(), QRect(twipsToPixels(6840), twipsToPixels(5220), twipsToPixels(1095), twipsToPixels(375)));
    EXPECT_EQ(tarvex::testing::accessibleText(const_cast<QPushButton*>(exit)), QStringLiteral("Exit "));
    EXPECT_EQ(find<QWidget>(QStringLiteral("Frame2"))->geometry(),
              QRect(twipsToPixels(2520), twipsToPixels(1200), twipsToPixels(4095), twipsToPixels(4215)));
    EXPECT_FALSE(find<QWidget>(QStringLiteral("Frame2"))->isVisible());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RaceScreenTest, TheRunnerMenuScratchesAndUndoes)
{
    open(files[2]);
    const QByteArray before = fixtures::readBytes(files[2]);
    click(lane(1)); // TAB 2, not rated yet, drawn 2
    // The click selects the lane as well as opening the menu, and the menu texts checked below are
    // filled in for that lane.
    EXPECT_EQ(screen->selectedLane(), 1);
    EXPECT_EQ(laneColour(1), paletteColor(15)); // highlighted
    EXPECT_EQ(item(1)->text(), QStringLiteral("&Scratch (R2 HORSE 2 .(2)) from race."));
    EXPECT_EQ(item(0)->text(), QStringLiteral("&Rate this horse's (R2 HORSE 2 .(2)) Previous Form."));
    EXPECT_FALSE(item(0)->isEnabled()); // editing comes with the horse form editor
    EXPECT_FALSE(item(2)->isEnabled()); // the run graph with the graph screen
    EXPECT_TRUE(item(1)->isEnabled());
    EXPECT_TRUE(item(3)->isEnabled());
    // Runner 2 joins runner 4 as scratched. Runner 3 now has one scratching inside it and shows 3
    // - 1 = 2; runner 5 has two and shows 5 - 2 = 3.
    tarvex::testing::chooseMenuItem(item(1));
    EXPECT_EQ(laneColour(1), QColor(255, 0, 0));
    EXPECT_EQ(lane(1)->text(), QStringLiteral("R2 HORSE 2 .(2)"));
    EXPECT_EQ(lane(2)->text(), QStringLiteral("R2 HORSE 3 .(2)"));
    EXPECT_EQ(lane(4)->text(), QStringLiteral("R2 HORSE 5 .(3)"));
    EXPECT_EQ(record(2, 2).Status, EntryStatus::Scratched);
    // The old status is kept in the record beside the new one; without it the undo could not tell
    // a rated runner from one not rated yet.
    EXPECT_EQ(record(2, 2).SavedStatus, EntryStatus::NotRated);

    // The scratched runner's menu only undoes.
    click(lane(1));
    EXPECT_EQ(item(1)->text(), QStringLiteral("&Undo scratching (R2 HORSE 2 .(2))."));
    EXPECT_FALSE(item(0)->isEnabled());
    EXPECT_FALSE(item(3)->isEnabled());
    tarvex::testing::chooseMenuItem(item(1));
    EXPECT_EQ(laneColour(1), QColor(0, 128, 128));
    EXPECT_EQ(lane(2)->text(), QStringLiteral("R2 HORSE 3 .(3)"));
    EXPECT_EQ(lane(4)->text(), QStringLiteral("R2 HORSE 5 .(4)"));
    // Only runner 2's status fields were written: its status is back, its kept status stays 3.
    QByteArray expected = before;
    // Records are 383 bytes long, so 383 skips runner 1 and 163 is the place of the kept status
    // within runner 2's record. Comparing the whole file also proves that no other runner's bytes
    // changed.
    expected[383 + 163] = 3;
    EXPECT_EQ(fixtures::readBytes(files[2]), expected);

    // Leaving a rated runner out makes it "not rated yet", in the file too.
    click(lane(0));
    // Runner 1 goes from status 0 to 3 without being scratched, so the barriers of the others are
    // not touched by this.
    tarvex::testing::chooseMenuItem(item(3));
    EXPECT_EQ(laneColour(0), QColor(0, 128, 128));
    EXPECT_EQ(record(2, 1).Status, EntryStatus::NotRated);

    // A click on the background takes the highlight away.
    click(lane(6));
    // The menu has to be closed first, because an open popup takes the next mouse press for
    // itself. The highlight outlives the menu, as the next check shows.
    find<QMenu>(QStringLiteral("horsedet"))->hide();
    EXPECT_EQ(laneColour(6), paletteColor(15));
    // A point three pixels from the right edge, halfway down, where the click lands on the screen
    // itself.
    QTest::mouseClick(screen.get(), Qt::LeftButton, {}, QPoint(screen->width() - 3, screen->height() / 2));
    EXPECT_EQ(laneColour(6), QColor(0, 0, 0));

    // A disabled label beyond the field does nothing.
    click(lane(10));
    // Still 6: neither the background click, which only took the highlight away, nor the click on
    // the disabled label changes the selected lane.
    EXPECT_EQ(screen->selectedLane(), 6);
}

TEST_F(RaceScreenTest, ARaceWithoutTimeGraphDataHasNoRunGraphItem)
{
    // Race 4 is not among the files of SetUp; it is written here with time data and becomes the
    // neighbour of race 3 on the meeting bar.
    const QString withData = townRace(4).withTimeGraph().write(dir.path(), QStringLiteral("TOWN 05_04_02 R_4"));
    open(withData);
    EXPECT_TRUE(item(2)->isVisible());
    EXPECT_EQ(state.timedrunners, 7);
    open(files[2]);
    EXPECT_FALSE(item(2)->isVisible());

    // The item follows the race shown: race 4 of the meeting reached by the scroll bar has its run graph,
    // race 3 has none, and "&Another meeting" back to race 4 shows it again.
    QScrollBar* scroll = find<QScrollBar>(QStringLiteral("HScroll1"));
    scroll->setValue(3);
    // Stops the test if the bar did not really change race, since the item's visibility would then
    // say nothing about race 4.
    ASSERT_TRUE(state.racefile.endsWith(QStringLiteral("R_4.TVX")));
    EXPECT_TRUE(item(2)->isVisible());
    scroll->setValue(2);
    ASSERT_TRUE(state.racefile.endsWith(QStringLiteral("R_3.TVX")));
    EXPECT_FALSE(item(2)->isVisible());
    // The other-meeting button takes its folder from this variable. The variable and the current
    // directory belong to the whole process, so both are put back at the end for the tests that
    // follow.
    qputenv("TARVEX_HOME", dir.path().toLocal8Bit());
    const QString cwd = QDir::currentPath();
    dialogs.chooseFile(withData);
    find<QPushButton>(QStringLiteral("redocom_1"))->click();
    EXPECT_EQ(state.racefile, withData);
    EXPECT_TRUE(item(2)->isVisible());
    QDir::setCurrent(cwd);
    qunsetenv("TARVEX_HOME");
    EXPECT_TRUE(messages.shown().empty()) << messages.lastText().toStdString();
}

TEST_F(RaceScreenTest, AFailedWriteKeepsTheScreenAsItWas)
{
    open(files[2]);
    click(lane(0));
    // A folder under the file's own name makes the write fail even for a user whom read-only
    // permissions would not stop. The menu was opened before, so choosing the item is the first
    // step to meet it.
    ASSERT_TRUE(QFile::remove(files[2]));
    ASSERT_TRUE(QDir().mkdir(files[2]));
    tarvex::testing::chooseMenuItem(item(1));
    EXPECT_FALSE(messages.shown().empty());
    EXPECT_EQ(state.entry(1).Status, EntryStatus::Rated);
    EXPECT_EQ(laneColour(0), QColor(0, 0, 0));
    // Had the scratching of runner 1 been applied in memory, runner 3 would now show barrier 2.
    EXPECT_EQ(lane(2)->text(), QStringLiteral("R2 HORSE 3 .(3)"));
    QDir().rmdir(files[2]);
}

TEST_F(RaceScreenTest, TheScrollBarMovesThroughTheMeeting)
{
    open(files[2]);
    QScrollBar* scroll = find<QScrollBar>(QStringLiteral("HScroll1"));
    scroll->setValue(2);
    EXPECT_EQ(find<QComboBox>(QStringLiteral("racecombo_1"))->currentText(), QStringLiteral("3"));
    EXPECT_EQ(lane(0)->text(), QStringLiteral("R3 HORSE 1 .(1)"));
    EXPECT_TRUE(state.racefile.endsWith(QStringLiteral("R_3.TVX")));
    // The base name keeps its closing dot, so other files of the race are reached by adding just
    // an extension such as TRK.
    EXPECT_TRUE(state.racebase.endsWith(QStringLiteral("R_3.")));
    scroll->setValue(1);
    EXPECT_EQ(lane(0)->text(), QStringLiteral("R2 HORSE 1 .(1)"));
    scroll->setValue(0);
    EXPECT_EQ(lane(0)->text(), QStringLiteral("R1 HORSE 1 .(1)"));
    EXPECT_EQ(scroll->value(), 0);
    EXPECT_TRUE(messages.shown().empty());

    // Race 4 is missing: the message names it, the scroll bar goes back and no file is made.
    scroll->setValue(2);
    scroll->setValue(3);
    // Exactly one message: putting the bar back to 2 must not count as another change of race and
    // load again.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Cannot find race 4 for TOWN                "));
    EXPECT_EQ(messages.shown().back().title, kDefaultMessageTitle);
    EXPECT_EQ(scroll->value(), 2);
    EXPECT_EQ(lane(0)->text(), QStringLiteral("R3 HORSE 1 .(1)"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("TOWN 05_04_02 R_4.tvx"))));
    // SetUp's three races make nine files, and the count proves that looking for race 4 left
    // nothing new under some other name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 9);

    // A neighbour of one record is not a race either, and it stays in place.
    fixtures::writeBytes(dir.filePath(QStringLiteral("TOWN 05_04_02 R_5.tvx")), townRace(5, 1).horses[0].encode());
    messages.clear();
    scroll->setValue(4);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Cannot find race 5 for TOWN                "));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("TOWN 05_04_02 R_5.tvx"))));
    EXPECT_EQ(scroll->value(), 2);

    // A neighbour that fails the loader's checks is named and the race stays.
    QByteArray twoSame = townRace(6, 2).horses[0].encode() + townRace(6, 2).horses[0].encode();
    fixtures::writeBytes(dir.filePath(QStringLiteral("TOWN 05_04_02 R_6.TVX")), twoSame);
    messages.clear();
    scroll->setValue(5);
    ASSERT_EQ(messages.shown().size(), 1u);
    // Unlike a missing race, a file that exists but is refused is reported by its file name.
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("R_6.TVX")));
    EXPECT_EQ(scroll->value(), 2);
    EXPECT_EQ(lane(0)->text(), QStringLiteral("R3 HORSE 1 .(1)"));
}

TEST_F(RaceScreenTest, ANextRaceArrowHeldUnderTheMessageStepsOnlyOnce)
{
    // The message box takes the mouse button's release: the arrow must not go on stepping beneath it.
    open(files[3]);
    QScrollBar* scroll = find<QScrollBar>(QStringLiteral("HScroll1"));
    ASSERT_EQ(scroll->value(), 2);
    // Four pixels inside the right end, which falls on the arrow for the next race.
    const QPoint nextArrow(scroll->width() - 4, scroll->height() / 2);
    // Pressed and not released, so the bar's own repeat timer keeps running, as it does when a
    // message box swallows the release.
    QTest::mousePress(scroll, Qt::LeftButton, {}, nextArrow);
    QTest::qWait(900); // beyond the scroll bar's first repeat delay and several repeats
    // A repeat that still stepped would ask for race 4 again and add a second message.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Cannot find race 4 for TOWN                "));
    EXPECT_EQ(scroll->value(), 2);
    QTest::mouseRelease(scroll, Qt::LeftButton, {}, nextArrow);

    // The scroll bar still takes the next click as usual.
    messages.clear();
    // Four pixels from the left end is the arrow for the previous race, so the bar goes from 2 to
    // 1 and race 2 is shown.
    QTest::mouseClick(scroll, Qt::LeftButton, {}, QPoint(4, scroll->height() / 2));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(scroll->value(), 1);
    EXPECT_EQ(lane(0)->text(), QStringLiteral("R2 HORSE 1 .(1)"));
}

TEST_F(RaceScreenTest, AnotherMeetingLoadsTheChosenRace)
{
    const QString home = dir.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    const QString other = townRace(7, 3).write(home, QStringLiteral("CITY 06_01_02 R_7"));
    qputenv("TARVEX_HOME", home.toLocal8Bit());
    const QString cwd = QDir::currentPath();
    open(files[2]);
    state.resultfile = QStringLiteral("old.TXD");

    // The cancelled run comes first to show what happens before a file is chosen: the result file
    // name is already emptied and the program folder already moved, while the race on the screen
    // stays.
    dialogs.cancelDialog();
    find<QPushButton>(QStringLiteral("redocom_1"))->click();
    EXPECT_EQ(lane(0)->text(), QStringLiteral("R2 HORSE 1 .(1)"));
    EXPECT_TRUE(state.resultfile.isEmpty());
    EXPECT_EQ(state.appfolder, home + u'/');
    ASSERT_EQ(dialogs.openRequests().size(), 1u);
    EXPECT_EQ(dialogs.openRequests()[0].filter, QStringLiteral("Tarvex* horse form files(*.tvx)|*.tvx"));
    EXPECT_EQ(dialogs.openRequests()[0].folder, home + u'/');

    // The run-graph panel of a runner of the race left behind goes with it.
    find<QWidget>(QStringLiteral("Frame2"))->show();
    dialogs.chooseFile(other);
    find<QPushButton>(QStringLiteral("redocom_1"))->click();
    EXPECT_FALSE(find<QWidget>(QStringLiteral("Frame2"))->isVisible());
    EXPECT_EQ(lane(0)->text(), QStringLiteral("R7 HORSE 1 .(1)"));
    // Race 7 has three runners, so lanes that were in use for the eight of race 2 must be disabled
    // again.
    EXPECT_FALSE(lane(3)->isEnabled());
    EXPECT_EQ(state.racefile, other);
    EXPECT_EQ(find<QScrollBar>(QStringLiteral("HScroll1"))->value(), 6);
    EXPECT_TRUE(messages.shown().empty());
    QDir::setCurrent(cwd);
    qunsetenv("TARVEX_HOME");
}

TEST_F(RaceScreenTest, ANewRaceShowsItsPlaceholders)
{
    RaceHeader h;
    h.Venue = QStringLiteral("BELMONT");
    h.RaceDate = QStringLiteral("04_05_02");
    h.RaceNumber = 3;
    h.RaceLength = 1200;
    const QString details = dir.filePath(QStringLiteral("Belmont 04_05_02 R_3.trk"));
    fixtures::writeBytes(details, h.encode());
    state.chooseRaceFile(details);
    // open() would clear this flag, so the screen is built by hand. With it set, loading creates
    // the horse form file from the number of acceptors.
    state.newrace = true;
    state.acceptorcount = 5;
    hooks.showDataGraphs = [] {};
    screen = std::make_unique<RaceScreen>(state, hooks);
    ASSERT_TRUE(screen->load());
    // "&Show data/graphs" is enabled from the start; the rating and another-meeting buttons wait.
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("redocom_0"))->isEnabled());
    for (int i = 0; i < 5; ++i) {
        // The brackets are empty because no barrier is known yet.
        EXPECT_EQ(lane(i)->text(), QStringLiteral("Horse number %1 .()").arg(i + 1));
        EXPECT_EQ(laneColour(i), QColor(0, 128, 128));
        EXPECT_TRUE(lane(i)->font().italic());
        EXPECT_TRUE(lane(i)->isEnabled());
    }
    EXPECT_FALSE(lane(5)->isEnabled());
    // The screen has not been shown yet, so isVisible() would be false for any widget; isHidden()
    // tells whether this one was hidden on purpose.
    EXPECT_TRUE(find<QScrollBar>(QStringLiteral("HScroll1"))->isHidden());
    EXPECT_TRUE(find<QLabel>(QStringLiteral("Label1"))->isHidden());
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("redocom_1"))->isEnabled());
    EXPECT_TRUE(find<QComboBox>(QStringLiteral("racecombo_0"))->isEnabled());
    EXPECT_TRUE(find<QComboBox>(QStringLiteral("racecombo_1"))->isEnabled());
    EXPECT_EQ(state.horsecount, 5.0);
    // Loading has already written one 383-byte record for each of the five placeholders, which is
    // why one can be scratched below.
    EXPECT_EQ(fixtures::readBytes(dir.filePath(QStringLiteral("Belmont 04_05_02 R_3.TVX"))).size(), 5 * 383);

    // The placeholders are runners: one can be scratched.
    screen->show();
    click(lane(4));
    tarvex::testing::chooseMenuItem(item(1));
    EXPECT_EQ(laneColour(4), QColor(255, 0, 0));
    EXPECT_EQ(readHorseFile(dir.filePath(QStringLiteral("Belmont 04_05_02 R_3.TVX")))->at(4).Status, 12);
}

TEST_F(RaceScreenTest, AnotherMeetingFromANewRaceShowsTheMeetingBarAgain)
{
    const QString home = dir.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    const QString cwd = QDir::currentPath();
    qputenv("TARVEX_HOME", home.toLocal8Bit());
    const QString details = dir.filePath(QStringLiteral("Belmont 04_05_02 R_3.trk"));
    fixtures::writeBytes(details, RaceHeader{}.encode());
    state.chooseRaceFile(details);
    state.newrace = true;
    state.acceptorcount = 4;
    screen = std::make_unique<RaceScreen>(state, hooks);
    ASSERT_TRUE(screen->load());
    // Shown before the checks, because isVisible() is false for children of a window that is not
    // on the screen, and the test would pass for the wrong reason.
    screen->show();
    const char* bar[] = {"HScroll1", "Label1", "Label3"};
    for (const char* name : bar)
        EXPECT_FALSE(find<QWidget>(QString::fromLatin1(name))->isVisible()) << name;

    // QPushButton::click() does nothing on a disabled button, so without this line the chosen race
    // would not load.
    find<QPushButton>(QStringLiteral("redocom_1"))->setEnabled(true); // as after the first saved runner
    dialogs.chooseFile(files[2]);
    find<QPushButton>(QStringLiteral("redocom_1"))->click();
    EXPECT_EQ(lane(0)->text(), QStringLiteral("R2 HORSE 1 .(1)"));
    for (const char* name : bar)
        EXPECT_TRUE(find<QWidget>(QString::fromLatin1(name))->isVisible()) << name;
    EXPECT_EQ(find<QScrollBar>(QStringLiteral("HScroll1"))->value(), 1);
    QDir::setCurrent(cwd);
    qunsetenv("TARVEX_HOME");
}

TEST_F(RaceScreenTest, TheDetailsCheckRunsOnTheBoxes)
{
    // The check is offered through the state while a race screen exists, so it is empty before the
    // first open() and again after Exit.
    EXPECT_FALSE(state.checkRaceDetails);
    open(files[2]);
    ASSERT_TRUE(state.checkRaceDetails);
    EXPECT_TRUE(state.runRaceDetailsCheck());
    EXPECT_TRUE(messages.shown().empty());

    QComboBox* length = find<QComboBox>(QStringLiteral("racecombo_2"));
    length->setEditText(QString());
    // The check still returns false with this answer: a missing length has to be filled in.
    messages.answer(MsgAnswer::Yes);
    EXPECT_FALSE(state.runRaceDetailsCheck());
    EXPECT_EQ(messages.lastText(), QStringLiteral("Need to know Length this race ?"));
    EXPECT_TRUE(length->hasFocus());

    // The length is put right before the date is spoiled, so the next message can only be about
    // the date.
    length->setEditText(QStringLiteral("1600"));
    QLineEdit* date = find<QLineEdit>(QStringLiteral("Textletter"));
    // The form month_day_year is right, but there is no 30 February, so the check has to look at
    // the calendar and not just at the pattern.
    date->setText(QStringLiteral("02_30_02"));
    EXPECT_FALSE(screen->checkraceinfo());
    EXPECT_EQ(messages.lastText(), QStringLiteral("Need to know  right date"));
    EXPECT_TRUE(date->hasFocus());

    // Leaving the condition box with Slow chosen sets the flags at once.
    QComboBox* condition = find<QComboBox>(QStringLiteral("racecombo_4"));
    condition->setFocus();
    condition->setCurrentIndex(3);
    // Moving the focus away is the step that sets the flags; choosing the entry alone is not what
    // is tested here.
    find<QLineEdit>(QStringLiteral("Texttime"))->setFocus();
    EXPECT_TRUE(state.condslow);
    EXPECT_FALSE(state.condgood);

    date->setText(QStringLiteral("06_01_02"));
    find<QLineEdit>(QStringLiteral("Texttime"))->setText(QStringLiteral("3.40"));
    EXPECT_TRUE(screen->checkraceinfo());
    const auto saved = readRaceHeader(state.racebase + QStringLiteral("TRK"));
    ASSERT_TRUE(saved);
    // The text "1600" and the entry Slow arrive in the file as the numbers 1600 and 3, the latter
    // being the entry's index in the list.
    EXPECT_EQ(saved->RaceLength, 1600);
    EXPECT_EQ(saved->Condition, 3);
    EXPECT_EQ(saved->RaceDate, QStringLiteral("06_01_02"));
    EXPECT_EQ(loadStartTime(state.racebase + QStringLiteral("TME")), QStringLiteral("3.40"));

    // Other screens read the boxes' texts while the race screen is open.
    ASSERT_TRUE(state.raceDetailTexts);
    EXPECT_EQ(state.raceDetails().raceLength, QStringLiteral("1600"));
    EXPECT_EQ(state.raceDetails().condition, QStringLiteral("Slow"));

    // Exit writes the statuses, closes the screen, clears the hooks and goes back to the start.
    bool wentBack = false;
    // Filled in after the screen was built and still called. The screen is already closed when the
    // callback runs, so the callback can put up another one.
    hooks.exitToStart = [&] {
        wentBack = true;
        EXPECT_FALSE(screen->isVisible());
    };
    find<QPushButton>(QStringLiteral("racecom_1"))->click();
    EXPECT_TRUE(wentBack);
    // Both functions work on the boxes of this screen, so they must be gone once it has closed.
    EXPECT_FALSE(state.checkRaceDetails);
    EXPECT_FALSE(state.raceDetailTexts);
}

TEST_F(RaceScreenTest, TypingIntoTheBoxes)
{
    open(files[2]);
    QLineEdit* date = find<QLineEdit>(QStringLiteral("Textletter"));
    date->setFocus();
    EXPECT_EQ(find<QLabel>(QStringLiteral("raceLabel_2"))->text(),
              QStringLiteral("Enter date of race Month-Day-Year   e.g. 07_02_01 is July 2nd 2001 "));
    QTest::keyClicks(date, QStringLiteral("01_0"));
    // Enter only shows its hint; the focus leaving with the window for the message box and coming
    // back is no new entry into the box, so the next key does not empty it.
    QTest::keyClick(date, Qt::Key_Return);
    // Sent by hand because the scripted message opens no window. The reason matters: a window
    // change must not look like the user entering the box afresh.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(date, &away);
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(date, &back);
    EXPECT_EQ(date->palette().color(QPalette::Base), paletteColor(1));
    messages.clear();
    // Continues "01_0": the 5 completes the day, the second underscore is put in by the box, 0 and
    // 2 follow, and the 9 is refused because eight characters are the full date.
    QTest::keyClicks(date, QStringLiteral("5029"));
    EXPECT_EQ(date->text(), QStringLiteral("01_05_02"));
    // The Delete key edits as usual; Backspace and Ctrl+Backspace (code 127) empty the box.
    QTest::keyClick(date, Qt::Key_Home);
    QTest::keyClick(date, Qt::Key_Delete);
    EXPECT_EQ(date->text(), QStringLiteral("1_05_02"));
    QTest::keyClick(date, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(date->text(), QString());
    date->setText(QStringLiteral("01_05"));
    QTest::keyClick(date, Qt::Key_Backspace);
    EXPECT_EQ(date->text(), QString());

    QComboBox* length = find<QComboBox>(QStringLiteral("racecombo_2"));
    length->setFocus();
    // The first key after entering the box clears the "1400 m" in it, even though a letter is
    // itself refused.
    QTest::keyClick(length, Qt::Key_A);
    EXPECT_EQ(length->currentText(), QString());
    // The fifth digit is dropped: a length has at most four.
    QTest::keyClicks(length, QStringLiteral("16000"));
    EXPECT_EQ(length->currentText(), QStringLiteral("1600"));

    QLineEdit* time = find<QLineEdit>(QStringLiteral("Texttime"));
    time->setFocus();
    time->clear();
    // The dot is supplied by the box, as the underscores are in the date.
    QTest::keyClicks(time, QStringLiteral("1230"));
    EXPECT_EQ(time->text(), QStringLiteral("12.30"));

    QTest::keyClick(time, Qt::Key_Return);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Use TAB to move next\rOR\rShift TAB to move to previous"));
    EXPECT_EQ(messages.shown().back().title, kDefaultMessageTitle);
    // Enter must not reach a button of the screen, such as Exit, and close it.
    EXPECT_TRUE(screen->isVisible());

    find<QPushButton>(QStringLiteral("racecom_1"))->setFocus();
    EXPECT_EQ(find<QLabel>(QStringLiteral("raceLabel_2"))->text(), QStringLiteral("Exit back to main menu"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("raceLabel_3"))->text(),
              QStringLiteral("Click <Left Mouse Button> or <Enter> to proceed "));
}

TEST_F(RaceScreenTest, HelpAndTheRatingHook)
{
    int rated = 0;
    // Set before open(), because the rating button is enabled by this hook being filled; the first
    // test shows it disabled without one.
    hooks.rateField = [&] { ++rated; };
    open(files[2]);
    find<QPushButton>(QStringLiteral("RIHelp"))->click();
    ASSERT_EQ(dialogs.helpRequests().size(), 1u);
    EXPECT_EQ(dialogs.helpRequests()[0].first, state.appfolder + QStringLiteral("Tarvex V2002.hlp"));
    EXPECT_EQ(dialogs.helpRequests()[0].second, 900);
    // The topic number the screen asks for must also exist in the help table, or the button would
    // lead nowhere.
    EXPECT_TRUE(hasHelpTopic(900));
    EXPECT_TRUE(helpTopic(900).html.contains(QStringLiteral("scroll bar")));
    QPushButton* rating = find<QPushButton>(QStringLiteral("Comother_0"));
    ASSERT_TRUE(rating->isEnabled());
    rating->click();
    EXPECT_EQ(rated, 1);
}

TEST_F(RaceScreenTest, AfterAnAccessKeyTheCheckedBoxTakesTheFirstKeyAsANewEntry)
{
    // The rating button pressed by its access key while the date box has the focus: the check sends
    // the focus back to the date box as a new entry, so typing replaces the bad date.
    AccessKeyFocus::install(); // as the program does
    hooks.rateField = [&] { screen->checkraceinfo(); };
    open(files[2]);
    QLineEdit* date = find<QLineEdit>(QStringLiteral("Textletter"));
    date->setFocus(Qt::MouseFocusReason);
    // The first key replaces the date of the race, since the box was newly entered; month 13 and
    // day 45 then make it a date the check refuses.
    QTest::keyClicks(date, QStringLiteral("134502"));
    ASSERT_EQ(date->text(), QStringLiteral("13_45_02"));
    QTest::keyClick(date, Qt::Key_H, Qt::AltModifier); // "S&how  rating(s) , search data, print."
    // The button's action comes through the event loop after the key, so the message is waited
    // for, two seconds at most.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.shown().empty(); }, 2000));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Need to know  right date"));
    ASSERT_TRUE(date->hasFocus());
    // The box is full with eight characters. If the focus had come back as a mere return to it,
    // these digits would be refused and the bad date would stay.
    QTest::keyClicks(date, QStringLiteral("040502"));
    EXPECT_EQ(date->text(), QStringLiteral("04_05_02"));
}

TEST_F(RaceScreenTest, ALongVenueShowsItsBeginning)
{
    const auto race = fixtures::preparedRace(QStringLiteral("Testville Downs Race"), QStringLiteral("05_04_02"), 1, 3);
    open(race.write(dir.path(), QStringLiteral("TESTVILLE DOWNS RACE 05_04_02 R_1")));
    QComboBox* venue = find<QComboBox>(QStringLiteral("racecombo_0"));
    EXPECT_EQ(venue->currentText(), QStringLiteral("TESTVILLE DOWNS RACE"));
    ASSERT_NE(venue->lineEdit(), nullptr);
    // A line edit scrolls to keep its cursor in view, so a cursor at 0 means a name too long for
    // the box shows its start and not its end.
    EXPECT_EQ(venue->lineEdit()->cursorPosition(), 0);
}

TEST_F(RaceScreenTest, TheKeyboardReachesTheRunnersAndTheMeetingBar)
{
    open(files[2]);
    tarvex::testing::expectPlainAccessibleNames(*screen);
    // A list is read by its chosen entry, with its entries, and its caption and tooltip as its description.
    QComboBox* condition = find<QComboBox>(QStringLiteral("racecombo_4"));
    const tarvex::testing::ListReading read = tarvex::testing::readList(condition);
    EXPECT_EQ(read.name, QStringLiteral("Good"));
    EXPECT_EQ(read.value, QStringLiteral("Good"));
    EXPECT_EQ(read.entries.size(), condition->count());
    EXPECT_EQ(tarvex::testing::accessibleText(condition, QAccessible::Description),
              QStringLiteral("Condition: Fast to Heavy can change during a day."));
    EXPECT_EQ(condition->toolTip(), QStringLiteral("Fast to Heavy can change during a day."));

    // Tab from the start-time box reaches the meeting bar and then the runners in turn; a disabled
    // runner label is passed by.
    QLineEdit* time = find<QLineEdit>(QStringLiteral("Texttime"));
    time->setFocus(Qt::TabFocusReason);
    QStringList reached;
    for (int i = 0; i < 12; ++i) {
        // The key goes to whichever widget has the focus at that moment, so the list records the
        // real tab order step by step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    // Gives -1 for a widget that was not reached, so the bar's presence has to be checked first:
    // -1 would also count as lying before the first runner.
    const auto at = [&](const char* name) { return reached.indexOf(QString::fromLatin1(name)); };
    EXPECT_GE(at("HScroll1"), 0) << reached.join(u' ').toStdString();
    EXPECT_LT(at("HScroll1"), at("lanedraw_0"));
    EXPECT_EQ(at("lanedraw_1"), at("lanedraw_0") + 1);
    EXPECT_EQ(at("lanedraw_8"), -1);

    // Enter on a runner label opens its menu as a click does; so does the menu key.
    QMenu* menu = find<QMenu>(QStringLiteral("horsedet"));
    // Lane 3 is the scratched runner 4, so the undo text proves that the menu was filled in for
    // the focused runner. It is hidden at the end of a round, or the second key would find it
    // already open.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Menu}) {
        lane(3)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(lane(3), key);
        EXPECT_TRUE(menu->isVisible()) << key;
        EXPECT_EQ(screen->selectedLane(), 3);
        EXPECT_TRUE(item(1)->text().startsWith(QStringLiteral("&Undo scratching "))) << key;
        menu->hide();
    }

    // Assistive technology reads a runner as a button named by what it shows, and its press opens the
    // menu once the action has returned.
    QAccessibleInterface* runner = QAccessible::queryAccessibleInterface(lane(3));
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->role(), QAccessible::Button);
    EXPECT_EQ(runner->text(QAccessible::Name), lane(3)->text());
    EXPECT_EQ(runner->text(QAccessible::Description), QStringLiteral("TAB number 4"));
    // The press has to return before the menu opens, since the caller is the assistive technology
    // and would be held up by an open menu. The click therefore waits in the queue until events
    // run.
    tarvex::testing::accessibleAction(lane(3), QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(menu->isVisible());
    tarvex::testing::runQueuedClicks();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(screen->selectedLane(), 3);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name), QStringLiteral("This horse"));
    menu->hide();
    // A runner slot with no runner has nothing to press.
    EXPECT_FALSE(lane(8)->isEnabled());
    // A disabled label must offer no action either, or a screen reader could press a slot that the
    // mouse cannot.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(lane(8))->actionInterface()->actionNames().isEmpty());

    // The arrow keys move the meeting bar to the next race.
    QScrollBar* scroll = find<QScrollBar>(QStringLiteral("HScroll1"));
    scroll->setFocus(Qt::TabFocusReason);
    // The bar goes from 1 to 2, which loads race 3 just as setting its value does.
    QTest::keyClick(scroll, Qt::Key_Right);
    EXPECT_EQ(lane(0)->text(), QStringLiteral("R3 HORSE 1 .(1)"));
}
