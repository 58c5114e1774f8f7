// "Show data/graphs" up to the data view: the rated field, then the tables built from the form of a race
// entered by hand (and saved), or read from a prepared race's time-graph data file, and its messages.
#include "fixtures/RatedRace.h"
#include "platform/Messages.h"
#include "race/GraphData.h"
#include "race/RaceCodes.h"
#include "timegraphs/DataGraphs.h"
#include "timegraphs/HandTimeData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// Everything one call of prepareDataGraphs works on, with the race's files in a temporary
// directory that goes away with the struct. messages is not passed to any call: it catches what is
// shown by being alive, and where several of these structs exist at once the one made last
// receives the messages.
struct DataGraphsRace {
    QTemporaryDir dir;
    RaceState race;
    RatingState rating;
    TimeGraphState graph;
    ScriptedMessages messages;

    void load(const fixtures::RaceFixture& fixture) { fixtures::loadRace(race, fixture, dir.path()); }
    // A race entered by hand saves to another file, racebase plus "twz.TWZ", so a check on this
    // path says nothing about the saved tables.
    QString twz() const { return race.racebase + QStringLiteral("twz"); }
};

fixtures::RaceFixture handRace(int runners)
{
    fixtures::RaceFixture f = fixtures::preparedRace(QStringLiteral("Hillview"), QStringLiteral("04_05_02"), 3, runners);
    // The mode is what sends prepareDataGraphs down the path that builds tables from the form
    // instead of reading a file, so it is set on each horse.
    for (HorseRecord& h : f.horses)
        h.FileMode = RaceFileMode::HandMetric;
    return f;
}

} // namespace

TEST(DataGraphs, RaceEnteredByHandBuildsSavesAndShows)
{
    DataGraphsRace r;
    fixtures::RaceFixture f = handRace(5);
    // TAB 2 is scratched and leaves the rated field at 4. TAB 4 is first up, so it stays rated but
    // gets no row. The rows are TABs 1, 3 and 5, which puts "5" in row 3.
    f.horses[1].Status = EntryStatus::Scratched;
    f.horses[3].FirstUp = 1;
    r.load(f);
    r.race.timegraph.rowCount = 9; // an earlier race's tables are replaced
    // No value means there is nothing to show; an empty string means go on without a new caption.
    ASSERT_EQ(prepareDataGraphs(r.race, r.rating, r.graph), QString()) << "the screen keeps its own caption";
    EXPECT_TRUE(r.messages.shown().empty()) << r.messages.lastText().toStdString();
    EXPECT_EQ(r.race.rated.size(), 4u);
    ASSERT_EQ(r.race.timegraph.rowCount, 3);
    EXPECT_EQ(r.race.timegraph.sum(3, 1), "5");
    EXPECT_TRUE(r.graph.compressgraph);
    // With no row besttime stays at 30, so a lower figure shows that a runner set it.
    EXPECT_LT(r.graph.besttime, 30);
    EXPECT_FALSE(QFile::exists(r.twz())) << "no time-graph data file is made";
    const QByteArray saved = fixtures::readBytes(savedTimeGraphPath(r.race.racebase));
    EXPECT_TRUE(saved.startsWith("\"Data for: Race 3 at HILLVIEW over 1400 metres\"\r\n\"3\"\r\n")) << saved.left(80).toStdString();

    // A second run gives the same tables and the same file.
    const TimeGraphTables first = r.race.timegraph;
    ASSERT_TRUE(prepareDataGraphs(r.race, r.rating, r.graph));
    EXPECT_EQ(r.race.timegraph.summary, first.summary);
    EXPECT_EQ(fixtures::readBytes(savedTimeGraphPath(r.race.racebase)), saved);
}

TEST(DataGraphs, FewerThanThreeRatedOrNoRowShowsNothing)
{
    DataGraphsRace r;
    fixtures::RaceFixture f = handRace(4);
    // Neither status counts as rated, which leaves 2 of the 4 runners, one short.
    f.horses[0].Status = EntryStatus::NotRated;
    f.horses[1].Status = EntryStatus::FirstStart;
    r.load(f);
    EXPECT_FALSE(prepareDataGraphs(r.race, r.rating, r.graph));
    ASSERT_EQ(r.messages.shown().size(), 1u);
    EXPECT_EQ(r.messages.shown()[0].text, "You need to rate 3 horses to do calculations");
    EXPECT_EQ(r.messages.shown()[0].title, "Tarvex*  For Horses");

    DataGraphsRace firstUps;
    fixtures::RaceFixture all = handRace(3);
    // Three rated runners pass the count, but none has a row, so the result is empty without a
    // message and nothing is saved.
    for (HorseRecord& h : all.horses)
        h.FirstUp = 1;
    firstUps.load(all);
    EXPECT_FALSE(prepareDataGraphs(firstUps.race, firstUps.rating, firstUps.graph));
    EXPECT_TRUE(firstUps.messages.shown().empty());
    EXPECT_FALSE(QFile::exists(savedTimeGraphPath(firstUps.race.racebase)));
}

TEST(DataGraphs, PreparedRaceReadsItsFileWithoutMakingOrDeletingIt)
{
    DataGraphsRace missing;
    missing.load(fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 1, 4));
    EXPECT_FALSE(prepareDataGraphs(missing.race, missing.rating, missing.graph));
    EXPECT_EQ(missing.messages.lastText(), kManualModeText);
    EXPECT_FALSE(QFile::exists(missing.twz()));

    DataGraphsRace shortFile;
    shortFile.load(fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 1, 4));
    // A file that exists but holds 100 bytes of filler is refused with a different message from a
    // file that is absent, and it must still be there afterwards.
    fixtures::writeBytes(shortFile.twz(), QByteArray(100, 'x'));
    EXPECT_FALSE(prepareDataGraphs(shortFile.race, shortFile.rating, shortFile.graph));
    EXPECT_EQ(shortFile.messages.lastText(), QStringLiteral("Cannot find ") + shortFile.twz());
    EXPECT_TRUE(QFile::exists(shortFile.twz()));

    // Rows out of TAB order, a runner scratched since: both tables in TAB order, its TAB marked.
    DataGraphsRace read;
    fixtures::RaceFixture f = fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 1, 5);
    f.withTimeGraph();
    // TAB 4 now comes first in the file, so "1" in the first row below proves the sorting.
    std::swap(f.timeGraph->rows[0], f.timeGraph->rows[3]);
    f.horses[2].SavedStatus = f.horses[2].Status;
    f.horses[2].Status = EntryStatus::Scratched;
    read.load(f);
    // Cleared so that the caption compared below can come from this call alone.
    read.race.graphcaption.clear();
    const auto caption = prepareDataGraphs(read.race, read.rating, read.graph);
    ASSERT_TRUE(caption);
    EXPECT_EQ(*caption, read.race.graphcaption);
    EXPECT_EQ(read.race.timegraph.row(1, 1), "1");
    EXPECT_EQ(read.race.timegraph.row(3, 1), "3_S");
    EXPECT_EQ(read.race.timegraph.sum(3, 1), "3_S");
    EXPECT_TRUE(read.graph.compressgraph);
    EXPECT_EQ(read.race.graphcaption, "BELMONT race 1 over 1400 metres for $50000, track is rated as Good");
}
