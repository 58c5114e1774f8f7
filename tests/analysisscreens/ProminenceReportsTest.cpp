// The first-place report and the list of all runners on the report view, headless: what each shows,
// the report kind, the sort options, and what Print prints from them (one job per copy).
#include "analysis/screens/ProminenceReports.h"
#include "analysis/screens/Report.h"
#include "fixtures/QStringPrinting.h"
#include "fixtures/RatedRace.h"
#include "fixtures/ScreenDriving.h"
#include "fixtures/results/ResultsWriter.h"
#include "platform/Messages.h"
#include "platform/ScriptedPrinting.h"
#include "platform/RecorderSurface.h"
#include "platform/ui/PictureBox.h"
#include "race/GraphData.h"
#include "rating/RatedList.h"

#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// A rated race of nine runners with its time-graph data and, when asked, a results file for its track
// with two winners like this race's (prize 50000).
struct Fixture {
    // Declared first and so destroyed last: the directory and the files in it outlive the race
    // state that holds paths into it.
    QTemporaryDir dir;
    fixtures::RaceFixture fixture = fixtures::preparedRace(QStringLiteral("Northfield"), QStringLiteral("04_05_02"), 3, 9);
    RaceState race;
    RatingState rating;
    ResultsState results;
    ScriptedMessages messages;
    ScriptedPrinting printing;

    explicit Fixture(bool withResults)
    {
        // The steps build on each other: the time graph is added to the fixture before loadRace
        // takes it, the graph data is loaded into the race that results, and the rating works on
        // that race. The results file name is set after loadRace, on the race as loaded.
        fixture.withTimeGraph();
        fixtures::loadRace(race, fixture, dir.path());
        loadGraphData(race);
        rerateall(race, rating);
        fixtures::seedFromRated(race, rating);
        if (withResults) {
            std::vector<ResultRecord> records;
            // Both records carry the same figures, so an average equals the single value: a
            // LastTwoFinish of 4 and 4 gives the "L2F = 4" the tests look for. Ten starters here
            // and nine runners in the race both fall under "7 + starters.".
            for (int tab : {2, 5}) {
                ResultRecord r = fixtures::result(tab, 1);
                r.Starters = 10;
                r.Purse = Currency::fromInt(50000);
                r.LastTwoFinish = Currency::fromInt(4);
                r.Rating = 6;
                r.TimeGraphPos = 3;
                r.StrikeRate = Currency::fromInt(40);
                r.StartingPrice = Currency::fromInt(5);
                records.push_back(r);
            }
            race.resultfile = dir.filePath(QStringLiteral("NORT.TXD"));
            fixtures::writeResultsFile(race.resultfile, records);
        }
        registerProminencePrinting(race, rating, results);
    }

    // Keeps the order of rating.ratings as it stands, so comparing two calls shows whether sorting
    // or printing moved the runners.
    std::vector<int> tabs() const
    {
        std::vector<int> out;
        for (const RunnerRecord& r : rating.ratings)
            out.push_back(r.TabNumber);
        return out;
    }
};

// Runs `drive` on the report view once the producer shows it, then closes it with Back.
ModalHook onReport(const std::function<void(Report&)>& drive)
{
    // The dialog has to be shown and its events processed before `drive` runs, or the isVisible
    // checks in it would fail. An ASSERT that fails inside `drive` leaves only that lambda, so
    // Command2 is still clicked and the modal call can return. The cast is unchecked: use this
    // hook only where the dialog is a Report.
    return [drive](QDialog& dialog) {
        dialog.show();
        QApplication::processEvents();
        drive(static_cast<Report&>(dialog));
        clickButton(&dialog, "Command2");
    };
}

} // namespace

TEST(FirstPlaceReportView, ShowsTheRunnersAndTheTracksAveragesAndPrintsTheRaceReport)
{
    Fixture f(true);
    // Preset to another kind, so that the FirstPlace found at the end must have been set by
    // showFirstPlaceReport.
    f.results.reportkind = ReportKind::SearchResults;
    // Proves that the hook ran; without it, a report that never opened would skip the expectations
    // inside the lambda unnoticed.
    bool shown = false;
    std::vector<int> onScreen;
    {
        ModalHookScope hook(onReport([&](Report& view) {
            shown = true;
            onScreen = f.tabs();
            EXPECT_EQ(view.windowTitle().toStdString(),
                      QStringLiteral("Current track: NORTHFIELD Race 3 on 5-April-2002 over 1400 metres for $50000").toStdString());
            EXPECT_TRUE(view.picture2().isVisible());
            const QStringList averages = view.picture2().log().lines();
            EXPECT_EQ(averages.mid(0, 6), (QStringList{"Historical averages.", "For.", "NORTHFIELD", "7 + starters.",
                                                       "Purse ~$50000~", "L2F = 4"}));
            const QStringList lines = view.picture().log().lines();
            EXPECT_EQ(lines.size(), 3 + 9) << "the legend, an empty line, the header and nine runners";
            EXPECT_TRUE(view.isVisible());

            // The number of copies is scripted before the click, because the click prints at once.
            // Jobs are then counted from 1.
            f.printing.answerCopies(2);
            view.Command1_Click();
            ASSERT_EQ(f.printing.jobCount(), 2);
            for (int job = 1; job <= 2; ++job) {
                const QStringList printed = f.printing.job(job).lines();
                EXPECT_TRUE(printed[2].startsWith(QStringLiteral("Report for: NORTHFIELD Race 3 on 5-April-2002 over 1400 metres on ")))
                    << printed[2].toStdString();
                EXPECT_TRUE(printed.contains(QStringLiteral("Purse ~$50000~")));
                EXPECT_FALSE(printed.contains(QStringLiteral("No Data file.")));
            }
            EXPECT_EQ(view.picture().log().lines(), lines) << "printing leaves the report on the screen as it was";
            EXPECT_EQ(f.tabs(), onScreen);
        }));
        showFirstPlaceReport(f.race, f.rating, f.results);
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(f.results.reportkind, ReportKind::FirstPlace);
    // The tally is filled when the results file is read. Both winning records land in row 1, hence
    // two Firsts.
    ASSERT_EQ(f.results.tally.size(), 10u);
    EXPECT_EQ(f.results.row(1).Firsts, Currency::fromInt(2));
}

TEST(FirstPlaceReportView, WithoutAResultsFileTheFixedAveragesServe)
{
    // Covers a race left without a fixture results file and one whose named file does not exist;
    // both must give the same report. A new Fixture for each pass starts the print jobs and
    // messages from nothing.
    for (bool named : {false, true}) {
        Fixture f(false);
        if (named)
            f.race.resultfile = f.dir.filePath(QStringLiteral("GONE.TXD")); // named, but not there
        ModalHookScope hook(onReport([&](Report& view) {
            EXPECT_EQ(view.picture2().log().lines().mid(0, 3), (QStringList{"", "No Data file.", "Using"}));
            f.printing.answerCopies(1);
            view.Command1_Click();
            ASSERT_EQ(f.printing.jobCount(), 1);
            EXPECT_TRUE(f.printing.job(1).lines().contains(QStringLiteral("No Data file.")));
        }));
        showFirstPlaceReport(f.race, f.rating, f.results);
        EXPECT_TRUE(f.results.tally.empty());
        // A missing file is told in the report itself and raises no message, unlike the cut file
        // in the next test.
        EXPECT_TRUE(f.messages.shown().empty());
        if (named) {
            EXPECT_FALSE(QFile::exists(f.race.resultfile)) << "a missing results file is never created";
        }
    }
}

TEST(FirstPlaceReportView, ACutResultsFileIsNamedOnceAndItsWholeRecordsAveraged)
{
    Fixture f(true);
    // The 80 bytes go after the two whole records, which stay intact, so the averages and the
    // count of two Firsts must come out as without the tail.
    const QByteArray cut = fixtures::readBytes(f.race.resultfile) + QByteArray(80, '\x01');
    fixtures::writeBytes(f.race.resultfile, cut);
    std::size_t messagesWhenShown = 0;
    ModalHookScope hook(onReport([&](Report& view) {
        // Taken before printing: one message here and still one at the end shows that opening the
        // report raised it and the two copies added none.
        messagesWhenShown = f.messages.shown().size();
        EXPECT_EQ(view.picture2().log().lines().at(5), QStringLiteral("L2F = 4"));
        f.printing.answerCopies(2); // each copy reads the file again, without a word
        view.Command1_Click();
        EXPECT_EQ(f.printing.jobCount(), 2);
    }));
    showFirstPlaceReport(f.race, f.rating, f.results);
    EXPECT_EQ(messagesWhenShown, 1u);
    ASSERT_EQ(f.messages.shown().size(), 1u);
    EXPECT_TRUE(f.messages.lastText().contains(f.race.resultfile));
    EXPECT_TRUE(f.messages.lastText().contains(QStringLiteral("ends in 80 bytes")));
    EXPECT_EQ(f.messages.shown()[0].title, kProductTitle);
    EXPECT_EQ(f.results.row(1).Firsts, Currency::fromInt(2));
    // Byte for byte the same: reading must not trim or repair the file.
    EXPECT_EQ(fixtures::readBytes(f.race.resultfile), cut);
}

TEST(AllRunnersView, ListsTheFieldReSortsItAndPrintsTheFieldReport)
{
    Fixture f(false);
    f.results.reportkind = ReportKind::AllTrainers; // an earlier report's kind
    // Puts the runners out of their loaded order, so the TAB order seen on opening has to come
    // from the list's own sort.
    std::reverse(f.rating.ratings.begin(), f.rating.ratings.end());
    {
        ModalHookScope hook(onReport([&](Report& view) {
            EXPECT_EQ(view.windowTitle().toStdString(), "Current track: NORTHFIELD Race 3 on 5-April-2002 over 1400 metres");
            for (int k = 0; k < Report::SortOptionCount; ++k)
                EXPECT_TRUE(view.sortOption(k)->isVisible()) << k;
            EXPECT_FALSE(view.picture2().isVisible());
            EXPECT_EQ(f.tabs(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "first in TAB order";
            EXPECT_TRUE(f.rating.ratings[0].TimeGraphPos.startsWith(u'T'));
            const DrawItem* heading = view.picture().log().find(QStringLiteral("Last 2"));
            ASSERT_TRUE(heading);
            // Copied out as a number because the next sort draws the list again, and `heading`
            // should not be used after that. The heading moves two columns right in rating order:
            // with m = 7 it goes from column 20 to 22.
            const int m = heading->column - 13;

            view.sortOption(2)->click();
            // Highest rating first; equal ratings may stand next to each other.
            for (std::size_t i = 1; i < f.rating.ratings.size(); ++i)
                EXPECT_GE(f.rating.ratings[i - 1].Rating, f.rating.ratings[i].Rating);
            EXPECT_EQ(view.picture().log().find(QStringLiteral("Last 2"))->column, m + 15);

            f.printing.answerCopies(2);
            view.Command1_Click();
            ASSERT_EQ(f.printing.jobCount(), 2);
            // The second copy is read, to show that the chosen order lasts beyond the first.
            const QStringList printed = f.printing.job(2).lines();
            EXPECT_EQ(printed[1], QStringLiteral("Current track: NORTHFIELD Race 3 on 5-April-2002 over 1400 metres"));
            // The rows in the rating order chosen: the first runner's name on the first row.
            EXPECT_TRUE(printed[5].contains(f.rating.ratings[0].Name.trimmed())) << printed[5].toStdString();

            view.sortOption(4)->click();
            EXPECT_EQ(f.tabs(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        }));
        showAllRunnersList(f.race, f.rating, f.results);
    }
    // Unlike the first-place report, this list leaves the report kind as it found it.
    EXPECT_EQ(f.results.reportkind, ReportKind::AllTrainers);
}

TEST(ReportViewCanvas, ATwentyFourRunnerFieldFitsTheCanvasesAndBreaksPagesOnPaper)
{
    // Set up by hand in the same order as Fixture, which is fixed at nine runners.
    QTemporaryDir dir;
    fixtures::RaceFixture fixture = fixtures::preparedRace(QStringLiteral("Northfield"), QStringLiteral("04_05_02"), 3, 24);
    fixture.withTimeGraph();
    RaceState race;
    RatingState rating;
    ResultsState results;
    ScriptedMessages messages;
    ScriptedPrinting printing;
    fixtures::loadRace(race, fixture, dir.path());
    loadGraphData(race);
    rerateall(race, rating);
    fixtures::seedFromRated(race, rating);
    registerProminencePrinting(race, rating, results);
    ASSERT_EQ(rating.ratings.size(), 24u);
    int shown = 0;
    // One hook serves both reports, and `shown` tells them apart: 1 is the first-place report, 2
    // the list of all runners.
    ModalHookScope hook(onReport([&](Report& view) {
        ++shown;
        for (PictureBox* box : {&view.picture(), &view.picture2()}) {
            double bottom = 0;
            for (const DrawItem& item : box->log().items())
                bottom = std::max(bottom, item.y2);
            // The box height is in pixels and y2 in units of which 15 make a pixel, so a box 400
            // pixels high has room down to 6000.
            EXPECT_LE(bottom, box->height() * 15.0) << box->objectName().toStdString();
        }
        EXPECT_EQ(view.picture().log().lines().size(), 3 + 24);
        // On paper the pages break where they are full: nothing runs past the foot of a page.
        printing.answerCopies(1);
        view.Command1_Click();
        // One copy is printed per report and the jobs add up across both, so the job just printed
        // has the number `shown`.
        ASSERT_EQ(printing.jobCount(), shown);
        const RecorderSurface& job = printing.job(shown);
        for (const DrawItem& item : job.items())
            EXPECT_LE(item.y2, job.scaleHeight()) << item.text.toStdString();
        if (shown == 1) {
            EXPECT_EQ(job.page(), 2) << "the race report of a field of 24 takes two pages";
        }
    }));
    // The order matters: the two-page check in the hook applies to whichever report opens first.
    showFirstPlaceReport(race, rating, results);
    showAllRunnersList(race, rating, results);
    EXPECT_EQ(shown, 2);
}
