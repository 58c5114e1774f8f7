// The rating run from the race screen's rating button, driven through a double of the analysis
// screen: the rebuild of the rated list, the choice of rater, the messages, and the printing of the
// rating view once per copy, each copy its own job and rated afresh.
#include "FieldSetup.h"

#include "fixtures/DrawnLines.h"
#include "platform/Messages.h"
#include "platform/ScriptedPrinting.h"
#include "race/RaceCodes.h"
#include "rating/PrintNumber.h"
#include "rating/RatingRun.h"
#include "rating/RatingTotal.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace tarvex;

namespace {

// Stands in for the analysis screen: records what the run had done when the screen was shown, lets a
// test act on the screen, and closes it by "&Print top 6" or another way.
class AnalysisScreenDouble : public RatingRunScreens {
public:
    explicit AnalysisScreenDouble(RatingState& rating) : rating_(rating) {}

    void showAnalysisScreen() override
    {
        ++shows;
        ratingsWhenShown = static_cast<int>(rating_.ratings.size());
        top6WhenShown = rating_.top6;
        flagsWhenShown = {rating_.printtop6, rating_.jockeyout, rating_.searchdone};
        if (whileShown)
            whileShown();
        if (closeByPrint)
            rating_.printtop6 = true;
    }

    RaceHeadingTexts raceHeadingTexts() const override
    {
        return RaceHeadingTexts{QStringLiteral("RANDWICK"), QStringLiteral("3"), QStringLiteral("1400 m"),
                                QStringLiteral("2.15")};
    }

    int shows = 0;
    int ratingsWhenShown = -1;
    Top6Block top6WhenShown;
    std::array<bool, 3> flagsWhenShown{}; // printtop6, jockeyout, searchdone
    std::function<void()> whileShown;
    bool closeByPrint = false;

private:
    RatingState& rating_;
};

class RatingRunTest : public ::testing::Test {
protected:
    // A race of `runners` runners of which the first `rated` have status 0 and the rest are scratched.
    void makeRace(int runners, int rated)
    {
        fixtures::RaceFixture fixture =
            fixtures::preparedRace(QStringLiteral("Randwick"), QStringLiteral("03_27_02"), 3, runners);
        for (int i = rated; i < runners; ++i)
            fixture.horses[static_cast<std::size_t>(i)].Status = EntryStatus::Scratched;
        fixture.horses[0].JockeyRating = 1; // 2 jockey points
        ratingtest::loadRace(race, fixture, dir.path());
        race.racedatelong = QStringLiteral("27-March-2002");
    }

    void scratchAllInFile()
    {
        fixtures::RaceFixture fixture =
            fixtures::preparedRace(QStringLiteral("Randwick"), QStringLiteral("03_27_02"), 3, race.slotCount());
        for (HorseRecord& h : fixture.horses)
            h.Status = EntryStatus::Scratched;
        ratingtest::loadRace(race, fixture, dir.path());
    }

    QTemporaryDir dir;
    RaceState race;
    RatingState rating;
    AnalysisScreenDouble screen{rating};
    ScriptedMessages messages;
    ScriptedPrinting printing;
};

// The printed line of a runner: the pieces of the line that names it, by column.
std::map<int, QString> runnerLine(const RecorderSurface& job, const QString& name)
{
    const DrawItem* named = job.find(name, true);
    return named ? fixtures::piecesOfLine(job.log(), named->lineIndex) : std::map<int, QString>{};
}

} // namespace

TEST_F(RatingRunTest, FewerThanThreeRatedRunnersShowTheMessageAndNoScreen)
{
    makeRace(5, 2);
    RatingRun run(race, rating, screen);
    run.Comother_Click();
    EXPECT_EQ(screen.shows, 0);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("You need to rate 3 horses to do calculations"));
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Tarvex*  For Horses"));
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Information);
    EXPECT_EQ(race.rated.size(), 2u);
    EXPECT_TRUE(printing.dialogs().empty());
}

TEST_F(RatingRunTest, ASecondRunAfterEveryRunnerWasScratchedFindsAnEmptyList)
{
    makeRace(6, 6);
    RatingRun run(race, rating, screen);
    run.Comother_Click();
    EXPECT_EQ(screen.shows, 1);
    EXPECT_EQ(rating.ratedadded, 6);

    scratchAllInFile();
    run.Comother_Click();
    EXPECT_EQ(screen.shows, 1);
    EXPECT_TRUE(race.rated.empty());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("You need to rate 3 horses to do calculations")});
}

TEST_F(RatingRunTest, TheSizeOfTheFieldPicksTheRater)
{
    for (int n : {3, 7, 24}) {
        makeRace(n, n);
        screen.shows = 0;
        RatingRun run(race, rating, screen);
        run.Comother_Click();
        ASSERT_EQ(screen.shows, 1) << n;
        EXPECT_EQ(screen.ratingsWhenShown, n);
        // A big field's slots carry seed numbers; a small field's do not, and its spare slots are empty.
        for (int i = 1; i <= 6; ++i) {
            const Top6Slot& slot = screen.top6WhenShown.slot(i);
            if (n >= 7) {
                EXPECT_TRUE(slot.Name.trimmed().contains(QStringLiteral(" #"))) << n << " slot " << i;
            } else {
                EXPECT_FALSE(slot.Name.contains(u'#')) << i;
                EXPECT_EQ(slot.namesNoRunner(), i > 3) << i;
            }
        }
        EXPECT_EQ(rating.ratingview, RatingView::TopSix);
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RatingRunTest, EveryRunStartsWithTheJockeyRatingIncludedAndNoSearch)
{
    makeRace(4, 4);
    rating.jockeyout = true;
    rating.searchdone = true;
    rating.printtop6 = true;
    RatingRun run(race, rating, screen);
    run.Comother_Click();
    EXPECT_EQ(screen.flagsWhenShown, (std::array<bool, 3>{false, false, false}));
    // The runner with the jockey points is rated with them.
    ASSERT_EQ(screen.shows, 1);
    const auto first = std::find_if(rating.ratings.begin(), rating.ratings.end(),
                                    [](const RunnerRecord& r) { return r.TabNumber == 1; });
    ASSERT_NE(first, rating.ratings.end());
    EXPECT_EQ(race.rated[0].JockeyPoints, 2);
    EXPECT_EQ(first->Rating, ratingTotalOf(race.rated[0], false));
    EXPECT_GT(first->Rating, ratingTotalOf(race.rated[0], true));
}

TEST_F(RatingRunTest, FailedRaceDetailsStopTheRunBeforeTheRebuild)
{
    makeRace(4, 4);
    race.rated.assign(1, EntryRecord());
    race.checkRaceDetails = [this] { return race.raceok = false; };
    RatingRun run(race, rating, screen);
    run.Comother_Click();
    EXPECT_EQ(screen.shows, 0);
    EXPECT_EQ(race.rated.size(), 1u);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RatingRunTest, ClosingTheScreenOtherwiseThanByPrintPrintsNothing)
{
    makeRace(8, 8);
    RatingRun run(race, rating, screen);
    run.Comother_Click();
    EXPECT_EQ(screen.shows, 1);
    EXPECT_TRUE(printing.dialogs().empty());
    EXPECT_EQ(printing.jobCount(), 0);
    EXPECT_FALSE(rating.printtop6);
}

TEST_F(RatingRunTest, EachCopyIsAJobOfItsOwnRatedAfresh)
{
    makeRace(5, 5);
    // On the screen the user leaves the jockey rating out; the screen's own passes leave the rows and
    // points in some other state, which the printing must not rely on.
    screen.whileShown = [this] {
        rating.jockeyout = true;
        rating.ratings.clear();
        for (EntryRecord& r : race.rated)
            r.MoneyScore = Currency::fromInt(50);
    };
    screen.closeByPrint = true;
    printing.answerCopies(3);
    RatingRun run(race, rating, screen);
    run.today = [] { return QDate(2024, 3, 5); };
    run.Comother_Click();

    ASSERT_EQ(printing.dialogs().size(), 1u);
    ASSERT_EQ(printing.jobCount(), 3);
    for (int j = 1; j <= 3; ++j) {
        const RecorderSurface& job = printing.job(j);
        EXPECT_EQ(job.log().count(DrawItem::Kind::EndDoc), 1) << j;
        EXPECT_NE(job.find(QStringLiteral("Rating view, RANDWICK Race 3 on 27-March-2002 over 1400 metres. Start Time:- 2.15")),
                  nullptr);
        EXPECT_NE(job.find(QStringLiteral("Printed on 05-March-2024:Track is Good")), nullptr);
        EXPECT_NE(job.find(QStringLiteral("Top 6 Horses in order")), nullptr);
        for (const EntryRecord& r : race.rated) {
            // The totals are worked out again for the copy, without the jockey points.
            const std::map<int, QString> line = runnerLine(job, r.DisplayName.trimmed());
            ASSERT_FALSE(line.empty()) << r.DisplayName.toStdString();
            EXPECT_EQ(line.at(2), printNumberOnItsOwn(r.TabNumber));
            EXPECT_EQ(line.at(42), printNumber(ratingTotalOf(r, true))) << r.DisplayName.toStdString();
            EXPECT_LT(r.MoneyScore, Currency::fromInt(2));
        }
        EXPECT_EQ(job.lines(), printing.job(1).lines());
    }
    EXPECT_FALSE(rating.printtop6);
    EXPECT_EQ(rating.ratingview, RatingView::TopSix);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RatingRunTest, CancelInThePrinterDialogPrintsNothingAndSaysNothing)
{
    makeRace(4, 4);
    screen.closeByPrint = true;
    printing.answerCancel();
    RatingRun run(race, rating, screen);
    run.Comother_Click();
    EXPECT_EQ(printing.dialogs().size(), 1u);
    EXPECT_EQ(printing.jobCount(), 0);
    EXPECT_TRUE(messages.shown().empty());
    // The run ended at once, leaving the flag as the screen set it; the next run clears it before it
    // shows the screen.
    EXPECT_TRUE(rating.printtop6);
    screen.closeByPrint = false;
    run.Comother_Click();
    EXPECT_FALSE(screen.flagsWhenShown[0]);
    EXPECT_FALSE(rating.printtop6);
}

TEST_F(RatingRunTest, APrinterFailureIsNamedAndEndsThePrinting)
{
    makeRace(4, 4);
    screen.closeByPrint = true;

    // The dialog itself fails.
    printing.answerFailure(QStringLiteral("The printer dialog could not be shown."));
    RatingRun run(race, rating, screen);
    run.Comother_Click();
    EXPECT_EQ(printing.jobCount(), 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("The printer dialog could not be shown.")});

    // The second of three jobs cannot start: the first is printed whole, the third never started.
    messages.clear();
    printing.answerCopies(3);
    printing.failJob(2, QStringLiteral("The print job could not be started on the printer \"Office\"."));
    run.Comother_Click();
    ASSERT_EQ(printing.jobCount(), 2);
    EXPECT_TRUE(printing.job(1).ended());
    EXPECT_EQ(printing.job(2).find(QStringLiteral("Top 6 Horses in order")), nullptr);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("The print job could not be started on the printer \"Office\".")});
    EXPECT_TRUE(rating.printtop6); // the run ended at the failure
}

TEST_F(RatingRunTest, TooFewRunnersLeftToPrintGetAMessagePerCopy)
{
    makeRace(4, 4);
    screen.closeByPrint = true;
    screen.whileShown = [this] { race.rated.resize(2); };
    printing.answerCopies(2);
    RatingRun run(race, rating, screen);
    run.Comother_Click();
    EXPECT_EQ(printing.jobCount(), 0);
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[1].text, QStringLiteral("You need to Rate 3 horses (suggest 7) to print"));
    EXPECT_EQ(messages.shown()[1].title, QStringLiteral("Tarvex for Horses"));
    EXPECT_EQ(messages.shown()[1].icon, MsgIcon::Information);
    EXPECT_EQ(rating.ratingview, RatingView::None);

    messages.clear();
    screen.whileShown = [this] { race.rated.clear(); };
    printing.answerCopies(1);
    run.Comother_Click();
    EXPECT_EQ(printing.jobCount(), 0);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("You have to select Horses first"));
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Tarvex*  For Horses"));
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::None);
}

TEST_F(RatingRunTest, TheRatingViewPrintsTheSpeedOfAnOddDistanceChangeByTheRule)
{
    // The first runner won its last start over 1481 in 70.5 s on a Good track; this race is 1400, so
    // d = -81 and f = (100 + 0.405) / 100, a hair above 1.00405 in double precision: 1.0041.
    // S = 1481 / 70.5 x 1.0041 = 21.09322..., printed cut to three decimals (1.0040 would give 21.091).
    fixtures::RaceFixture fixture = fixtures::preparedRace(QStringLiteral("Randwick"), QStringLiteral("03_27_02"), 3, 3);
    HorseRecord& winner = fixture.horses[0];
    winner.PlacingLast = 1;
    winner.LengthLast = 1481;
    winner.RaceLength = 1400;
    winner.TimeLast = QStringLiteral("1-10.50");
    winner.ConditionLast = 1;
    ratingtest::loadRace(race, fixture, dir.path());
    race.racedatelong = QStringLiteral("27-March-2002");
    screen.closeByPrint = true;
    printing.answerCopies(1);
    RatingRun run(race, rating, screen);
    run.Comother_Click();

    ASSERT_EQ(printing.jobCount(), 1);
    const auto rated = std::find_if(race.rated.begin(), race.rated.end(), [](const EntryRecord& r) { return r.TabNumber == 1; });
    ASSERT_NE(rated, race.rated.end());
    EXPECT_EQ(rated->Speed, Currency::fromRaw(210932));
    EXPECT_EQ(rated->DistanceChange.trimmed(), QStringLiteral("81_Dn"));
    const std::map<int, QString> line = runnerLine(printing.job(1), rated->DisplayName.trimmed());
    ASSERT_TRUE(line.count(59));
    EXPECT_EQ(line.at(59), printNumber(Currency::fromRaw(210930)));
}
