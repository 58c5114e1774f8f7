// The rating run printing into a real PDF file through the desktop printing (TARVEX_PRINT_TO), read
// back with pdftotext: the heading and every runner's line are on the page.
#include "FieldSetup.h"

#include "fixtures/PrintToFolder.h"
#include "platform/Messages.h"
#include "rating/PrintNumber.h"
#include "rating/RatingRun.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// Acts as a user who asks for the print at once: showing the screen just sets printtop6, the flag
// the run looks at when the screen returns.
class PrintingScreen : public RatingRunScreens {
public:
    explicit PrintingScreen(RatingState& rating) : rating_(rating) {}
    void showAnalysisScreen() override { rating_.printtop6 = true; }
    RaceHeadingTexts raceHeadingTexts() const override
    {
        return RaceHeadingTexts{QStringLiteral("RANDWICK"), QStringLiteral("3"), QStringLiteral("1400 m"),
                                QStringLiteral("2.15")};
    }

private:
    // Must refer to the same RatingState that is handed to the run, or the run would never see the
    // flag; that state has to outlive the screen.
    RatingState& rating_;
};

} // namespace

TEST(RatingViewPdf, HeadingAndEveryRunnerOnThePage)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("jobs"));
    ScriptedMessages messages;
    // Set up before the click and kept until the end of the test, so that the run's print job
    // lands in the folder as a numbered PDF.
    fixtures::PrintToFolder desktop(folder);

    RaceState race;
    RatingState rating;
    const fixtures::RaceFixture fixture =
        fixtures::preparedRace(QStringLiteral("Randwick"), QStringLiteral("03_27_02"), 3, 9);
    ratingtest::loadRace(race, fixture, dir.filePath(QStringLiteral("race")));
    race.racedatelong = QStringLiteral("27-March-2002");
    PrintingScreen screen(rating);
    RatingRun run(race, rating, screen);
    run.Comother_Click();

    EXPECT_TRUE(messages.shown().empty()) << messages.lastText().toStdString();
    const QString pdf = QDir(folder).filePath(QStringLiteral("job-001.pdf"));
    ASSERT_TRUE(QFileInfo(pdf).isFile());
    // One copy is one job, so a second file would mean that the two sections of the view had been
    // split or printed twice.
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("job-002.pdf"))));

    QProcess tool;
    // The -layout option keeps the columns of a printed row together on one text line, and the
    // final dash sends the text to standard output, where it is read below.
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(tool.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n');
    const QString text = lines.join(u'\n');

    // Returns the first line holding the part, with runs of blanks reduced to one, so the width of
    // the column gaps does not matter. The part itself must therefore use single blanks. No match
    // gives an empty string, which fails the checks that follow.
    auto lineWith = [&](const QString& part) {
        for (const QString& line : lines) {
            if (line.simplified().contains(part))
                return line.simplified();
        }
        return QString();
    };
    EXPECT_EQ(lineWith(QStringLiteral("Rating view,")),
              QStringLiteral("Rating view, RANDWICK Race 3 on 27-March-2002 over 1400 metres. Start Time:- 2.15"))
        << text.toStdString();
    EXPECT_FALSE(lineWith(QStringLiteral("Top 6 Horses in order")).isEmpty());
    EXPECT_FALSE(lineWith(QStringLiteral("(W/P) Suggested best Win/Place")).isEmpty());

    ASSERT_EQ(rating.ratings.size(), 9u);
    for (const RunnerRecord& row : rating.ratings) {
        // The runner's line of the whole-field list: its TAB, name, total and dollars, in that order.
        const QString expected = QStringLiteral("%1 %2 %3 ").arg(row.TabNumber).arg(row.Name.trimmed(), printNumber(row.Rating));
        // The top-six section can name the same runner, so the total is added to the name to find
        // the line of the whole-field list. The dollar figure is the last column, hence the check
        // on the end of the line.
        const QString line = lineWith(row.Name.trimmed() + QStringLiteral(" ") + printNumber(row.Rating));
        EXPECT_TRUE(line.startsWith(expected)) << line.toStdString() << "\n" << text.toStdString();
        EXPECT_TRUE(line.endsWith(QStringLiteral("$") + printNumber(row.DollarAverage))) << line.toStdString();
    }
}
