// The report buttons headless: the press with no results file, the table of an empty and of a counted
// results file on the report view, two presses in a row, Print in several copies through the report
// view's registry, and a cut results file named once.
#include "analysis/screens/Report.h"
#include "fixtures/RaceFixture.h"
#include "fixtures/ScreenDriving.h"
#include "fixtures/results/ResultsWriter.h"
#include "platform/Messages.h"
#include "platform/ScriptedPrinting.h"
#include "platform/ui/PictureBox.h"
#include "results/screens/FixedReportButtons.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;
using tarvex::testing::ModalHookScope;

namespace {

struct ReportsFixture {
    QTemporaryDir dir;
    RaceState race;
    ResultsState results;
    ScriptedMessages messages;

    ReportsFixture()
    {
        race.resultfile = dir.filePath(QStringLiteral("NORTHFIELD.TXD"));
        race.metric = true;
        race.racedatelong = QStringLiteral("4-May-2002");
        race.raceDetailTexts = [] {
            RaceDetailTexts t;
            t.venue = QStringLiteral("NORTHFIELD");
            t.raceNumber = QStringLiteral("3");
            t.raceLength = QStringLiteral("1200 m");
            return t;
        };
        registerStrikeRatePrinting(race, results);
    }

    // Presses report button `index`; `drive` runs on the report view while it is shown.
    bool press(int index, const std::function<void(Report&)>& drive = {})
    {
        ModalHookScope hook([&](QDialog& dialog) {
            dialog.show();
            QApplication::processEvents();
            auto* view = qobject_cast<Report*>(&dialog);
            ASSERT_NE(view, nullptr);
            shownLines = view->picture().log().lines();
            const auto texts = view->picture().log().textItems();
            fitsPicture = !texts.empty() && texts.back()->y2 <= view->picture().surface().scaleHeight();
            caption = view->windowTitle();
            if (drive)
                drive(*view);
            dialog.close();
        });
        shownLines.clear();
        return reports_Click(index, race, results);
    }

    // Writes three results, of seeds 1 to 3 (the first a winner), each at a starting price of $4.
    void writeSeededResults()
    {
        std::vector<ResultRecord> records;
        for (int seed = 1; seed <= 3; ++seed) {
            ResultRecord r = fixtures::result(seed, seed == 1 ? 1 : 4);
            r.Seed = static_cast<std::int16_t>(seed);
            r.StartingPrice = Currency::fromInt(4);
            records.push_back(r);
        }
        fixtures::writeResultsFile(race.resultfile, records);
    }

    QStringList shownLines;
    QString caption;
    bool fitsPicture = false; // the last line drawn lies within the picture
};

} // namespace

TEST(FixedReportButtons, NoResultsFileShowsNothingAndEmptiesTheTally)
{
    ReportsFixture f;
    f.race.resultfile.clear();
    f.results.tally.resize(3);
    f.results.reportkind = ReportKind::SearchResults;
    EXPECT_FALSE(f.press(0));
    EXPECT_TRUE(f.results.tally.empty());
    EXPECT_EQ(f.results.reportkind, ReportKind::SearchResults);
    EXPECT_TRUE(f.messages.shown().empty());
}

TEST(FixedReportButtons, AResultsFileThatCannotBeReadIsNamedAndNothingIsShown)
{
    ReportsFixture f;
    QDir(f.dir.path()).mkdir(QStringLiteral("NORTHFIELD.TXD")); // a folder where the file should be
    f.results.reportkind = ReportKind::SearchResults;
    EXPECT_FALSE(f.press(2));
    EXPECT_TRUE(f.shownLines.isEmpty());
    EXPECT_TRUE(f.results.tally.empty());
    EXPECT_EQ(f.results.reportkind, ReportKind::SearchResults);
    ASSERT_EQ(f.messages.shown().size(), 1u);
    EXPECT_TRUE(f.messages.lastText().contains(QStringLiteral("NORTHFIELD.TXD"))) << f.messages.lastText().toStdString();
}

TEST(FixedReportButtons, AnEmptyOrMissingResultsFileShowsEveryRowWithDashes)
{
    ReportsFixture f;
    EXPECT_TRUE(f.press(0)); // missing: shown empty, and not created
    EXPECT_FALSE(QFile::exists(f.race.resultfile));
    EXPECT_EQ(f.results.reportkind, 1);
    ASSERT_EQ(f.shownLines.size(), 3 + 24);
    EXPECT_EQ(f.shownLines[3 + 18], QStringLiteral(" None #1---------"));
    EXPECT_TRUE(f.fitsPicture); // the longest report is not cut off at the bottom
    EXPECT_TRUE(f.caption.startsWith(QStringLiteral("Current track: NORTHFIELD Race 3 on 4-May-2002 over 1200")));

    fixtures::writeResultsFile(f.race.resultfile, {});
    EXPECT_TRUE(f.press(7));
    ASSERT_EQ(f.shownLines.size(), 4 + 10);
    EXPECT_EQ(f.shownLines.last(), QStringLiteral(">10     ---------"));
    EXPECT_TRUE(f.messages.shown().empty());
}

TEST(FixedReportButtons, TwoPressesLeaveOnlyTheSecondReportAndPrintItsRows)
{
    ReportsFixture f;
    f.writeSeededResults();

    EXPECT_TRUE(f.press(7));
    EXPECT_EQ(f.results.tally.size(), 10u);

    ScriptedPrinting printing;
    printing.answerCopies(3);
    EXPECT_TRUE(f.press(4, [](Report& view) { view.Command1_Click(); }));
    EXPECT_EQ(f.results.reportkind, 5);
    ASSERT_EQ(f.results.tally.size(), 6u);
    EXPECT_EQ(tallyRow(f.results.tally, 1).SeedKey, QStringLiteral("S1    "));
    EXPECT_TRUE(tallyRow(f.results.tally, 1).TabKey.trimmed().isEmpty());
    EXPECT_EQ(f.shownLines.last(), QStringLiteral(" The strike rate for the winner being in the top 6 is 100 %."));
    EXPECT_EQ(f.results.top6strikerate, Currency::fromInt(1));
    EXPECT_TRUE(f.press(1)); // another report leaves the seed report's figure alone
    EXPECT_EQ(f.results.top6strikerate, Currency::fromInt(1));

    // Three copies, three jobs, each with the same rows as the screen.
    ASSERT_EQ(printing.jobCount(), 3);
    for (int job = 1; job <= 3; ++job) {
        const QStringList lines = printing.job(job).lines();
        EXPECT_TRUE(lines.contains(QStringLiteral("S1    1---1100%100%$4$1.33"))) << lines.join(u'\n').toStdString();
        EXPECT_EQ(lines.last(), QStringLiteral(" The strike rate for the winner being in the top 6 is 100 %."));
    }
}

TEST(FixedReportButtons, ACutResultsFileIsNamedOnceAndItsWholeRecordsCounted)
{
    ReportsFixture f;
    f.writeSeededResults();
    const QByteArray cut = fixtures::readBytes(f.race.resultfile) + QByteArray(100, '\x7f');
    fixtures::writeBytes(f.race.resultfile, cut);

    // One press, one message, however many copies are printed from the view.
    ScriptedPrinting printing;
    printing.answerCopies(2);
    EXPECT_TRUE(f.press(4, [](Report& view) { view.Command1_Click(); }));
    ASSERT_EQ(f.messages.shown().size(), 1u);
    const MessageRequest& m = f.messages.shown()[0];
    EXPECT_EQ(m.title, kProductTitle);
    EXPECT_TRUE(m.text.contains(f.race.resultfile)) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("ends in 100 bytes"))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("Only its 3 whole records are used"))) << m.text.toStdString();
    EXPECT_EQ(printing.jobCount(), 2);
    EXPECT_EQ(tallyRow(f.results.tally, 1).total(), Currency::fromInt(1));
    EXPECT_EQ(tallyRow(f.results.tally, 3).total(), Currency::fromInt(1));
    EXPECT_EQ(fixtures::readBytes(f.race.resultfile), cut);
}
