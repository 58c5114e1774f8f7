/*
 * Checks which screen follows which, and which actions end the program, by clicking through the
 * about box, the start screen and the race screen. startUp shows the first two modally, so most of
 * a test's work happens in a hook that tells the dialogs apart by object name and acts on each
 * before startUp returns. A click made in the hook can show a further modal screen, which enters
 * the hook again before the click returns. The controller tests share a Program whose end action
 * only counts. Closed screens are deleted late, so a test must call deleteRetiredScreens before it
 * checks that they are gone.
 */
#include "app/AboutBox.h"
#include "app/WindowController.h"
#include "fixtures/RaceFixture.h"
#include "fixtures/ScreenDriving.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// A controller whose "end the program" is counted instead of quitting.
struct Program {
    // The folder needs its closing slash. The end action keeps `this`, so a Program must stay
    // where it was built and not be copied or moved.
    Program()
    {
        state.race.appfolder = QDir::currentPath() + u'/';
        controller.setEndAction([this] { ++ends; });
    }
    ProgramState state;
    WindowController controller{state};
    int ends = 0;
};

// deleteLater leaves the deletion to the event loop; this carries out the pending ones at once,
// the null receiver meaning every object. Without it a QPointer to a closed screen could still be
// set.
void deleteRetiredScreens()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Command1_3 is clicked before the boxes are filled. The boxes count from Text1 and the values
// from 0, hence i + 1. The first three values make the file name "Belmont 04_05_02 R_3", and the
// last is the number of runners, 12.
void fillPanel(QWidget* start)
{
    clickButton(start, "Command1_3");
    const char* values[] = {"Belmont", "04_05_02", "3", "1200", "50000", "12"};
    for (int i = 0; i < 6; ++i)
        control<QLineEdit>(start, QStringLiteral("Text%1").arg(i + 1).toLatin1().constData())->setText(QString::fromLatin1(values[i]));
}

} // namespace

TEST(AboutBox, CaptionsAndSystemInfo)
{
    int ends = 0;
    AboutBox about([&] { ++ends; });
    showActive(&about);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Tarvex for Horses version: 2002 Rev 1"));
    EXPECT_EQ(control<QLabel>(&about, "lblVersion")->text(), QStringLiteral("Version 2002"));
    EXPECT_TRUE(control<QPushButton>(&about, "Command1")->isDefault());
    EXPECT_EQ(control<QPushButton>(&about, "cmdOK")->geometry(), QRect(304, 112, 60, 31));
    expectPlainAccessibleNames(about);

    // In place before the click, so that the message is recorded and can be read back.
    ScriptedMessages msgs;
    clickButton(&about, "cmdSysInfo");
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown()[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
    EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("TarvexV2002"));
    EXPECT_EQ(msgs.shown()[0].icon, MsgIcon::None);
    EXPECT_EQ(msgs.shown()[0].buttons, MsgButtons::Ok);
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(ends, 0);
}

TEST(WindowController, AboutBoxExitEndsAcceptGoesOn)
{
    // goesOn tells whether the action leads on to the start screen or ends the program at the
    // about box.
    struct Case {
        const char* what;
        void (*act)(QDialog&);
        bool goesOn;
    };
    // Enter and Esc go to the widget with the focus, or to the dialog if there is none. Enter ends
    // the program because the Exit button is the default one. The close box counts as accepting.
    const Case cases[] = {
        {"Enter", [](QDialog& d) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, Qt::Key_Return); }, false},
        {"Esc", [](QDialog& d) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, Qt::Key_Escape); }, false},
        {"Exit", [](QDialog& d) { clickButton(&d, "Command1"); }, false},
        {"Accept", [](QDialog& d) { clickButton(&d, "cmdOK"); }, true},
        {"close box", [](QDialog& d) { d.close(); }, true},
    };
    for (const Case& c : cases) {
        // A new Program for each case starts the count of ends at 0.
        Program p;
        QStringList shown;
        ModalHookScope hook([&](QDialog& d) {
            shown << d.objectName();
            showActive(&d);
            if (d.objectName() == QStringLiteral("frmAbout"))
                c.act(d);
            else
                clickButton(&d, "Command1_2"); // Quit
        });
        p.controller.startUp();
        const QStringList expected = c.goesOn ? QStringList{QStringLiteral("frmAbout"), QStringLiteral("frmSplash")}
                                              : QStringList{QStringLiteral("frmAbout")};
        EXPECT_EQ(shown, expected) << c.what;
        // The count is 1 either way: the about box ends the program itself, or the start screen's
        // Quit does after it.
        EXPECT_EQ(p.ends, 1) << c.what;
        EXPECT_TRUE(p.controller.ended()) << c.what;
        EXPECT_FALSE(p.controller.hasOpenScreen()) << c.what;
        deleteRetiredScreens();
    }
}

TEST(WindowController, LoadASavedRaceShowsTheRaceScreenWithoutWaiting)
{
    QTemporaryDir home;
    // Set before the Program is built, and removed at the end so that later tests do not see it.
    qputenv("TARVEX_HOME", home.path().toLocal8Bit());
    const QString raceFile =
        fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 8).write(home.path(), QStringLiteral("BELMONT 04_05_02 R_3"));

    Program p;
    // Left-over values, planted to show that loading clears the result file, even when the dialog
    // is cancelled, and that choosing a race turns newrace off.
    p.state.race.resultfile = QStringLiteral("old results.TXD");
    p.state.race.newrace = true;
    ScriptedDialogs dialogs;
    // The answers are used in order: the first click on Command1_1 is cancelled, the second gets
    // the file.
    dialogs.cancelDialog();
    dialogs.chooseFile(raceFile);
    QPointer<QDialog> start;
    QStringList shown;
    ModalHookScope hook([&](QDialog& d) {
        shown << d.objectName();
        if (d.objectName() == QStringLiteral("frmAbout")) {
            clickButton(&d, "cmdOK");
            return;
        }
        start = &d;
        d.show();
        clickButton(&d, "Command1_1"); // cancelled
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(p.state.race.appfolder, programFolder());
        EXPECT_TRUE(p.state.race.resultfile.isEmpty());
        EXPECT_TRUE(p.state.race.racefile.isEmpty());
        clickButton(&d, "Command1_1"); // chosen
        EXPECT_FALSE(d.isVisible());
    });
    p.controller.startUp();

    ASSERT_EQ(dialogs.openRequests().size(), 2u);
    EXPECT_EQ(dialogs.openRequests()[0].folder, home.path() + u'/');
    EXPECT_EQ(dialogs.openRequests()[0].filter, QStringLiteral("Tarvex* horse form files(*.tvx)|*.tvx"));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("frmAbout"), QStringLiteral("frmSplash")})); // no modal race screen
    EXPECT_EQ(p.state.race.racefile, raceFile);
    // The base is the path of the race file without its last three characters.
    EXPECT_EQ(p.state.race.racebase, raceFile.chopped(3));
    EXPECT_EQ(p.state.race.horsecount, 8.0);
    EXPECT_FALSE(p.state.race.newrace);

    QDialog* race = p.controller.raceScreen();
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(race->objectName(), QStringLiteral("Raceinfo"));
    EXPECT_TRUE(race->isVisible());
    EXPECT_TRUE(race->windowTitle().startsWith(QStringLiteral("Current race information")));
    // The controller lets go of the start screen at once, though the object itself is deleted only
    // in the next step.
    EXPECT_EQ(p.controller.startScreen(), nullptr);
    deleteRetiredScreens();
    EXPECT_TRUE(start.isNull());
    EXPECT_EQ(p.ends, 0);

    // Closing the race screen by its close box ends the program.
    race->close();
    EXPECT_EQ(p.ends, 1);
    qunsetenv("TARVEX_HOME");
}

TEST(WindowController, CreatedRaceIsShownModallyAndExitGoesBackToTheStartScreen)
{
    QTemporaryDir folder;
    const QString startDir = QDir::currentPath();
    Program p;
    p.state.race.appfolder = folder.path() + u'/';
    QPointer<QDialog> firstStart;
    QPointer<QDialog> secondStart;
    QStringList shown;
    ModalHookScope hook([&](QDialog& d) {
        shown << d.objectName();
        if (d.objectName() == QStringLiteral("frmAbout")) {
            clickButton(&d, "cmdOK");
        } else if (d.objectName() == QStringLiteral("frmSplash")) {
            firstStart = &d;
            d.show();
            fillPanel(&d);
            // This click returns only after the race screen has been shown and left, so the
            // Raceinfo branch below runs inside it.
            clickButton(&d, "Command5");
            // The race screen has come and gone; the start screen is back, shown without waiting.
            secondStart = p.controller.startScreen();
            ASSERT_NE(secondStart, nullptr);
            EXPECT_NE(secondStart, firstStart);
            EXPECT_TRUE(secondStart->isVisible());
        } else if (d.objectName() == QStringLiteral("Raceinfo")) {
            // Shown while the start screen's handler waits; the start screen is already unloaded.
            EXPECT_EQ(p.controller.startScreen(), nullptr);
            // The first start screen is hidden but not yet deleted, because its click handler is
            // still running.
            EXPECT_FALSE(firstStart->isVisible());
            EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("Belmont 04_05_02 R_3.trk"))));
            // Loading the new race has built its horse form file of placeholders.
            EXPECT_FALSE(p.state.race.newrace);
            // 383 * 12 is 4596 bytes; the 12 is the number of runners typed in by fillPanel.
            EXPECT_EQ(QFileInfo(folder.filePath(QStringLiteral("Belmont 04_05_02 R_3.TVX"))).size(), 383 * 12);
            d.show();
            clickButton(&d, "racecom_1"); // Exit
        }
    });
    p.controller.startUp();

    EXPECT_EQ(shown, (QStringList{QStringLiteral("frmAbout"), QStringLiteral("frmSplash"), QStringLiteral("Raceinfo")}));
    EXPECT_TRUE(p.controller.hasOpenScreen());
    // The screen still open is the second start screen. It is missing from `shown` because it was
    // not shown modally and so never reached the hook.
    EXPECT_EQ(p.controller.raceScreen(), nullptr);
    deleteRetiredScreens();
    EXPECT_TRUE(firstStart.isNull());
    ASSERT_FALSE(secondStart.isNull());
    EXPECT_EQ(p.ends, 0);

    clickButton(secondStart, "Command1_2"); // Quit
    EXPECT_EQ(p.ends, 1);
    EXPECT_FALSE(p.controller.hasOpenScreen());
    EXPECT_EQ(QDir(QDir::currentPath()), QDir(folder.path()));
    // The program made the temporary folder the current one; this goes back before the folder is
    // removed.
    QDir::setCurrent(startDir);
}

TEST(WindowController, ClosingTheModalRaceScreenEndsTheProgram)
{
    QTemporaryDir folder;
    Program p;
    p.state.race.appfolder = folder.path() + u'/';
    QString madeFor;
    // A bare dialog stands in for the race screen, so the test depends only on how the controller
    // treats its closing.
    p.controller.setRaceScreenFactory([&](ProgramState& s, std::function<void()>) {
        madeFor = s.race.racefile; // the race is chosen before its screen is made
        auto screen = std::make_unique<QDialog>();
        screen->setObjectName(QStringLiteral("Raceinfo"));
        return screen;
    });
    ModalHookScope hook([&](QDialog& d) {
        if (d.objectName() == QStringLiteral("frmAbout")) {
            clickButton(&d, "cmdOK");
        } else if (d.objectName() == QStringLiteral("frmSplash")) {
            d.show();
            fillPanel(&d);
            clickButton(&d, "Command5");
        } else {
            d.show();
            d.close();
        }
    });
    p.controller.startUp();
    EXPECT_EQ(madeFor, folder.filePath(QStringLiteral("Belmont 04_05_02 R_3.trk")));
    // The close happens inside the start screen's click, and the end must still be counted once
    // only.
    EXPECT_EQ(p.ends, 1);
    EXPECT_FALSE(p.controller.hasOpenScreen());
    deleteRetiredScreens();
}
