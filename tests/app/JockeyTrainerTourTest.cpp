// A new user's road through the jockey and trainer statistics on the demo meeting: a runner's form opened
// from the race screen, a jockey and a trainer picked from the track's lists and their strike rates
// counted over the track's results, the choice used and saved; then the analysis screen's
// "&Jockey/Trainer reports" shown and printed to a folder.
#include "DemoTour.h"
#include "app/WindowController.h"
#include "fixtures/RaceFixture.h"
#include "fixtures/ScreenDriving.h"
#include "fixtures/TempHome.h"
#include "jockeytrainer/JockeyTrainerRecord.h"
#include "platform/Messages.h"
#include "platform/ui/PictureBox.h"
#include "analysis/screens/Report.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

using namespace tarvex;
using namespace tarvex::testing;

// The demo's race 1 opened on the race screen, as a saved race is; the race screen is closed and the
// current directory put back at the end.
class JockeyTrainerTour : public DemoTourTest {
protected:
    void TearDown() override
    {
        if (QDialog* race = controller.raceScreen())
            race->close();
        QDir::setCurrent(startDir);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QDialog* openRace()
    {
        state.race.appfolder = home.path() + u'/';
        controller.setEndAction([] {});
        state.race.chooseRaceFile(home.path() + QStringLiteral("/BELMONT 04_05_02 R_1.TVX"));
        controller.openRaceScreen(false);
        QDialog* race = controller.raceScreen();
        if (race)
            showActive(race);
        return race;
    }

    // The first runner's form, from its lane's menu; the test's modal hook drives it.
    static void editFirstRunner(QDialog* race)
    {
        QTest::mouseClick(control<QLabel>(race, "lanedraw_0"), Qt::LeftButton, {}, QPoint(5, 5));
        chooseMenuItem(race->findChild<QAction*>(QStringLiteral("scratchfrom_0")));
    }

    const QString startDir = QDir::currentPath();
    ProgramState state;
    WindowController controller{state};
};

TEST_F(JockeyTrainerTour, PickCountSaveAndPrintTheReport)
{
    QDialog* race = openRace();
    ASSERT_NE(race, nullptr);

    QString rates;
    QStringList reportLines;
    ModalHookScope hook([&](QDialog& d) {
        showActive(&d);
        if (d.objectName() == QStringLiteral("horsein")) {
            clickButton(&d, "JOClick");
            pickEntry(d, "Jolist", 1);
            clickButton(&d, "TRClick");
            pickEntry(d, "TRlist", 1);
            clickButton(&d, "JOClick");
            rates = control<QLabel>(d, "JSrate")->text();
            clickButton(&d, "JOTRUse");
            clickButton(&d, "Command_2");
        } else if (d.objectName() == QStringLiteral("PrPV")) {
            clickButton(&d, "Command7");
            clickButton(&d, "Command1"); // "Go &back"
        } else if (auto* view = qobject_cast<Report*>(&d)) {
            reportLines = view->picture().log().lines();
            view->Command1_Click(); // Print
            view->Command2_Click(); // Back
        }
    });
    editFirstRunner(race);

    EXPECT_TRUE(rates.startsWith(QStringLiteral("Jockey/Trainer combined stats\nStarts:"))) << rates.toStdString();
    const QByteArray jtf = fixtures::readBytes(state.race.racebase + QStringLiteral("JTF"));
    ASSERT_GE(jtf.size(), 251);
    const JockeyTrainerRecord saved = JockeyTrainerRecord::decode(jtf.left(251));
    EXPECT_EQ(saved.Choice, JTKind::Pair);
    EXPECT_EQ(saved.JockeyName.trimmed(), QStringLiteral("J SMITH"));
    EXPECT_EQ(saved.TrainerName.trimmed(), QStringLiteral("T BROWN"));
    EXPECT_GT(saved.JockeyRides.raw(), 0);

    clickButton(race, "Comother_0"); // the analysis screen
    ASSERT_GE(reportLines.size(), 5);
    EXPECT_EQ(reportLines[0], QStringLiteral("Win place strike rate for Jockey / Trainer combination"));
    EXPECT_TRUE(reportLines[4].startsWith(QStringLiteral("1J SMITH / T BROWN"))) << reportLines[4].toStdString();
    EXPECT_EQ(QDir(printed.path()).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(JockeyTrainerTour, EachCountOverACutResultsFileNamesItOnce)
{
    const QString results = home.path() + QStringLiteral("/Data/BELM.TXD");
    const QByteArray cut = fixtures::readBytes(results) + QByteArray(50, '\x7f');
    fixtures::writeBytes(results, cut);
    QDialog* race = openRace();
    ASSERT_NE(race, nullptr);

    std::vector<qsizetype> afterEachCount;
    ModalHookScope hook([&](QDialog& d) {
        showActive(&d);
        if (d.objectName() != QStringLiteral("horsein")) {
            d.reject();
            return;
        }
        clickButton(&d, "JOClick");
        pickEntry(d, "Jolist", 1);
        clickButton(&d, "JOClick"); // a count
        afterEachCount.push_back(messages.shown().size());
        clickButton(&d, "JOTRUse"); // another
        afterEachCount.push_back(messages.shown().size());
        clickButton(&d, "Command_1");
    });
    editFirstRunner(race);

    EXPECT_EQ(afterEachCount, (std::vector<qsizetype>{1, 2})) << messages.texts().join(u'|').toStdString();
    for (const QString& text : messages.texts())
        EXPECT_TRUE(text.startsWith(QStringLiteral("The results file\n")) && text.contains(QStringLiteral("ends in 50 bytes")))
            << text.toStdString();
    EXPECT_EQ(fixtures::readBytes(results), cut);
}
