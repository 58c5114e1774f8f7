// The report view headless: its designed state, the print dispatch on the report kind through the
// registered procedures (copies as separate jobs, Cancel, a failure that stops the copies), the list of
// all runners recognised by its sort options, Help and Back.
#include "analysis/screens/Report.h"
#include "fixtures/QStringPrinting.h"
#include "fixtures/RaceFixture.h"
#include "fixtures/ScreenDriving.h"
#include "fixtures/TempHome.h"
#include "platform/Launching.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ScriptedPrinting.h"
#include "platform/ui/PictureBox.h"

#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// Backs each test with one set of race and results state, on which the test opens a Report view
// and clicks its buttons. The view works on that shared state, so a kind set after the view is
// built still decides what the next click prints. The scripted messages, dialogs and printing
// stand in for the user and the printer: a test queues its answers before the click and reads
// afterwards what was recorded. The registered procedures keep a pointer to the fixture, so it
// must stay in place while they can run.
struct ReportFixture {
    RaceState race;
    ResultsState results;
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    ScriptedPrinting printing;

    // Registers a procedure for every kind that prints "kind <n>".
    ReportFixture()
    {
        // The name is fixed at registration but the kind is read when printing runs, so the
        // printed line shows both which procedure was chosen and the value of reportkind at the
        // click.
        const auto procedure = [this](const QString& name) {
            return [this, name](DrawingSurface& s) { s.print(name + QStringLiteral(" of kind ") + QString::number(results.reportkind)); };
        };
        results.printers.registerKind(ReportKind::SearchResults, procedure(QStringLiteral("search")));
        results.printers.registerKinds(ReportKind::FirstFixed, ReportKind::LastFixed, procedure(QStringLiteral("strike rates")));
        results.printers.registerKinds(ReportKind::JockeyTrainerPairs, ReportKind::AllTrainers, procedure(QStringLiteral("jockeys")));
        results.printers.registerKind(ReportKind::FirstPlace, procedure(QStringLiteral("race report")));
        // Registered apart from the kinds: this procedure is reached through the sort options, not
        // through a value of reportkind.
        results.printers.registerAllRunners(procedure(QStringLiteral("field")));
    }
};

TEST(ReportView, OpensInItsDesignedState)
{
    ReportFixture f;
    Report view(f.race, f.results);
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Tarvex report view: Version 2002 Rev 1"));
    for (const char* hidden : {"Picture2", "Command3", "Command4", "Command5", "POptions_0", "POptions_4"})
        EXPECT_TRUE(control<QWidget>(view, hidden)->isHidden()) << hidden;
    auto* print = control<QPushButton>(view, "Command1");
    EXPECT_EQ(print->toolTip(), QStringLiteral("Print this report"));
    EXPECT_EQ(print->accessibleName(), QStringLiteral("Print"));
    EXPECT_EQ(control<QPushButton>(view, "Command3")->text(), QStringLiteral("Save search results to file"));
    EXPECT_EQ(control<QRadioButton>(view, "POptions_4")->text(), QStringLiteral("Show above sorted by TAB Number"));
    EXPECT_EQ(view.picture().backColor(), QColor(Qt::black));
    EXPECT_EQ(view.picture2().backColor(), QColor(0, 128, 0));
    expectPlainAccessibleNames(view);
}

TEST(ReportView, PrintCallsTheProcedureOfTheKindOncePerCopy)
{
    struct Case {
        int kind;
        const char* printed;
    };
    // Both ends of each registered range are tried (1 and 8, 9 and 11) along with the single kinds
    // 0 and 12, so a range that is off by one shows up as a wrong or absent line.
    for (const Case& c : {Case{0, "search of kind 0"}, Case{1, "strike rates of kind 1"}, Case{8, "strike rates of kind 8"},
                          Case{9, "jockeys of kind 9"}, Case{11, "jockeys of kind 11"}, Case{12, "race report of kind 12"}}) {
        // A new fixture for each case starts the job count at zero again.
        ReportFixture f;
        f.results.reportkind = c.kind;
        Report view(f.race, f.results);
        f.printing.answerCopies(3);
        view.Command1_Click();
        // Stops here on a wrong count, because the loop below reads jobs 1 to 3 by number.
        ASSERT_EQ(f.printing.jobCount(), 3) << c.kind;
        for (int job = 1; job <= 3; ++job) {
            EXPECT_EQ(f.printing.job(job).lines(), QStringList{QString::fromLatin1(c.printed)}) << c.kind;
            // One EndDoc in each job shows that three copies are three finished documents, not one
            // document holding three.
            EXPECT_EQ(f.printing.job(job).log().count(DrawItem::Kind::EndDoc), 1);
        }
    }
}

TEST(ReportView, TheSortOptionsPrintTheFieldWhateverTheKind)
{
    ReportFixture f;
    // By kind alone this would print "jockeys"; with the sort options showing, "field" is
    // expected, still with kind 9 because reportkind itself is left as it was.
    f.results.reportkind = 9;
    {
        Report view(f.race, f.results);
        view.setSortOptionsVisible(true);
        view.Command1_Click();
        ASSERT_EQ(f.printing.jobCount(), 1);
        EXPECT_EQ(f.printing.job(1).lines(), QStringList{QStringLiteral("field of kind 9")});
    }
    // The next view starts without them and follows the kind again.
    Report next(f.race, f.results);
    // The visible options belong to the closed view, not to the shared results, so they do not
    // carry over.
    EXPECT_TRUE(next.sortOption(0)->isHidden());
    next.Command1_Click();
    // The fixture counts jobs across both views, so the second view's print is job 2.
    ASSERT_EQ(f.printing.jobCount(), 2);
    EXPECT_EQ(f.printing.job(2).lines(), QStringList{QStringLiteral("jockeys of kind 9")});
}

TEST(ReportView, CancelZeroCopiesAndUnknownKindsPrintNothing)
{
    ReportFixture f;
    Report view(f.race, f.results);
    f.printing.answerCancel();
    view.Command1_Click();
    f.printing.answerCopies(0);
    view.Command1_Click();
    // One past 12, the highest kind the fixture registers.
    f.results.reportkind = 13;
    view.Command1_Click(); // the dialog is asked, nothing printed
    // One dialog for each of the three clicks: an unknown kind is found out after the copies are
    // asked for, not before.
    EXPECT_EQ(f.printing.dialogs().size(), 3u);
    EXPECT_EQ(f.printing.jobCount(), 0);
    EXPECT_TRUE(f.messages.shown().empty());
}

TEST(ReportView, AFailedCopyGivesAMessageAndStopsTheRest)
{
    ReportFixture f;
    Report view(f.race, f.results);
    f.printing.answerCopies(4);
    f.printing.failJob(2, QStringLiteral("The printer is out of paper."));
    view.Command1_Click();
    // The failed job counts as well: job 1 printed, job 2 failed, and copies 3 and 4 were never
    // started.
    EXPECT_EQ(f.printing.jobCount(), 2);
    ASSERT_EQ(f.messages.shown().size(), 1u);
    EXPECT_TRUE(f.messages.lastText().contains(QStringLiteral("out of paper")));
}

TEST(ReportView, HelpAndBackButEscapeDoesNotClose)
{
    ReportFixture f;
    // The folder carries its own trailing slash; the help path expected below is this text
    // followed directly by the file name.
    f.race.appfolder = QStringLiteral("/prog/");
    Report view(f.race, f.results);
    int shown = 0;
    // The hook must be in place before showModal, since it does the user's part while the view is
    // open.
    ModalHookScope modal([&](QDialog& d) {
        ++shown;
        showActive(&d);
        QTest::keyClick(&d, Qt::Key_Escape); // no cancel button: the view stays
        EXPECT_TRUE(d.isVisible());
        // Help is clicked first because Command2 closes the view.
        clickButton(&d, "Command6");
        clickButton(&d, "Command2");
        EXPECT_EQ(d.result(), QDialog::Rejected);
    });
    view.showModal();
    // Without this count the test could pass with the checks inside the hook never run.
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(f.dialogs.helpRequests().size(), 1u);
    EXPECT_EQ(f.dialogs.helpRequests()[0].second, 500);
    EXPECT_EQ(f.dialogs.helpRequests()[0].first, QStringLiteral("/prog/Tarvex V2002.hlp"));
}

TEST(ReportView, TheSearchResultsFileButtonsSaveViewAndClear)
{
    fixtures::TempHome home;
    ReportFixture f;
    f.race.thisrace.Venue = QStringLiteral("BELMONT");
    f.results.tally.resize(1);
    f.results.row(1).setLabel(Criterion::Rating, QStringLiteral("R3"));
    // Criteria are numbered from 1 but this array from 0, hence the minus one.
    f.results.critchosen[Criterion::Rating - 1] = true;
    f.results.row(1).Firsts = Currency::fromInt(2);
    std::vector<QString> opened;
    // The opener is shared by the whole process and this one refers to a local list, so the
    // previous one is kept to be put back at the end.
    const TextFileOpener previous = setTextFileOpener([&](const QString& p) { opened.push_back(p); return true; });

    Report view(f.race, f.results);
    view.setSearchFileButtonsVisible(true);
    // The view is never shown here, so isVisible would be false for any control; isHidden tells
    // the button's own state.
    EXPECT_FALSE(control<QWidget>(view, "Command3")->isHidden());
    const QString file = home.data() + QStringLiteral("TVXSearch.txt");
    clickButton(&view, "Command3");
    const QByteArray first = fixtures::readBytes(file);
    // The comparison ends before the creation time, which differs from run to run.
    EXPECT_TRUE(first.startsWith("\r\nReport for: BELMONT, created  "));
    EXPECT_TRUE(first.contains("Search results for: _R3\r\n"));
    clickButton(&view, "Command3");
    const QByteArray both = fixtures::readBytes(file);
    EXPECT_TRUE(both.startsWith(first));
    // Exactly twice the size: the second save appends a whole report and leaves the first one
    // untouched.
    EXPECT_EQ(both.size(), 2 * first.size());

    // View: the dialog starts in the data folder and offers the one file; Cancel opens nothing.
    f.dialogs.cancelDialog();
    clickButton(&view, "Command4");
    f.dialogs.chooseFile(file);
    clickButton(&view, "Command4");
    ASSERT_EQ(f.dialogs.openRequests().size(), 2u);
    EXPECT_EQ(f.dialogs.openRequests()[0].folder, home.data());
    EXPECT_EQ(f.dialogs.openRequests()[0].filter, QStringLiteral("Text Files (TVXSearch.txt)|TVXSearch.txt"));
    // Two requests but one opened file, since the first dialog was cancelled.
    EXPECT_EQ(opened, std::vector<QString>{QFileInfo(file).absoluteFilePath()});

    clickButton(&view, "Command5");
    EXPECT_EQ(QFileInfo(file).size(), 0);
    EXPECT_TRUE(f.messages.shown().empty());

    // A folder is not opened; the opener failing is said.
    f.dialogs.chooseFile(home.data());
    clickButton(&view, "Command4");
    setTextFileOpener([](const QString&) { return false; });
    f.dialogs.chooseFile(file);
    clickButton(&view, "Command4");
    // Still the one file from before: the folder was turned down while the recording opener was in
    // place, so it never reached it.
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_EQ(f.messages.shown().size(), 2u);
    EXPECT_TRUE(f.messages.shown()[0].text.contains(QStringLiteral("It is not a file.")));
    EXPECT_TRUE(f.messages.shown()[1].text.contains(QStringLiteral("TVXSearch.txt")));
    setTextFileOpener(previous);
}

} // namespace
