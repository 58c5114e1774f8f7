/*
 * Drives scratching, undoing and leaving out against a saved race, then checks the wording of the
 * runner menu. Results are looked up both in the RaceState in memory and in the race file, which
 * record() reads again from disk. SetUp must load the race before a RunnerActions is built on its
 * state. Slots follow TAB numbers while records keep the file's order, so slots 1 and 2 stand for
 * records 2 and 1. The menu test needs neither file nor state.
 */
#include "fixtures/RaceFixture.h"
#include "platform/Messages.h"
#include "race/LaneStatus.h"
#include "race/RaceCodes.h"
#include "race/RaceFiles.h"
#include "race/RaceLoader.h"
#include "race/RunnerActions.h"
#include "race/RunnerMenu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

class RunnerActionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Six runners; records 1 and 2 hold TABs 2 and 1, so record and slot differ for them.
        auto race = fixtures::preparedRace(QStringLiteral("Town"), QStringLiteral("05_04_02"), 3, 6);
        race.horses[0].TabNumber = 2;
        race.horses[0].Barrier = 2;
        race.horses[1].TabNumber = 1;
        race.horses[1].Barrier = 1;
        race.horses[1].Status = EntryStatus::JockeyNotRated;
        race.horses[4].Status = EntryStatus::FirstStart;
        file = race.write(dir.path(), QStringLiteral("TOWN 05_04_02 R_3"));
        // A failed load is a fatal failure in SetUp, and GoogleTest then skips the test body, so
        // no test acts on an empty state.
        ASSERT_TRUE(RaceLoader(state).loadSavedRace(file));
    }

    // Reads the file anew on each call, so it sees what an action really wrote. The number n
    // counts from 1, and the file must be readable.
    HorseRecord record(int n) const
    {
        const auto records = readHorseFile(file);
        return records->at(static_cast<std::size_t>(n - 1));
    }

    QTemporaryDir dir;
    ScriptedMessages messages;
    RaceState state;
    QString file;
};

} // namespace

TEST_F(RunnerActionsTest, ScratchingReachesTheRunnersOwnRecordAndUndoRestoresIt)
{
    RunnerActions actions(state);
    // Slot 1 is record 2 (status 9, drawn 1).
    const auto captions = actions.scratch(1);
    ASSERT_TRUE(captions);
    EXPECT_EQ(state.entry(1).Status, EntryStatus::Scratched);
    EXPECT_EQ(state.entry(1).StatusBeforeScratch, EntryStatus::JockeyNotRated);
    EXPECT_EQ(record(2).Status, EntryStatus::Scratched);
    EXPECT_EQ(record(2).SavedStatus, EntryStatus::JockeyNotRated);
    EXPECT_EQ(record(1).Status, EntryStatus::Rated); // the record with the slot's number is untouched
    // Everyone drawn outside barrier 1 moves in by one; the scratched label keeps its caption.
    ASSERT_EQ(captions->size(), 6u);
    // The scratched slot gets an empty entry, meaning no new caption. Slot 2 holds record 1, drawn
    // 2, hence the name RUNNER 1 with barrier 2 - 1 = 1.
    EXPECT_FALSE((*captions)[0]);
    EXPECT_EQ((*captions)[1], QStringLiteral("RUNNER 1 .(1)"));
    EXPECT_EQ((*captions)[5], QStringLiteral("RUNNER 6 .(5)"));
    EXPECT_EQ(state.entry(6).BarrierNow, 5);

    // A second scratching counts from the drawn barriers, not from the lowered ones.
    ASSERT_TRUE(actions.scratch(3));
    // From the drawn barrier this is 6 - 2 = 4; taking two from the lowered 5 would give 3. Slot 2
    // has just barrier 1 scratched inside it and stays at 1.
    EXPECT_EQ(state.entry(6).BarrierNow, 4);
    EXPECT_EQ(state.entry(2).BarrierNow, 1);

    // Undoing gives back the exact status and barriers.
    ASSERT_TRUE(actions.undoScratching(1));
    ASSERT_TRUE(actions.undoScratching(3));
    EXPECT_EQ(state.entry(1).Status, EntryStatus::JockeyNotRated);
    EXPECT_EQ(state.entry(3).Status, EntryStatus::Rated);
    for (int t = 1; t <= 6; ++t)
        EXPECT_EQ(state.entry(t).BarrierNow, state.entry(t).DrawnBarrier) << t;
    EXPECT_EQ(record(2).Status, EntryStatus::JockeyNotRated);

    // A first starter is scratched and comes back as a first starter.
    ASSERT_TRUE(actions.scratch(5));
    ASSERT_TRUE(actions.undoScratching(5));
    EXPECT_EQ(state.entry(5).Status, EntryStatus::FirstStart);
    EXPECT_EQ(record(5).Status, EntryStatus::FirstStart);
}

TEST_F(RunnerActionsTest, LeavingOutWritesNotRatedYet)
{
    RunnerActions actions(state);
    ASSERT_TRUE(actions.leaveOut(2)); // slot 2 is record 1
    EXPECT_EQ(state.entry(2).Status, EntryStatus::NotRated);
    EXPECT_EQ(record(1).Status, EntryStatus::NotRated);
    // Slots run from 1 to 6 in this race, and a number on either side is refused.
    EXPECT_FALSE(actions.leaveOut(7));
    EXPECT_FALSE(actions.scratch(0));
}

TEST_F(RunnerActionsTest, AFileThatCannotBeWrittenLeavesTheFieldAsItWas)
{
    const std::vector<EntryRecord> before = state.entries;
    ASSERT_TRUE(QFile::remove(file));
    // A folder under the file's name makes opening it for writing fail, even for an account that
    // ignores file permissions.
    ASSERT_TRUE(QDir().mkdir(file));
    RunnerActions actions(state);
    EXPECT_FALSE(actions.scratch(2));
    EXPECT_FALSE(actions.leaveOut(2));
    // One message for each of the two refused actions.
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_TRUE(messages.lastText().contains(file));
    for (int t = 1; t <= 6; ++t) {
        EXPECT_EQ(state.entry(t).Status, before[static_cast<std::size_t>(t - 1)].Status);
        EXPECT_EQ(state.entry(t).BarrierNow, before[static_cast<std::size_t>(t - 1)].BarrierNow);
    }
}

TEST(RunnerMenu, CaptionsAndEnablingByStatus)
{
    const auto design = RunnerMenu::designCaptions();
    struct Case {
        int status;
        std::array<bool, 4> enabled;
        const char* first;
        const char* second;
    };
    // Statuses 12 (scratched) and 13 (first starter) leave just the second entry enabled, but 12
    // turns it into an undo. Statuses 0, 3 and 9 lead with rating; 12, 13 and 5 lead with editing.
    const Case cases[] = {
        {0, {true, true, true, true}, "&Rate this horse's (BOLD .(7)) Previous Form.", "&Scratch (BOLD .(7)) from race."},
        {3, {true, true, true, true}, "&Rate this horse's (BOLD .(7)) Previous Form.", "&Scratch (BOLD .(7)) from race."},
        {9, {true, true, true, true}, "&Rate this horse's (BOLD .(7)) Previous Form.", "&Scratch (BOLD .(7)) from race."},
        {12, {false, true, false, false}, "&Edit/Update horse form and details", "&Undo scratching (BOLD .(7))."},
        {13, {false, true, false, false}, "&Edit/Update horse form and details", "&Scratch (BOLD .(7)) from race."},
        {5, {true, true, true, true}, "&Edit/Update horse form and details", "&Scratch (BOLD .(7)) from race."},
    };
    for (const Case& c : cases) {
        // The label goes in with blanks around it, and the captions must show it trimmed.
        const RunnerMenu m = RunnerMenu::forRunner(c.status, QStringLiteral(" BOLD .(7) "), design);
        EXPECT_EQ(m.enabled, c.enabled) << c.status;
        EXPECT_EQ(m.captions[0], QString::fromLatin1(c.first)) << c.status;
        EXPECT_EQ(m.captions[1], QString::fromLatin1(c.second)) << c.status;
        EXPECT_EQ(m.captions[2], QStringLiteral("&Show this horse's (BOLD .(7)) time curve, averages and rating."));
        EXPECT_EQ(m.captions[3], QStringLiteral("&Take (BOLD .(7)) out of calculations."));
        EXPECT_EQ(m.undoesScratching, c.status == 12);
    }
    // The outer blanks do not count: BOLD .(7) has 9 characters at 120 twips each, 1080 together.
    EXPECT_EQ(RunnerMenu::offsetTwips(QStringLiteral(" BOLD .(7) ")), 9 * 120);
}
