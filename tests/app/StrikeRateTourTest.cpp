// A new user's tour of the strike-rate search in the demo program folder: open a demo race, rate it,
// choose criteria on the analysis screen, Show strike rate, read the listing on the report view, print
// it, save it to the search results file and view that file; then a search without a match.
#include "analysis/screens/Report.h"
#include "DemoTour.h"
#include "app/WindowController.h"
#include "fixtures/QStringPrinting.h"
#include "fixtures/ScreenDriving.h"
#include "fixtures/TempHome.h"
#include "platform/Dialogs.h"
#include "platform/Launching.h"
#include "platform/Messages.h"
#include "platform/ui/PictureBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

using StrikeRateTour = DemoTourTest;

TEST_F(StrikeRateTour, TheDemoTrackIsSearchedListedPrintedAndSaved)
{
    ScriptedDialogs dialogs;
    std::vector<QString> viewed;
    const TextFileOpener previousOpener = setTextFileOpener([&](const QString& p) { viewed.push_back(p); return true; });

    ProgramState state;
    WindowController controller(state);
    QStringList listing;
    int reportsShown = 0;
    const bool rated = rateDemoRace(home, controller, dialogs, [&](QDialog& d) {
        if (d.objectName() == QStringLiteral("PrPV")) {
            showActive(&d);
            QCoreApplication::processEvents();
            EXPECT_TRUE(control<QWidget>(&d, "NoData")->isHidden());
            EXPECT_EQ(control<QComboBox>(&d, "RaceTypeList")->count(), 8);
            // Seeds 1 to 3 winning on a Good track: Show strike rate.
            select(d, "Seedlist", 7);
            select(d, "CondList", 2);
            select(d, "Placelist", 1);
            clickButton(&d, "Command5");
            EXPECT_EQ(reportsShown, 1);
            // Rating 10 with seed 6 never happens: the seed criterion has no match.
            clickButton(&d, "Command6"); // Reset all
            select(d, "Ratelist", 10);
            select(d, "Seedlist", 6);
            clickButton(&d, "Command5");
            EXPECT_EQ(reportsShown, 1);
            clickButton(&d, "Command1"); // Go back
        } else if (auto* report = qobject_cast<Report*>(&d)) {
            ++reportsShown;
            showActive(&d);
            listing = report->picture().log().lines();
            clickButton(&d, "Command1"); // Print
            clickButton(&d, "Command3"); // Save search results to file
            dialogs.chooseFile(home.data() + QStringLiteral("TVXSearch.txt"));
            clickButton(&d, "Command4"); // View search results file
            clickButton(&d, "Command2"); // Back
        }
    });
    setTextFileOpener(previousOpener);
    ASSERT_TRUE(rated);

    ASSERT_EQ(reportsShown, 1);
    ASSERT_GE(listing.size(), 6);
    EXPECT_EQ(listing[1], QStringLiteral("Search results for: _S1-S3_Win_Good"));
    EXPECT_EQ(listing[3], QStringLiteral("1st2nd3rdOtherTotalWin%Place%AveWin $AvePlace $"));
    EXPECT_FALSE(listing[5].contains(QStringLiteral(" - - -"))) << listing[5].toStdString();
    EXPECT_EQ(QDir(printed.path()).entryList(QDir::Files).size(), 1);
    const QString saved = home.data() + QStringLiteral("TVXSearch.txt");
    EXPECT_GT(QFileInfo(saved).size(), 0);
    // The saved figures are the listing's (the place criterion's rule included), blanks aside.
    QFile savedFile(saved);
    ASSERT_TRUE(savedFile.open(QIODevice::ReadOnly));
    const QString block = QString::fromLatin1(savedFile.readAll());
    const QRegularExpression blanks(QStringLiteral("\\s"));
    EXPECT_EQ(block.mid(block.indexOf(QStringLiteral("AvePlace $")) + 10).remove(blanks),
              QString(listing[5]).remove(blanks));
    EXPECT_EQ(viewed, std::vector<QString>{saved});
    ASSERT_FALSE(messages.shown().empty());
    EXPECT_EQ(messages.lastText(), QStringLiteral("There was no match for: S6"));
    controller.endProgram();
}

} // namespace
