// A new user's tour of the prominence views in the demo program folder: open a demo race, rate it, show
// the top six by prominence, the first-place report with the track's averages and its printed race
// report, the list of all runners re-sorted and printed; then the same roads on a track that has no
// results file, where the fixed averages serve.
#include "analysis/screens/Report.h"
#include "DemoTour.h"
#include "app/WindowController.h"
#include "fixtures/DemoMeeting.h"
#include "fixtures/PrintToFolder.h"
#include "fixtures/ScreenDriving.h"
#include "fixtures/TempHome.h"
#include "fixtures/results/ResultsWriter.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ui/PictureBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

struct Seen {
    QStringList top6;
    QStringList averages;
    int firstPlaceRows = 0;
    QStringList allRunners;
    int reports = 0;
};

// Opens the demo's race 1, rates it and, on the analysis screen, goes every prominence road once.
Seen tour(const fixtures::TempHome& home)
{
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    ProgramState state;
    WindowController controller(state);
    Seen seen;
    const bool rated = rateDemoRace(home, controller, dialogs, [&](QDialog& d) {
        if (d.objectName() == QStringLiteral("PrPV")) {
            showActive(&d);
            QCoreApplication::processEvents();
            control<QRadioButton>(&d, "Showoption_4")->click();
            seen.top6 = d.findChild<PictureBox*>(QStringLiteral("Picture1"))->log().lines();
            clickButton(&d, "First");
            clickButton(&d, "Command8");
            clickButton(&d, "Command1"); // Go back
        } else if (auto* report = qobject_cast<Report*>(&d)) {
            ++seen.reports;
            showActive(&d);
            if (report->picture2().isVisible()) {
                seen.averages = report->picture2().log().lines();
                seen.firstPlaceRows = static_cast<int>(report->picture().log().lines().size()) - 3;
            } else {
                report->sortOption(2)->click();
                seen.allRunners = report->picture().log().lines();
            }
            clickButton(&d, "Command1"); // Print
            clickButton(&d, "Command2"); // Back
        }
    });
    EXPECT_TRUE(rated);
    controller.endProgram();
    return seen;
}

} // namespace

TEST(ProminenceTour, TheDemoRaceWithAndWithoutItsTracksResults)
{
    fixtures::TempHome home;
    fixtures::writeDemoMeeting(home.path());
    QDir().mkpath(home.data());
    fixtures::writeListFile(home.data() + QStringLiteral("Rev8list.txt"), {QStringLiteral("BELMONT,BELM")});
    fixtures::writeListFile(home.data() + QStringLiteral("BELMRT.csv"),
                            {QStringLiteral("Race type,Code"), QStringLiteral("Maiden,1"), QStringLiteral("Handicap,2"),
                             QStringLiteral("Open,3")});
    fixtures::writePlausibleResultsFile(home.data() + QStringLiteral("BELM.TXD"), 4000, 2002u);
    QTemporaryDir printed;
    fixtures::PrintToFolder printer(printed.path());

    const Seen withResults = tour(home);
    EXPECT_EQ(withResults.reports, 2);
    ASSERT_GE(withResults.top6.size(), 5);
    EXPECT_EQ(withResults.top6[0], QStringLiteral("Horses shown by prominence, scored is out of 10, 10 being best.  Winning range."));
    ASSERT_GE(withResults.averages.size(), 6);
    EXPECT_EQ(withResults.averages.mid(0, 5), (QStringList{"Historical averages.", "For.", "BELMONT", "7 + starters.", "Purse ~$50000~"}));
    EXPECT_TRUE(withResults.averages[5].startsWith(QStringLiteral("L2F"))) << withResults.averages[5].toStdString();
    EXPECT_EQ(withResults.firstPlaceRows, static_cast<int>(withResults.top6.size()) - 2);
    ASSERT_GE(withResults.allRunners.size(), 3);
    EXPECT_TRUE(withResults.allRunners[0].startsWith(QStringLiteral("TAB")));
    EXPECT_EQ(QDir(printed.path()).entryList(QDir::Files).size(), 2) << "the race report and the field report";

    // The track no longer listed: no results file, the fixed averages serve on the same roads.
    fixtures::writeListFile(home.data() + QStringLiteral("Rev8list.txt"), {QStringLiteral("ELSEWHERE,ELSE")});
    const Seen withoutResults = tour(home);
    EXPECT_EQ(withoutResults.reports, 2);
    EXPECT_EQ(withoutResults.top6.size(), withResults.top6.size());
    ASSERT_GE(withoutResults.averages.size(), 3);
    EXPECT_EQ(withoutResults.averages.mid(0, 3), (QStringList{"", "No Data file.", "Using"}));
    EXPECT_EQ(QDir(printed.path()).entryList(QDir::Files).size(), 4);
    EXPECT_EQ(QFile(home.data() + QStringLiteral("BELM.TXD")).size() % 161, 0) << "the results file is untouched";
}
