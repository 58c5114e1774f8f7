// The fixed strike-rate reports through the window controller's wiring: a report button of the
// analysis screen shows its table on the report view, and Print prints it for every copy.
#include "app/WindowController.h"
#include "fixtures/RaceFixture.h"
#include "fixtures/ScreenDriving.h"
#include "fixtures/TempHome.h"
#include "fixtures/results/ResultsWriter.h"
#include "platform/Messages.h"
#include "platform/ScriptedPrinting.h"
#include "platform/ui/PictureBox.h"
#include "analysis/screens/Report.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

using namespace tarvex;
using namespace tarvex::testing;

// The race comes from a prepared file and the results from hand-made records, so each figure in
// the table can be worked out from the loop below.
TEST(ReportsWiring, AReportButtonShowsItsTableAndPrintsIt)
{
    const QString startDir = QDir::currentPath();
    fixtures::TempHome home;
    // The list ties the venue BELMONT to the base BELM, and the names BELMRT.csv and BELM.TXD
    // below start with that base.
    fixtures::writeListFile(home.data() + QStringLiteral("Rev8list.txt"), {QStringLiteral("BELMONT,BELM")});
    fixtures::writeListFile(home.data() + QStringLiteral("BELMRT.csv"),
                            {QStringLiteral("Type,Code"), QStringLiteral("All,0"), QStringLiteral("Maiden,1")});
    std::vector<ResultRecord> records;
    // Number and place rise together from 1 to 12, so the record for 1 is the sole win and those
    // from 10 up finish far back.
    for (int tab = 1; tab <= 12; ++tab) {
        ResultRecord r = fixtures::result(tab, tab);
        r.StartingPrice = Currency::fromInt(5);
        r.Starters = 12;
        records.push_back(r);
    }
    fixtures::writeResultsFile(home.data() + QStringLiteral("BELM.TXD"), records);

    QTemporaryDir folder;
    // Declared before the controller, so it is destroyed after it.
    ProgramState state;
    WindowController controller{state};
    controller.setEndAction([] {});
    state.race.appfolder = folder.path() + u'/';
    state.race.chooseRaceFile(fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 8)
                                  .withTimeGraph()
                                  .write(folder.path(), QStringLiteral("BELMONT 04_05_02 R_3")));
    state.race.newrace = false;
    controller.openRaceScreen(false);
    QDialog* race = controller.raceScreen();
    ASSERT_TRUE(race);
    showActive(race);

    ScriptedMessages messages;
    ScriptedPrinting printing;
    printing.answerCopies(2);
    QStringList screens;
    QStringList shown;
    // Both dialogs have a Command1, which goes back on PrPV but prints on the report view, so the
    // hook must branch on the dialog before pressing it.
    ModalHookScope hook([&](QDialog& d) {
        screens << d.objectName();
        showActive(&d);
        if (d.objectName() == QStringLiteral("PrPV")) {
            clickButton(&d, "Reports_7"); // Report 8, by TAB number
            clickButton(&d, "Command1");  // Go back
        } else if (auto* view = qobject_cast<Report*>(&d)) {
            // Copied while the view is open and before Print is pressed, because the checks run
            // after the dialog has gone.
            shown = view->picture().log().lines();
            clickButton(&d, "Command1"); // Print
            clickButton(&d, "Command2"); // Back
        }
    });
    clickButton(race, "Comother_0");
    EXPECT_EQ(screens, (QStringList{"PrPV", "Report"}));
    EXPECT_TRUE(messages.shown().empty()) << messages.lastText().toStdString();
    EXPECT_EQ(state.results.reportkind, 8);
    // Four lines come before the ten rows, so index 4 is the row for number 1.
    ASSERT_EQ(shown.size(), 4 + 10);
    // One win from one start gives 100%, and the last amount matches 5 / 3 = 1.666 cut to 1.66,
    // not rounded to 1.67.
    EXPECT_EQ(shown[4], QStringLiteral("1       1---1100%100%$5$1.66"));
    // The 3 counts the records for 10, 11 and 12.
    EXPECT_EQ(shown.last(), QStringLiteral(">10     ---33----"));

    // Two copies were answered, so two jobs are expected, numbered from 1, each with the full
    // table.
    ASSERT_EQ(printing.jobCount(), 2);
    for (int job = 1; job <= 2; ++job) {
        const QStringList lines = printing.job(job).lines();
        EXPECT_TRUE(lines.contains(QStringLiteral("1       1---1100%100%$5$1.66")));
        EXPECT_TRUE(lines.contains(QStringLiteral(">10     ---33----")));
    }

    race->close();
    QDir::setCurrent(startDir);
    // Runs pending deleteLater deletions now, while the state and the controller still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
