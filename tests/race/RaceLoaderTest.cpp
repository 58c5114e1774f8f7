/*
 * Loads races from real files in a temporary folder and checks the resulting race state, the
 * returned screen values and the bytes on disk. A saved race goes through loadSavedRace, which
 * places each record in the slot of its TAB number; a new race goes through loadCurrentRace, which
 * first writes placeholder records and needs newrace and acceptorcount set beforehand. The loader
 * objects are temporary and share one RaceState, so anything that carries over from one race to
 * the next does so through that state. Refused loads must leave both the state and the files as
 * they were.
 */
#include "fixtures/RaceFixture.h"
#include "platform/Messages.h"
#include "platform/RaceDates.h"
#include "race/RaceCodes.h"
#include "race/RaceFiles.h"
#include "race/RaceLoader.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace tarvex;
using fixtures::readBytes;

namespace {

// Each test gets its own folder, message script and state, while several loads within one test
// work on the same state.
class RaceLoaderTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedMessages messages;
    RaceState state;

    // Writes the race file and its companions, such as the .TRK details, under one base name. The
    // path returned is that of the race file, ready for loadSavedRace.
    QString write(const fixtures::RaceFixture& race, const QString& name = QStringLiteral("TOWN 05_04_02 R_3"))
    {
        return race.write(dir.path(), name);
    }
};

// The prepared race of the examples: eight runners, statuses 0, 3, 9, 12, 13, 0, 0, 0.
fixtures::RaceFixture eightRunners()
{
    auto race = fixtures::preparedRace(QStringLiteral("Town"), QStringLiteral("05_04_02"), 3, 8);
    // The statuses differ so that each lane's colour can be told apart. The 12 at index 3 makes
    // TAB 4 the scratched runner.
    const std::int16_t statuses[] = {0, 3, 9, 12, 13, 0, 0, 0};
    for (std::size_t i = 0; i < 8; ++i)
        race.horses[i].Status = statuses[i];
    race.horses[3].SavedStatus = 9; // the scratched runner was "jockey not rated" before
    return race;
}

} // namespace

TEST_F(RaceLoaderTest, SavedRaceFillsTheFieldAndTheLabels)
{
    const QString file = write(eightRunners());
    const auto shown = RaceLoader(state).loadSavedRace(file);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(state.racefile, file);
    EXPECT_TRUE(state.racebase.endsWith(QStringLiteral("R_3.")));
    EXPECT_EQ(state.horsecount, 8.0);
    ASSERT_EQ(state.slotCount(), 8);
    ASSERT_EQ(shown->lanes.size(), 8u);
    // The expected colours are the status numbers themselves, in TAB order.
    const int colours[] = {0, 3, 9, 12, 13, 0, 0, 0};
    for (int t = 1; t <= 8; ++t) {
        // Lanes count from 0 and entries from 1, so TAB t is shown in lane t - 1.
        EXPECT_EQ(shown->lanes[static_cast<std::size_t>(t - 1)].colour, colours[t - 1]) << t;
        EXPECT_EQ(state.entry(t).TabNumber, t);
        EXPECT_EQ(state.entry(t).RecordNumber, t);
    }
    // The status held before scratching comes back from the file's SavedStatus, so the 9 is not
    // lost behind the 12.
    EXPECT_EQ(state.entry(4).StatusBeforeScratch, 9);
    // The runner drawn 4 is scratched: those drawn outside it move in by one.
    EXPECT_EQ(shown->lanes[0].caption, QStringLiteral("RUNNER 1 .(1)"));
    // The scratched runner keeps its own draw of 4. Runner 5 then shows 5 - 1 = 4 as well, and
    // runner 8 shows 8 - 1 = 7.
    EXPECT_EQ(shown->lanes[3].caption, QStringLiteral("RUNNER 4 .(4)"));
    EXPECT_EQ(shown->lanes[4].caption, QStringLiteral("RUNNER 5 .(4)"));
    EXPECT_EQ(shown->lanes[7].caption, QStringLiteral("RUNNER 8 .(7)"));
    EXPECT_EQ(state.entry(1).DisplayName.trimmed(), QStringLiteral("RUNNER 1 .(1)"));
    EXPECT_EQ(shown->venue, QStringLiteral("TOWN"));
    EXPECT_TRUE(shown->venueLocked);
    EXPECT_EQ(shown->raceNumber, QStringLiteral("3"));
    // The scroll bar counts from 0, so race 3 stands at position 2.
    EXPECT_EQ(shown->scrollPosition, 2);
    EXPECT_EQ(shown->length, QStringLiteral("1400 m"));
    EXPECT_EQ(shown->lengthToolTip, QStringLiteral("Race length in metres"));
    EXPECT_EQ(shown->prize, QStringLiteral("50000"));
    EXPECT_EQ(shown->date, QStringLiteral("05_04_02"));
    EXPECT_EQ(shown->startTime, QStringLiteral("2.15"));
    EXPECT_TRUE(shown->commandsEnabled);
    EXPECT_TRUE(state.condgood);
    // The last rated runner is the one to score next.
    EXPECT_EQ(state.horserecno, 8);
    EXPECT_EQ(state.racedate, QStringLiteral("05_04_02"));
}

TEST_F(RaceLoaderTest, ATabNumberOfZeroMeansTheRecordNumber)
{
    auto race = fixtures::preparedRace(QStringLiteral("Town"), QStringLiteral("05_04_02"), 3, 3);
    // Records 1 and 2 carry each other's TAB numbers, which shows that the slot follows the TAB
    // while RecordNumber still points back to the place in the file.
    race.horses[0].TabNumber = 2;
    race.horses[1].TabNumber = 1;
    race.horses[2].TabNumber = 0; // record 3 lands in slot 3
    ASSERT_TRUE(RaceLoader(state).loadSavedRace(write(race)));
    EXPECT_EQ(state.entry(1).RecordNumber, 2);
    EXPECT_EQ(state.entry(2).RecordNumber, 1);
    EXPECT_EQ(state.entry(3).RecordNumber, 3);
    EXPECT_EQ(state.entry(3).TabNumber, 3);
}

TEST_F(RaceLoaderTest, ImperialRaceAndOddConditionAndRaceNumber)
{
    // The empty date and race number 11 are deliberate: the screen must fall back to today's date
    // and must not move the scroll bar.
    auto race = fixtures::preparedRace(QStringLiteral("Town"), QString(), 11, 2);
    race.header.Condition = 7;
    for (auto& h : race.horses)
        h.FileMode = RaceFileMode::PreparedImperial;
    const auto shown = RaceLoader(state).loadSavedRace(write(race));
    ASSERT_TRUE(shown);
    EXPECT_FALSE(state.metric);
    EXPECT_EQ(shown->length, QStringLiteral("1400 y"));
    EXPECT_EQ(shown->lengthToolTip, QStringLiteral("Race length in yards ( 1760 yards to the mile or 8 furlongs)"));
    EXPECT_EQ(shown->condition, 1);
    // The condition 7 is replaced by 1 in the state too, not just on the screen, so the flags and
    // the header agree.
    EXPECT_EQ(state.thisrace.Condition, 1);
    EXPECT_TRUE(state.condgood);
    EXPECT_FALSE(state.condfast);
    EXPECT_EQ(shown->scrollPosition, -1); // race 11 leaves the scroll bar where it was
    EXPECT_EQ(shown->date, formatRaceDate(QDate::currentDate()));
}

TEST_F(RaceLoaderTest, TheUnitsAreTheRacesOwn)
{
    // After a race in yards, a race whose records name no units (file mode 0) is in metres, and one whose
    // first record is in yards stays in yards over a record without units.
    auto yards = fixtures::preparedRace(QStringLiteral("Town"), QStringLiteral("05_04_02"), 1, 2);
    for (auto& h : yards.horses)
        h.FileMode = RaceFileMode::PreparedImperial;
    auto none = yards;
    for (auto& h : none.horses)
        h.FileMode = 0;
    auto mixed = none;
    // Only the first record names a unit here; the second still has file mode 0 and must not turn
    // the race back to metres.
    mixed.horses[0].FileMode = RaceFileMode::HandImperial;
    const QString yardsFile = write(yards, QStringLiteral("YARDS R_1"));
    const struct {
        const char* what;
        QString file;
        bool metric;
        const char* length;
    } cases[] = {
        {"no units", write(none, QStringLiteral("NONE R_1")), true, "1400 m"},
        {"yards, then none", write(mixed, QStringLiteral("MIXED R_1")), false, "1400 y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The race in yards is loaded before each case so that metric starts out false. Without it
        // the "no units" case would pass even if the loader left the old unit standing.
        ASSERT_TRUE(RaceLoader(state).loadSavedRace(yardsFile));
        ASSERT_FALSE(state.metric);
        const auto shown = RaceLoader(state).loadSavedRace(c.file);
        ASSERT_TRUE(shown);
        EXPECT_EQ(state.metric, c.metric);
        EXPECT_EQ(shown->length, QString::fromLatin1(c.length));
    }
}

TEST_F(RaceLoaderTest, RefusedFilesLeaveTheStateUnchanged)
{
    // A race already loaded stays.
    const QString good = write(eightRunners(), QStringLiteral("GOOD R_1"));
    ASSERT_TRUE(RaceLoader(state).loadSavedRace(good));
    // Kept as a mark of the loaded race: together with the slot count of 8 it shows that a refused
    // file replaced nothing.
    const QString racebase = state.racebase;

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    // Builds a race file's bytes from the TAB numbers alone: the records simply follow each other
    // with no heading, named R1, R2 and so on, and numbered from 1.
    auto recordsWithTabs = [](std::vector<int> tabs) {
        QByteArray bytes;
        for (std::size_t i = 0; i < tabs.size(); ++i)
            bytes += fixtures::runner(QStringLiteral("R%1").arg(i + 1), tabs[i], static_cast<int>(i) + 1).encode();
        return bytes;
    };
    // The 25 TAB numbers are all different and in range, so the count is the only reason left to
    // refuse the file.
    std::vector<int> twentyFive(25);
    for (int i = 0; i < 25; ++i)
        twentyFive[static_cast<std::size_t>(i)] = i + 1;
    // TAB numbers must run from 1 to the number of records without repeats, which is why 4 is
    // outside a field of three. In "duplicateViaZero" the 0 in record 2 stands for 2 and so
    // collides with record 1. In "partial" two records make 766 bytes; cut to 700 they leave one
    // whole record and 317 bytes over.
    const Case cases[] = {
        {"empty", QByteArray(), "holds no runners"},
        {"tooMany", recordsWithTabs(twentyFive), "holds 25 runners"},
        {"duplicate", recordsWithTabs({1, 2, 2}), "Records 2 and 3 have the same TAB number 2"},
        {"duplicateViaZero", recordsWithTabs({2, 0}), "Records 1 and 2 have the same TAB number 2"},
        {"outOfRange", recordsWithTabs({1, 4, 2}), "Record 2 has the TAB number 4, outside 1 to 3"},
        {"negative", recordsWithTabs({1, -3}), "Record 2 has the TAB number -3"},
        {"partial", recordsWithTabs({1, 2}).left(700), "not a whole number of 383-byte records"},
    };
    for (const Case& c : cases) {
        messages.clear();
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(" R_1.TVX"));
        fixtures::writeBytes(path, c.bytes);
        EXPECT_FALSE(RaceLoader(state).loadSavedRace(path)) << c.name;
        ASSERT_EQ(messages.shown().size(), 1u) << c.name;
        EXPECT_TRUE(messages.lastText().contains(path)) << c.name;
        EXPECT_TRUE(messages.lastText().contains(QString::fromLatin1(c.reason))) << c.name << messages.lastText().toStdString();
        EXPECT_EQ(state.racebase, racebase) << c.name;
        EXPECT_EQ(state.slotCount(), 8) << c.name;
        // The refused file itself must keep its bytes, even when it is empty or cut short.
        EXPECT_EQ(readBytes(path), c.bytes) << c.name;
    }
    // A missing file is refused and not created.
    messages.clear();
    const QString missing = dir.filePath(QStringLiteral("MISSING R_1.tvx"));
    EXPECT_FALSE(RaceLoader(state).loadSavedRace(missing));
    EXPECT_FALSE(QFile::exists(missing));
    // Both spellings of the extension are checked, since on a case-sensitive file system they
    // would be two different files.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("MISSING R_1.TVX"))));
    EXPECT_EQ(state.racebase, racebase);
}

TEST_F(RaceLoaderTest, LoadingTwiceLeavesTheFilesAsTheyWere)
{
    const QString file = write(eightRunners());
    const QByteArray before = readBytes(file);
    const QByteArray details = readBytes(dir.filePath(QStringLiteral("TOWN 05_04_02 R_3.TRK")));
    const auto first = RaceLoader(state).loadSavedRace(file);
    const auto second = RaceLoader(state).loadSavedRace(file);
    ASSERT_TRUE(first && second);
    // The draws in the captions are worked out afresh from the file. If the shift for the
    // scratched runner were saved, the second load would move runner 8 from 7 to 6.
    for (std::size_t i = 0; i < first->lanes.size(); ++i)
        EXPECT_EQ(first->lanes[i].caption, second->lanes[i].caption);
    EXPECT_EQ(readBytes(file), before);
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("TOWN 05_04_02 R_3.TRK"))), details);
}

TEST_F(RaceLoaderTest, NewRaceWritesOnePlaceholderPerAcceptor)
{
    RaceHeader h;
    h.Venue = QStringLiteral("BELMONT");
    h.RaceDate = QStringLiteral("04_05_02");
    h.RaceNumber = 1;
    h.RaceLength = 1200;
    // A prize with a fraction shows that the amount reaches the screen as "12500.5" and is not
    // rounded to a whole number.
    h.Prize = Currency::fromDouble(12500.5);
    const QString details = dir.filePath(QStringLiteral("Belmont 04_05_02 R_1.trk"));
    fixtures::writeBytes(details, h.encode());
    // A new race is chosen by its details file, the only file it has so far; the race file's name
    // is then made from the same base, keeping the spelling "Belmont".
    state.chooseRaceFile(details);
    // This flag makes loadCurrentRace build the field from acceptorcount. It is cleared on
    // success, so a later load would read the file just written.
    state.newrace = true;
    state.acceptorcount = 5;
    state.metric = true;
    const auto shown = RaceLoader(state).loadCurrentRace();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(state.newrace);
    EXPECT_EQ(state.horsecount, 5.0);
    const QByteArray bytes = readBytes(dir.filePath(QStringLiteral("Belmont 04_05_02 R_1.TVX")));
    ASSERT_EQ(bytes.size(), 5 * 383);
    for (int i = 1; i <= 5; ++i) {
        // Every field blank or zero but the name, the status, the file mode, the TAB and NoForm.
        QByteArray expected(383, '\0');
        const QByteArray name = QStringLiteral("Horse number %1").arg(i).toLatin1().leftJustified(30, ' ');
        expected.replace(0, 30, name);
        // Text fields are padded with spaces and number fields stay zero, so each pair gives the
        // offset and width of one text field. Leaving one out would expect zero bytes where the
        // record holds blanks.
        for (const auto& [offset, width] : std::vector<std::pair<int, int>>{
                 {30, 15}, {61, 20}, {81, 20}, {117, 15}, {132, 15}, {183, 15}, {198, 20}, {218, 20}, {240, 15},
                 {259, 8}, {285, 40}, {327, 20}, {359, 20}})
            expected.replace(offset, width, QByteArray(width, ' '));
        // The numbers set here are small enough for a single byte, so the byte after each one
        // stays zero.
        expected[179] = static_cast<char>(i);  // TabNumber
        expected[325] = 1;                      // NoForm
        expected[347] = 2;                      // FileMode: metric, entered by hand
        expected[357] = 3;                      // Status: not rated yet
        // Record i starts at (i - 1) * 383; the third one, for example, begins at byte 766.
        EXPECT_EQ(bytes.mid((i - 1) * 383, 383), expected) << i;
        // The brackets are empty because a placeholder has no draw yet.
        EXPECT_EQ(shown->lanes[static_cast<std::size_t>(i - 1)].caption, QStringLiteral("Horse number %1 .()").arg(i));
        EXPECT_EQ(shown->lanes[static_cast<std::size_t>(i - 1)].colour, 3);
        EXPECT_TRUE(shown->lanes[static_cast<std::size_t>(i - 1)].italic);
        EXPECT_EQ(state.entry(i).Status, 3);
        EXPECT_EQ(state.entry(i).RecordNumber, i);
    }
    EXPECT_TRUE(shown->newRace);
    EXPECT_TRUE(shown->hideScroll);
    EXPECT_FALSE(shown->commandsEnabled);
    EXPECT_FALSE(shown->venueLocked);
    EXPECT_EQ(shown->prize, QStringLiteral("12500.5"));
    EXPECT_EQ(shown->raceNumber, QStringLiteral("1"));
    // The header above sets no condition, and the screen then shows 1.
    EXPECT_EQ(shown->condition, 1);

    // Imperial units give file mode 3; an older, longer file of that name is cut to the new field.
    state.chooseRaceFile(details);
    // The first load cleared the flag, so it is set again for the second field.
    state.newrace = true;
    state.acceptorcount = 2;
    state.metric = false;
    ASSERT_TRUE(RaceLoader(state).loadCurrentRace());
    const QByteArray two = readBytes(dir.filePath(QStringLiteral("Belmont 04_05_02 R_1.TVX")));
    // The file held 5 * 383 = 1915 bytes. Had the new records only been written over its start,
    // three old placeholders would remain behind them.
    ASSERT_EQ(two.size(), 2 * 383);
    EXPECT_EQ(two[347], 3);
}

TEST_F(RaceLoaderTest, NewRaceOutsideOneToTwentyFourAcceptorsIsRefused)
{
    const QString details = dir.filePath(QStringLiteral("X 04_05_02 R_1.trk"));
    // The details file is a valid header, so the number of acceptors is the only thing to refuse.
    fixtures::writeBytes(details, RaceHeader{}.encode());
    // acceptorcount is a double, so a fraction below one is tried as well as 0, a negative number
    // and one more than the limit.
    for (double acceptors : {0.0, 0.4, 25.0, -1.0}) {
        RaceState s;
        s.chooseRaceFile(details);
        s.newrace = true;
        s.acceptorcount = acceptors;
        EXPECT_FALSE(RaceLoader(s).loadCurrentRace()) << acceptors;
        // The flag stays set after a refusal, unlike after a successful load, and no entries have
        // been made.
        EXPECT_TRUE(s.newrace);
        EXPECT_TRUE(s.entries.empty());
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("X 04_05_02 R_1.TVX"))));
}

TEST_F(RaceLoaderTest, APreparedRaceReadsItsTimeGraphDataByTab)
{
    auto race = eightRunners().withTimeGraph();
    // The file's rows stand in reverse TAB order: each runner still gets its own row.
    TimeGraphTables reversed = *race.timeGraph;
    // Rows and summary are reversed together. The source is race.timeGraph and the target a
    // separate copy, because reversing in place this way would overwrite rows still to be read.
    for (int r = 1; r <= reversed.rowCount; ++r) {
        reversed.rows[static_cast<std::size_t>(r - 1)] = race.timeGraph->rows[static_cast<std::size_t>(reversed.rowCount - r)];
        reversed.summary[static_cast<std::size_t>(r - 1)] = race.timeGraph->summary[static_cast<std::size_t>(reversed.rowCount - r)];
    }
    race.timeGraph = reversed;
    const auto shown = RaceLoader(state).loadSavedRace(write(race));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->runGraphAvailable);
    // The expected times come from tables built anew in normal order, so they do not depend on the
    // reversed file.
    const TimeGraphTables expected = fixtures::timeGraphTables(race.horses);
    for (int t : {1, 2, 6, 8}) {
        // Rows count from 1, which leaves 0 free to mean that no row has this TAB number.
        int row = 0;
        for (int r = 1; r <= expected.rowCount; ++r)
            if (expected.row(r, 1).toInt() == t)
                row = r;
        ASSERT_GT(row, 0) << t;
        // Column 6 of a row is the text that ends up in RunTime5.
        EXPECT_EQ(state.entry(t).RunTime5, Currency::fromDouble(expected.row(row, 6).toDouble())) << t;
    }
    // Eight runners less one without a row makes seven, so the scratched runner is still counted.
    EXPECT_EQ(state.timedrunners, 7); // the first starter has no row

    // Without the file the race has no run graph, and no file is made; the run graph's field average
    // of the race loaded before does not carry over.
    const QString file = write(eightRunners(), QStringLiteral("NOGRAPH R_1"));
    // The same state is used again on purpose: the counts from the race with a graph are still in
    // it when this load begins.
    const auto plain = RaceLoader(state).loadSavedRace(file);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->runGraphAvailable);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("NOGRAPH R_1.twz"))));
    EXPECT_EQ(state.timedrunners, 0);
    EXPECT_EQ(state.rungraphaverage, 0);
}

TEST_F(RaceLoaderTest, EveryLoadStartsFromEmptyTimeGraphTables)
{
    // A prepared race with its time-graph data first, then races without any: none of them keeps the
    // first race's rows (the analysis screen would mark its runners T1, T2 from them).
    const QString withGraph = write(eightRunners().withTimeGraph(), QStringLiteral("GRAPH R_1"));
    const QString noGraph = write(eightRunners(), QStringLiteral("NOGRAPH R_1"));
    // The same runners marked as entered by hand, so that the file mode is the only difference
    // from the prepared race without a graph.
    auto hand = eightRunners();
    for (HorseRecord& h : hand.horses)
        h.FileMode = RaceFileMode::HandMetric;
    const QString handFile = write(hand, QStringLiteral("HAND R_1"));
    const QString details = dir.filePath(QStringLiteral("NEW 04_05_02 R_1.trk"));
    fixtures::writeBytes(details, RaceHeader{}.encode());

    // The cells are read as well as the row count, because a count of 0 alone could hide old texts
    // still standing in the tables.
    auto expectEmpty = [&](const char* what) {
        EXPECT_EQ(state.timegraph.rowCount, 0) << what;
        EXPECT_TRUE(state.timegraph.row(1, 1).isEmpty()) << what;
        EXPECT_TRUE(state.timegraph.sum(1, 1).isEmpty()) << what;
        EXPECT_EQ(state.timedrunners, 0) << what;
        EXPECT_EQ(state.rungraphaverage, 0.0) << what;
    };
    // The loads are kept as void functions because a failing ASSERT returns from the function it
    // stands in, which must therefore return nothing.
    const std::function<void()> loads[] = {
        [&] { ASSERT_TRUE(RaceLoader(state).loadSavedRace(noGraph)); },
        [&] { ASSERT_TRUE(RaceLoader(state).loadSavedRace(handFile)); },
        [&] {
            state.chooseRaceFile(details);
            // Set inside the function, right before its own load, because the loop first loads a
            // saved race into the same state.
            state.newrace = true;
            state.acceptorcount = 4;
            ASSERT_TRUE(RaceLoader(state).loadCurrentRace());
        },
    };
    const char* names[] = {"prepared race without its file", "race entered by hand", "new race"};
    for (std::size_t i = 0; i < std::size(loads); ++i) {
        // The tables are filled again before every case. Otherwise the first load would empty them
        // and the later cases would prove nothing.
        ASSERT_TRUE(RaceLoader(state).loadSavedRace(withGraph));
        ASSERT_GT(state.timegraph.rowCount, 0);
        loads[i]();
        expectEmpty(names[i]);
    }
}
