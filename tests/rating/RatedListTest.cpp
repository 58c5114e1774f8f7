// The rated list: rebuilding it from the horse form file, re-scoring one runner after its form was
// saved, and the guards around both.
#include "FieldSetup.h"
#include "TwelveRunners.h"

#include "fixtures/RatedRace.h"

#include "platform/Messages.h"
#include "race/RaceCodes.h"
#include "race/RaceFiles.h"
#include "rating/FormFigures.h"
#include "rating/RatedList.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

Currency cy(double v) { return Currency::fromDouble(v); }

std::vector<int> tabsOf(const std::vector<EntryRecord>& list)
{
    std::vector<int> tabs;
    for (const EntryRecord& e : list)
        tabs.push_back(e.TabNumber);
    return tabs;
}

class RatedListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ratingtest::loadRace(race, ratingtest::twelveRunners(), dir.path());
    }

    QTemporaryDir dir;
    RaceState race;
    RatingState rating;
    ScriptedMessages messages;
};

} // namespace

TEST_F(RatedListTest, RebuildKeepsRecordOrderAndReplacesTheOldList)
{
    race.rated.assign(3, EntryRecord());
    race.rated[0].TabNumber = 12;
    ASSERT_TRUE(rerateall(race, rating));
    EXPECT_EQ(tabsOf(race.rated), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(rating.ratedadded, 10);
    EXPECT_EQ(ratedcount(race), 10);
    EXPECT_EQ(race.horsecount, 12.0);
    // The work values are those of the last runner scored.
    EXPECT_EQ(race.curentry, 10);
    EXPECT_EQ(race.horserecno, 10);
    EXPECT_EQ(race.thishorse.HorseName.trimmed(), QStringLiteral("JULIET"));
}

TEST_F(RatedListTest, FailedDetailsCheckChangesNothing)
{
    int checks = 0;
    race.checkRaceDetails = [&] { ++checks; return race.raceok = false; };
    race.rated.assign(2, EntryRecord());
    race.entry(1).RatingTotal = cy(7);
    EXPECT_FALSE(rerateall(race, rating));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(race.rated.size(), 2u);
    EXPECT_EQ(race.entry(1).RatingTotal, cy(7));
    EXPECT_EQ(rating.ratedadded, 0);
}

TEST_F(RatedListTest, NoRatedRunnerLeavesTheListEmptyAndTheTotalsAlone)
{
    std::vector<std::pair<int, HorseRecord>> records;
    const auto horses = readHorseFile(horseFilePath(race));
    ASSERT_TRUE(horses);
    for (int j = 1; j <= 12; ++j) {
        HorseRecord h = (*horses)[static_cast<std::size_t>(j - 1)];
        h.Status = EntryStatus::NotRated;
        records.push_back({j, h});
        race.entry(j).Status = EntryStatus::NotRated;
        race.entry(j).RatingTotal = cy(3);
    }
    ASSERT_TRUE(writeHorseRecords(horseFilePath(race), records));
    ASSERT_TRUE(rerateall(race, rating));
    EXPECT_TRUE(race.rated.empty());
    EXPECT_EQ(rating.ratedadded, 0);
    for (int j = 1; j <= 12; ++j)
        EXPECT_EQ(race.entry(j).RatingTotal, cy(3));
}

TEST_F(RatedListTest, RunnersWhoseFieldEntryIsNotRatedOrMissingAreLeftOut)
{
    // The field says TAB 2 was left out after the file was written, and a 13th record appeared in the
    // file that the field has no slot for.
    race.entry(2).Status = EntryStatus::NotRated;
    HorseRecord extra = ratingtest::plainRunner(QStringLiteral("MIKE"), 13, 13);
    ASSERT_TRUE(writeHorseRecord(horseFilePath(race), 13, extra));
    ASSERT_TRUE(rerateall(race, rating));
    EXPECT_EQ(tabsOf(race.rated), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(race.horsecount, 13.0);
}

TEST_F(RatedListTest, AddingARunnerTwiceReplacesItWithItsNewForm)
{
    ASSERT_TRUE(rerateall(race, rating));
    int laneStatusCalls = 0;
    race.showLaneStatus = [&] { ++laneStatusCalls; };

    // INDIA (TAB 9, a one-start runner) is saved again as a two-start runner without a jockey.
    auto horses = readHorseFile(horseFilePath(race));
    ASSERT_TRUE(horses);
    HorseRecord india = (*horses)[8];
    india.OneStart = 0;
    india.PlacingBeforeLast = 2;
    india.PrizeBeforeLast = Currency::fromInt(50000);
    ASSERT_TRUE(writeHorseRecord(horseFilePath(race), 9, india));
    race.curentry = 9;
    race.entry(9).Status = EntryStatus::JockeyNotRated;
    race.nostartbefore = true; // left by the previous runner scored

    addtorated(race, rating);
    addtorated(race, rating);

    EXPECT_EQ(laneStatusCalls, 2);
    EXPECT_EQ(tabsOf(race.rated), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    const EntryRecord& e = race.rated[8];
    EXPECT_EQ(e.Status, 9);
    EXPECT_FALSE(race.nostartbefore);
    // Its last two finishes now add the 2nd before last (r2 1): 8 + 2. Its speed stays S - 1 = 15.1133,
    // as a two-start runner more than 10 lengths behind.
    EXPECT_EQ(e.LastTwoFinish, cy(10));
    EXPECT_EQ(e.Speed, cy(15.1133));
    // Its field-relative points are worked out again with the next rebuild.
    EXPECT_EQ(e.MoneyScore, Currency());
}

TEST_F(RatedListTest, AddingARunnerOfTheFieldAfterARebuildAppendsIt)
{
    race.entry(10).Status = EntryStatus::NotRated;
    ASSERT_TRUE(rerateall(race, rating));
    ASSERT_EQ(race.rated.size(), 9u);
    race.entry(10).Status = EntryStatus::Rated;
    race.curentry = 10;
    addtorated(race, rating);
    EXPECT_EQ(tabsOf(race.rated), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(race.rated.back().Speed, cy(16.6236));

    // A slot outside the field adds nothing.
    race.curentry = 30;
    addtorated(race, rating);
    EXPECT_EQ(race.rated.size(), 10u);
}

TEST_F(RatedListTest, AddFromFileScoresTheRecordJustRead)
{
    auto horses = readHorseFile(horseFilePath(race));
    ASSERT_TRUE(horses);
    for (int j : {7, 1, 3}) {
        race.thishorse = (*horses)[static_cast<std::size_t>(j - 1)];
        race.horserecno = race.curentry = j;
        race.nostartbefore = race.thishorse.OneStart == 1;
        addfromfile(race, rating);
    }
    // A scratched runner is not added.
    race.thishorse = (*horses)[10];
    race.horserecno = race.curentry = 11;
    addfromfile(race, rating);
    EXPECT_EQ(tabsOf(race.rated), (std::vector<int>{7, 1, 3}));
    EXPECT_EQ(rating.ratedadded, 3);
    EXPECT_EQ(race.rated[0].DistanceChange, QStringLiteral("100_Up      "));
}

// The length a runner is scored over. A race entered by hand is as long as its details say, whatever its
// records hold (0 in a new race's placeholders and in records saved before the records took the length,
// an older length when the details were corrected since); a race prepared elsewhere is scored over the
// length its own records hold, as ever. Scoring never writes the horse form file.
TEST(ScoredRaceLength, HandRacesByTheirDetailsPreparedRacesByTheirRecords)
{
    using namespace RaceFileMode;
    const struct {
        const char* what;
        int mode;
        int recordLength;
        int detailsLength;
        int scored;
    } cases[] = {
        {"entered by hand, record 0", HandMetric, 0, 1200, 1200},
        {"entered by hand in yards, record 0", HandImperial, 0, 1320, 1320},
        {"entered by hand, details corrected since", HandMetric, 1100, 1200, 1200},
        {"entered by hand, no length in the details either", HandMetric, 0, 0, 0},
        {"prepared elsewhere", PreparedMetric, 1000, 1200, 1000},
        {"prepared elsewhere, record 0", PreparedMetric, 0, 1200, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ScriptedMessages messages;
        auto fixture = fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 4);
        fixture.header.RaceLength = static_cast<std::int16_t>(c.detailsLength);
        for (HorseRecord& h : fixture.horses) {
            h.FileMode = static_cast<std::int16_t>(c.mode);
            h.RaceLength = static_cast<std::int16_t>(c.recordLength);
            h.LengthLast = 1200;
        }
        RaceState race;
        RatingState rating;
        fixtures::loadRace(race, fixture, dir.path());
        const QByteArray before = fixtures::readBytes(horseFilePath(race));
        ASSERT_TRUE(rerateall(race, rating));
        ASSERT_EQ(race.rated.size(), 4u);
        for (const EntryRecord& e : race.rated)
            EXPECT_EQ(e.DistanceChange.trimmed(), distanceChangeText(c.scored, 1200)) << e.TabNumber;
        EXPECT_EQ(fixtures::readBytes(horseFilePath(race)), before);
        EXPECT_TRUE(messages.shown().empty()) << messages.lastText().toStdString();
    }
}
