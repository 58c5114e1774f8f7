// The analysis screen's prominence actions as the program wires them: "Top 6 by prominence." draws the
// ranked view, "1st place report" and "Show all by Rating etc." open the report view, and the report
// view prints the race report and the field report.
#include "analysis/screens/PrPV.h"
#include "analysis/screens/Report.h"
#include "app/AppProminenceWiring.h"
#include "fixtures/RatedRace.h"
#include "fixtures/ScreenDriving.h"
#include "platform/Messages.h"
#include "platform/ScriptedPrinting.h"
#include "platform/ui/PictureBox.h"
#include "race/GraphData.h"
#include "rating/RatedList.h"

#include <QApplication>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// A prepared race of eight runners with its time graph, loaded into `folder`, rated and seeded.
void rateNorthfield(ProgramState& state, const QString& folder)
{
    // The steps build on each other: the race is loaded from the fixture with its time graph, the
    // graph data is read into that race, the rating works on the loaded race, and the seeding
    // takes the finished ratings.
    fixtures::RaceFixture fixture = fixtures::preparedRace(QStringLiteral("Northfield"), QStringLiteral("04_05_02"), 3, 8);
    fixture.withTimeGraph();
    fixtures::loadRace(state.race, fixture, folder);
    loadGraphData(state.race);
    rerateall(state.race, state.rating);
    fixtures::seedFromRated(state.race, state.rating);
}

} // namespace

// Wires the hooks, then goes from each control to what it produces: lines on the picture, a report
// view, a print job.
TEST(ProminenceWiring, TheAnalysisScreensProminenceActionsAreLive)
{
    QTemporaryDir dir;
    ScriptedMessages messages;
    ScriptedPrinting printing;
    ProgramState state;
    rateNorthfield(state, dir.path());

    PrPVHooks hooks;
    // Wired before the screen is built, because the screen is handed the hooks in its constructor.
    wireProminence(state, hooks);
    PrPV screen(state.race, state.rating, hooks);
    for (const char* name : {"Showoption_4", "First", "Command8"})
        EXPECT_TRUE(control<QWidget>(screen, name)->isEnabled()) << name;

    control<QRadioButton>(screen, "Showoption_4")->click();
    const QStringList lines = screen.picture().log().lines();
    // Two heading lines and one line for each of the eight runners.
    ASSERT_EQ(lines.size(), 2 + 8);
    EXPECT_EQ(lines[0], QStringLiteral("Horses shown by prominence, scored is out of 10, 10 being best.  Winning range."));

    QStringList titles;
    // The report view is modal, so the hook must be in place before the buttons are clicked. It
    // prints and closes the view, and only then does the click return.
    ModalHookScope hook([&](QDialog& dialog) {
        auto* view = qobject_cast<Report*>(&dialog);
        ASSERT_TRUE(view);
        titles << view->windowTitle();
        // The number of copies is answered ahead of the print press, once for each view, so
        // printing does not wait for a user.
        printing.answerCopies(1);
        view->Command1_Click();
        clickButton(view, "Command2");
    });
    clickButton(&screen, "First");
    clickButton(&screen, "Command8");
    ASSERT_EQ(titles.size(), 2);
    EXPECT_TRUE(titles[0].endsWith(QStringLiteral(" for $50000")));
    EXPECT_TRUE(titles[1].endsWith(QStringLiteral(" metres")));
    ASSERT_EQ(printing.jobCount(), 2);
    // Jobs are counted from 1 but their lines from 0: this is the third line of the race report,
    // and the next check reads the second line of the field report.
    EXPECT_TRUE(printing.job(1).lines()[2].startsWith(QStringLiteral("Report for: ")));
    EXPECT_TRUE(printing.job(2).lines()[1].startsWith(QStringLiteral("Current track: ")));
    // The list of all runners was opened last, yet the kind is still that of the first-place
    // report, so opening the list must leave it alone.
    EXPECT_EQ(state.results.reportkind, ReportKind::FirstPlace);
}

// A results file that ends in the middle of a record is reported but neither stops the drawing nor
// gets altered in length.
TEST(ProminenceWiring, TopSixByProminenceNamesACutResultsFileOnEachDrawing)
{
    QTemporaryDir dir;
    ScriptedMessages messages;
    ProgramState state;
    rateNorthfield(state, dir.path());
    state.race.resultfile = dir.filePath(QStringLiteral("NORT.TXD"));
    // Two whole records of 161 bytes and 5 bytes over, 327 in all; the 5 is the figure the message
    // must give.
    fixtures::writeBytes(state.race.resultfile, QByteArray(161 * 2 + 5, '\0'));

    PrPVHooks hooks;
    wireProminence(state, hooks);
    PrPV screen(state.race, state.rating, hooks);
    control<QRadioButton>(screen, "Showoption_4")->click();
    // One click, one drawing, one message: the file must not be reported twice for the same
    // drawing.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.lastText().contains(state.race.resultfile + QStringLiteral("\nends in 5 bytes")))
        << messages.lastText().toStdString();
    // All eight runners are still drawn below the two heading lines.
    EXPECT_EQ(screen.picture().log().lines().size(), 2 + 8);
    EXPECT_EQ(fixtures::readBytes(state.race.resultfile).size(), 161 * 2 + 5);
}
