/*
 * Drives the start screen as a user would, by key, mouse, input method and accessibility action,
 * and checks its boxes, messages and focus. Each test gets a new screen working on its own race
 * state and temporary folder, and the screen's callbacks merely raise counters. Opening the entry
 * panel comes before any typing, because a box must be visible to take the focus. Scripted
 * messages and dialogs are set up ahead of the clicks that raise them, so that no real window
 * waits for an answer. The last part also checks the mascot's timing and which controls the
 * keyboard can reach.
 */
#include "app/MascotAnimation.h"
#include "app/StartScreen.h"
#include "fixtures/ScreenDriving.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/RaceDates.h"
#include "race/RaceCodes.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFrame>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// Holds one screen with everything it works on. The folder and the state are declared before the
// screen, so they are destroyed after it. The screen changes the state directly, which lets tests
// read the unit, the race file and the new-race flag from it.
class StartScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.race.appfolder = dir.path() + u'/';
        StartScreenHooks hooks;
        // Counters rather than flags, so a test can also see that a callback ran just once.
        hooks.raceChosen = [this] { ++chosen; };
        hooks.raceCreated = [this] { ++created; };
        hooks.quit = [this] { ++quits; };
        screen = std::make_unique<StartScreen>(state, hooks);
        // The window must be active, or QApplication::focusWidget() would not report its boxes.
        showActive(screen.get());
    }
    // Using the screen can move the current directory into the temporary folder. It is put back
    // before the fixture's destructor removes that folder.
    void TearDown() override { QDir::setCurrent(startDir); }

    // Boxes 1 to 6 are venue, date, race number, length, prize and acceptors. The temporary
    // Latin-1 name lives until the call to control has returned.
    QLineEdit* box(int n) const { return control<QLineEdit>(screen.get(), QStringLiteral("Text%1").arg(n).toLatin1().constData()); }
    QString labelText(const char* name) const
    {
        auto* l = control<QLabel>(screen.get(), name);
        // A missing label gives an empty text, so the comparison fails instead of crashing the
        // test.
        return l ? l->text() : QString();
    }
    void openPanel() { clickButton(screen.get(), "Command1_3"); }
    // Typing tests call this first, as the colours depend on which box has the focus. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void focusBox(int n)
    {
        box(n)->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box(n));
    }

    // Read when the fixture is built, before a screen exists that could change the directory.
    const QString startDir = QDir::currentPath();
    QTemporaryDir dir;
    ProgramState state;
    std::unique_ptr<StartScreen> screen;
    int chosen = 0;
    int created = 0;
    int quits = 0;
};

} // namespace

TEST_F(StartScreenTest, ShowsTheDesignedScreen)
{
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Welcome to Tarvex version: 2002"));
    EXPECT_FALSE(screen->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(labelText("lblVersion"), QStringLiteral("Version 2002 Rev1"));
    EXPECT_EQ(labelText("lblProductName_0"), QStringLiteral("Tarvex*"));
    EXPECT_EQ(labelText("lblProductName_2"), QStringLiteral("\u2122 "));
    EXPECT_EQ(labelText("lblProductName_1"), QStringLiteral(" For Horses"));
    EXPECT_EQ(labelText("lblPlatform_1"), QStringLiteral("*Windows \u00AE \u2122 Microsoft "));
    auto* load = control<QPushButton>(screen.get(), "Command1_1");
    ASSERT_NE(load, nullptr);
    // At 15 twips to the pixel, 3120 / 15 = 208, 2880 / 15 = 192, 3855 / 15 = 257 and 375 / 15 =
    // 25.
    EXPECT_EQ(load->geometry(), QRect(208, 192, 257, 25)); // 3120, 2880; 3855 x 375 twips
    EXPECT_EQ(load->accessibleName(), QStringLiteral("Load a saved race"));
    auto* quit = control<QPushButton>(screen.get(), "Command1_2");
    EXPECT_EQ(quit->toolTip(), QStringLiteral("Close program"));
    EXPECT_EQ(quit->accessibleDescription(), QStringLiteral("Close program"));
    EXPECT_FALSE(control<QFrame>(screen.get(), "Frame2")->isVisible());
    EXPECT_EQ(box(6)->accessibleName(), QStringLiteral("Acceptors"));
    EXPECT_FALSE(control<QLabel>(screen.get(), "Picture1")->pixmap().isNull());

    // Esc and closing do not end the screen.
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    // The close request is turned down as well, which leaves leaving to the screen's own buttons.
    screen->close();
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(StartScreenTest, PanelOpensOnTodayInMetres)
{
    // Starts in furlongs with a furlong length, so the checks below can tell that opening the
    // panel itself switches to metres.
    state.race.metric = false;
    box(4)->setText(QStringLiteral("7-30"));
    openPanel();
    EXPECT_TRUE(control<QFrame>(screen.get(), "Frame2")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box(1));
    EXPECT_EQ(box(2)->text(), formatRaceDate(QDate::currentDate()));
    EXPECT_TRUE(control<QRadioButton>(screen.get(), "Option1")->isChecked());
    EXPECT_TRUE(state.race.metric);
    EXPECT_EQ(labelText("Label8"), QStringLiteral("in Metres"));
    EXPECT_EQ(labelText("Label4"), QStringLiteral("in $"));
    EXPECT_EQ(box(4)->text(), QStringLiteral("7-30")); // the other boxes keep what they held
    // The focused box is white on dark blue.
    EXPECT_EQ(box(1)->palette().color(QPalette::Base), paletteColor(1));
    EXPECT_EQ(box(1)->palette().color(QPalette::Text), paletteColor(15));
}

TEST_F(StartScreenTest, BoxesFilterWhatIsTyped)
{
    ScriptedMessages msgs;
    openPanel();

    focusBox(2);
    // Opening the panel has put today's date in the box, so it must be emptied before a new one is
    // typed.
    QTest::keyClick(box(2), Qt::Key_Backspace);
    EXPECT_EQ(box(2)->text(), QString());
    // The separators are supplied by the filter, and the seventh digit is refused because the date
    // is already eight characters long.
    QTest::keyClicks(box(2), QStringLiteral("0405021"));
    EXPECT_EQ(box(2)->text(), QStringLiteral("04_05_02"));
    QTest::keyClick(box(2), Qt::Key_Return);
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown()[0].text, QStringLiteral("Use TAB to move next\nOR\nShift TAB to move to previous"));
    EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("TarvexV2002"));
    EXPECT_EQ(msgs.shown()[0].icon, MsgIcon::None);
    EXPECT_EQ(box(2)->text(), QStringLiteral("04_05_02"));

    // Leaving a box gives it dark blue text on white again.
    focusBox(4);
    EXPECT_EQ(box(2)->palette().color(QPalette::Base), paletteColor(15));
    EXPECT_EQ(box(2)->palette().color(QPalette::Text), paletteColor(1));

    // Metres: no dash, four characters. Furlongs-yards: the dash and a fifth character.
    QTest::keyClicks(box(4), QStringLiteral("12-005"));
    EXPECT_EQ(box(4)->text(), QStringLiteral("1200"));
    QTest::mouseClick(control<QRadioButton>(screen.get(), "Option2"), Qt::LeftButton);
    EXPECT_FALSE(state.race.metric);
    EXPECT_EQ(labelText("Label8"), QStringLiteral("Furlongs-Yards"));
    EXPECT_EQ(labelText("Label4"), QStringLiteral("in $ or \u00A3"));
    EXPECT_EQ(box(4)->toolTip(), QStringLiteral("Race length in furlongs-yards or  yards. eg 7-30 = 7 Furlongs 30 Yards"));
    EXPECT_EQ(box(4)->text(), QStringLiteral("1200")); // switching units leaves the box alone
    focusBox(4);
    // Without this the four characters of 1200 would stay and leave room for just one more.
    QTest::keyClick(box(4), Qt::Key_Backspace);
    QTest::keyClicks(box(4), QStringLiteral("7-300"));
    EXPECT_EQ(box(4)->text(), QStringLiteral("7-300"));

    // Pasting is a control key to the rules: refused.
    focusBox(3);
    QApplication::clipboard()->setText(QStringLiteral("99"));
    QTest::keyClick(box(3), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box(3)->text(), QString());
    QTest::keyClicks(box(3), QStringLiteral("123"));
    EXPECT_EQ(box(3)->text(), QStringLiteral("12"));
    // Still the one hint from Enter: refused keys and pastes raise no message of their own.
    EXPECT_EQ(msgs.shown().size(), 1u);

    // Text from an input method goes through the same rules; the middle button's paste is refused.
    QTest::keyClick(box(3), Qt::Key_Backspace);
    QInputMethodEvent composed;
    // The committed text is filtered character by character: a and the point are dropped, 7 and 8
    // fill the two places, and 9 is refused.
    composed.setCommitString(QStringLiteral("a7.89"));
    QApplication::sendEvent(box(3), &composed);
    EXPECT_EQ(box(3)->text(), QStringLiteral("78"));
    focusBox(2);
    QTest::keyClick(box(2), Qt::Key_Backspace);
    // A date committed in one piece gets its separators just as typed keys do.
    composed.setCommitString(QStringLiteral("040502"));
    QApplication::sendEvent(box(2), &composed);
    EXPECT_EQ(box(2)->text(), QStringLiteral("04_05_02"));
    QTest::keyClick(box(2), Qt::Key_Backspace);
    QTest::mouseClick(box(2), Qt::MiddleButton);
    EXPECT_EQ(box(2)->text(), QString());
}

TEST_F(StartScreenTest, CreateStopsAtTheFirstBadBoxThenCreates)
{
    ScriptedMessages msgs;
    openPanel();
    // setText does not go through key events, so what follows tests the checks made by the button,
    // not the typing rules. Box 6 is left empty on purpose.
    box(1)->setText(QStringLiteral("Belmont"));
    box(2)->setText(QStringLiteral("04_05_02"));
    box(3)->setText(QStringLiteral("3"));
    box(4)->setText(QStringLiteral("1200"));
    box(5)->setText(QStringLiteral("50000"));
    clickButton(screen.get(), "Command5");
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown()[0].text, QStringLiteral("Need number of acceptances"));
    EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("Tarvex for Horses"));
    EXPECT_EQ(msgs.shown()[0].icon, MsgIcon::Information);
    EXPECT_EQ(msgs.shown()[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(QApplication::focusWidget(), box(6));
    EXPECT_EQ(created, 0);
    // A refused entry must not leave a race file behind.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // One metre over the upper limit. The acceptors are now filled in, so the length is the only
    // box at fault.
    box(4)->setText(QStringLiteral("4001"));
    box(6)->setText(QStringLiteral("12"));
    clickButton(screen.get(), "Command5");
    EXPECT_EQ(msgs.lastText(), QStringLiteral("Track length needs to be from 800m to 4000m"));
    EXPECT_EQ(QApplication::focusWidget(), box(4));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    box(4)->setText(QStringLiteral("1200"));
    clickButton(screen.get(), "Command5");
    // The count stays at two, so a successful creation shows no message.
    EXPECT_EQ(msgs.shown().size(), 2u);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(state.race.newrace);
    // The name is built from venue, date and race number, with the venue's capitals kept as typed.
    EXPECT_EQ(state.race.racefile, dir.path() + QStringLiteral("/Belmont 04_05_02 R_3.trk"));
    EXPECT_TRUE(QFile::exists(state.race.racefile));

    // The same race again is refused and keeps what was typed.
    clickButton(screen.get(), "Command5");
    EXPECT_EQ(msgs.lastText(), QStringLiteral(" File exists try another name"));
    EXPECT_EQ(QApplication::focusWidget(), box(1));
    // The flag set by the first creation is cleared by the refused attempt, while the creation
    // counter stays at 1.
    EXPECT_FALSE(state.race.newrace);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(box(1)->text(), QStringLiteral("Belmont"));
}

TEST_F(StartScreenTest, HelpGoBackAndQuit)
{
    ScriptedDialogs dialogs;
    clickButton(screen.get(), "Command2");
    openPanel();
    clickButton(screen.get(), "Command3");
    const QString helpFile = dir.path() + QStringLiteral("/Tarvex V2002.hlp");
    // The two help buttons open the same file in the application folder at different topics: 201
    // from the screen itself, 202 from the open panel.
    EXPECT_EQ(dialogs.helpRequests(), (std::vector<std::pair<QString, int>>{{helpFile, 201}, {helpFile, 202}}));

    box(1)->setText(QStringLiteral("Flemington"));
    // Going back only hides the panel, so the venue is still there when it opens again.
    clickButton(screen.get(), "Command6");
    EXPECT_FALSE(control<QFrame>(screen.get(), "Frame2")->isVisible());
    openPanel();
    EXPECT_EQ(box(1)->text(), QStringLiteral("Flemington"));

    // The panel must be closed first, because the quit button lies under it and is out of reach
    // while it is open.
    clickButton(screen.get(), "Command6");
    clickButton(screen.get(), "Command1_2");
    EXPECT_EQ(quits, 1);
    // Compared as QDir objects, which resolves the paths, so a temporary folder reached through a
    // symbolic link still matches.
    EXPECT_EQ(QDir(QDir::currentPath()), QDir(dir.path()));
}

TEST_F(StartScreenTest, ASavedRaceMustBeAnExistingFile)
{
    // A name typed into the open dialog that is no file is reported, and nothing is created or chosen.
    QTemporaryDir home;
    // The environment belongs to the whole process, so the variable is removed again at the end of
    // the test to keep it from later ones.
    qputenv("TARVEX_HOME", home.path().toLocal8Bit());
    ScriptedMessages msgs;
    ScriptedDialogs dialogs;
    const QString missing = home.filePath(QStringLiteral("NOWHERE 04_05_02 R_1.tvx"));
    dialogs.chooseFile(missing);
    clickButton(screen.get(), "Command1_1");
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.lastText().contains(missing));
    EXPECT_EQ(chosen, 0);
    // The missing name must not stay behind in the race state, where later steps would take it for
    // the current race.
    EXPECT_TRUE(state.race.racefile.isEmpty());
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(screen->isVisible());

    // Pressed from assistive technology, the button answers before the open dialog is shown, and the
    // dialog shows once events run.
    dialogs.chooseFile(missing);
    accessibleAction(control<QWidget>(screen.get(), "Command1_1"), QAccessibleActionInterface::pressAction());
    // The one request is from the mouse click above. A dialog opened inside the accessibility call
    // would hold up the caller until it was closed.
    EXPECT_EQ(dialogs.openRequests().size(), 1u);
    runQueuedClicks();
    EXPECT_EQ(dialogs.openRequests().size(), 2u);
    EXPECT_EQ(msgs.shown().size(), 2u);
    EXPECT_EQ(chosen, 0);
    qunsetenv("TARVEX_HOME");
}

TEST_F(StartScreenTest, MascotMovesOnTheTimer)
{
    // Set before the timer first fires, so the step seen below does not depend on chance.
    screen->setRandomSource([] { return 0.15; }); // pause 2: the blink frame for a second
    auto* timer = screen->findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100);
    // Long enough for the first tick at 100 ms and the frames that follow it, but well short of
    // the next tick a second later.
    QTest::qWait(250);
    EXPECT_EQ(screen->lastFrame(), 3);
    EXPECT_EQ(timer->interval(), 1000);
}

TEST(MascotAnimation, PauseChoosesFrameAndNextTick)
{
    // p: 1..10 -> the frame left showing and the time to the next tick.
    const int frame[] = {0, 1, 3, 1, 2, 1, 3, 1, 2, 1, 3};
    // Index 0 is a filler, so that the pause can be used as the index.
    const int tick[] = {0, 1000, 1000, 3000, 500, 5000, 1000, 7000, 500, 9000, 1000};
    // Odd pauses rest on frame 1 for that many seconds, 7 giving 7000 ms. Pauses 2, 6 and 10 stop
    // on frame 3 for 1000 ms, and 4 and 8 on frame 2 for 500 ms.
    for (int p = 1; p <= 10; ++p) {
        EXPECT_EQ(mascotStep(p).firstFrame, 1) << p;
        EXPECT_EQ(mascotStep(p).lastFrame, frame[p]) << p;
        EXPECT_EQ(mascotStep(p).nextTickMs, tick[p]) << p;
    }
    // Both ends of the random range are tried, since a pause of 0 or 11 would fall outside the
    // steps checked above.
    EXPECT_EQ(mascotPause(0.0), 1);
    EXPECT_EQ(mascotPause(0.999999), 10);
}

TEST_F(StartScreenTest, DeleteKeyDeletesOneCharacter)
{
    // The Delete key types nothing: the box deletes the character after the caret, even where the
    // window system gives the key the DEL character as its text.
    openPanel();
    focusBox(5);
    QTest::keyClicks(box(5), QStringLiteral("1200"));
    // At the end of the text there would be no character after the caret to delete.
    QTest::keyClick(box(5), Qt::Key_Home);
    // The key filter treats the character 0x7f as Ctrl+Backspace and empties the box. If the key's
    // text reached the filter, the result would be empty instead of "200".
    QTest::sendKeyEvent(QTest::Click, box(5), Qt::Key_Delete, QString(QChar(0x7f)), Qt::NoModifier);
    EXPECT_EQ(box(5)->text(), QStringLiteral("200"));
}

TEST_F(StartScreenTest, TheOpenPanelKeepsTheButtonsUnderItOutOfReach)
{
    expectPlainAccessibleNames(*screen);
    // The ampersand that marks the access key must not be part of the name that is read out.
    EXPECT_EQ(accessibleText(control<QWidget>(screen.get(), "Command1_2")), QStringLiteral("Quit"));
    openPanel();
    expectPlainAccessibleNames(*screen);
    // Tab goes round the panel's boxes and buttons only: the buttons under it are never reached, so
    // Space cannot quit and lose what was typed.
    ASSERT_EQ(QApplication::focusWidget(), box(1));
    QStringList reached;
    // Twenty presses are meant to take the focus round the panel more than once, so a button under
    // it at the far end of the chain would show up too.
    for (int i = 0; i < 20; ++i) {
        // Each press goes to whichever control has the focus at that moment, as it would from a
        // real keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    for (const char* under : {"Command1_1", "Command1_2", "Command1_3", "Command2"})
        EXPECT_FALSE(reached.contains(QString::fromLatin1(under))) << under;
    // Shows that the focus really moved; had it stuck in one box, the checks above would pass
    // without proving anything.
    EXPECT_TRUE(reached.contains(QStringLiteral("Command5")));
    box(1)->setText(QStringLiteral("Flemington"));
    QTest::keyClick(screen.get(), Qt::Key_Q, Qt::AltModifier); // the access key of "&Quit" under the panel
    EXPECT_EQ(quits, 0);

    // "&Go Back" brings them back within reach.
    clickButton(screen.get(), "Command6");
    // All four are checked by name, since each must come back once the panel is gone.
    for (const char* name : {"Command1_1", "Command1_2", "Command1_3", "Command2"})
        EXPECT_TRUE(control<QWidget>(screen.get(), name)->isVisible()) << name;
    EXPECT_EQ(box(1)->text(), QStringLiteral("Flemington"));
}
