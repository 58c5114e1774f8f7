// The race screen's side of editing runners: the runner menu's first item and "&Rate all", with a
// stand-in editor and rating engine in the hooks, so the screen's own steps (details check, race line,
// caption of the editor's leave button, status, label, status write, scoring, reload) are seen alone.
#include "fixtures/RaceFixture.h"
#include "fixtures/ScreenDriving.h"
#include "platform/Messages.h"
#include "platform/ui/ScreenLayout.h"
#include "race/RaceCodes.h"
#include "race/RaceFiles.h"
#include "race/screens/RaceScreen.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// One showing of the editor as the race screen asked for it.
struct EditorCall {
    int slot = 0;
    QString raceLine;
    QString backCaption;
    int curentry = 0;
    int horserecno = 0;
    bool rateallrun = false;
    bool savedBefore = true; // horsesaved as the editor found it
};

// One call of the rating engine's addtorated: what it would read.
struct ScoreCall {
    int curentry = 0;
    int fieldStatus = -1;
    int fileStatus = -1;
};

class RaceScreenEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.appfolder = dir.path() + u'/';
        hooks.editHorseForm = [this](int slot, const QString& raceLine, const QString& backCaption) {
            calls.push_back({slot, raceLine, backCaption, state.curentry, state.horserecno, state.rateallrun,
                             state.horsesaved});
            if (editor)
                editor(slot);
        };
        hooks.addToRated = [this] {
            const int slot = state.curentry;
            const auto records = readHorseFile(horseFilePath(state));
            scores.push_back({slot, state.entry(slot).Status,
                              records ? records->at(static_cast<std::size_t>(state.entry(slot).RecordNumber - 1)).Status : -1});
            EntryRecord e = state.entry(slot);
            state.rated.push_back(e);
        };
    }

    // A prepared race of eight runners, statuses 0, 3, 9, 12, 13, 0, 0, 0, runner 4 (drawn 4) scratched.
    void openPrepared()
    {
        auto race = fixtures::preparedRace(QStringLiteral("Town"), QStringLiteral("05_04_02"), 2, 8);
        const std::int16_t statuses[] = {0, 3, 9, 12, 13, 0, 0, 0};
        for (std::size_t i = 0; i < 8; ++i)
            race.horses[i].Status = statuses[i];
        race.horses[3].SavedStatus = 3;
        file = race.write(dir.path(), QStringLiteral("TOWN 05_04_02 R_2"));
        state.chooseRaceFile(file);
        state.newrace = false;
        show();
    }

    // A race just created on the start screen: its placeholders are built as the screen loads.
    void openNew(int acceptors)
    {
        RaceHeader h;
        h.Venue = QStringLiteral("BELMONT");
        h.RaceDate = QStringLiteral("04_05_02");
        h.RaceNumber = 3;
        h.RaceLength = 1200;
        h.Prize = Currency::fromInt(20000);
        const QString details = dir.filePath(QStringLiteral("Belmont 04_05_02 R_3.trk"));
        fixtures::writeBytes(details, h.encode());
        state.chooseRaceFile(details);
        state.newrace = true;
        state.acceptorcount = acceptors;
        show();
        file = horseFilePath(state);
    }

    void show()
    {
        screen = std::make_unique<RaceScreen>(state, hooks);
        ASSERT_TRUE(screen->load());
        screen->show();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    // What the editor's Save leaves behind: the runner's record written with a new name and barrier,
    // its display name in the field, the flags, and the record buffer cleared but for its file mode.
    void saveForm(int slot, const QString& name, int barrier, bool noJockey)
    {
        auto records = readHorseFile(horseFilePath(state));
        ASSERT_TRUE(records);
        const int recordNumber = state.entry(slot).RecordNumber;
        HorseRecord h = records->at(static_cast<std::size_t>(recordNumber - 1));
        h.HorseName = name;
        h.Barrier = static_cast<std::int16_t>(barrier);
        h.NoForm = 0;
        ASSERT_TRUE(writeHorseRecord(horseFilePath(state), recordNumber, h));
        state.entry(slot).DisplayName = fitText(name + QStringLiteral(" .(%1)").arg(barrier), 30);
        state.entry(slot).DrawnBarrier = static_cast<std::int16_t>(barrier);
        state.thishorse = HorseRecord{};
        state.thishorse.FileMode = h.FileMode;
        state.horsesaved = true;
        state.nojockey = noJockey;
    }

    QLabel* lane(int index) const { return screen->findChild<QLabel*>(QStringLiteral("lanedraw_%1").arg(index)); }
    QAction* item(int index) const { return screen->findChild<QAction*>(QStringLiteral("scratchfrom_%1").arg(index)); }
    QPushButton* button(const char* name) const { return screen->findChild<QPushButton*>(QString::fromLatin1(name)); }
    QColor laneColour(int index) const { return lane(index)->palette().color(QPalette::WindowText); }
    int fileStatus(int n) const { return readHorseFile(file)->at(static_cast<std::size_t>(n - 1)).Status; }
    void editFromMenu(int index)
    {
        QTest::mouseClick(lane(index), Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(item(0)->isEnabled());
        tarvex::testing::chooseMenuItem(item(0));
    }
    std::vector<int> editedSlots() const
    {
        std::vector<int> edited;
        for (const EditorCall& c : calls)
            edited.push_back(c.slot);
        return edited;
    }

    QTemporaryDir dir;
    QString file;
    ScriptedMessages messages;
    RaceState state;
    RaceScreenHooks hooks;
    std::unique_ptr<RaceScreen> screen;
    std::function<void(int slot)> editor; // what the user does in the editor; nothing = leaves it
    std::vector<EditorCall> calls;
    std::vector<ScoreCall> scores;
};

} // namespace

TEST_F(RaceScreenEditTest, EditingARunnerFromItsMenu)
{
    const struct {
        const char* what;
        bool saves;
        bool noJockey;
        int status;     // the runner's status afterwards
        QColor colour;  // its label's colour
    } cases[] = {
        {"saved with a jockey", true, false, EntryStatus::Rated, QColor(0, 0, 0)},
        {"saved without a jockey", true, true, EntryStatus::JockeyNotRated, QColor(0, 0, 255)},
        {"left by Back", false, false, EntryStatus::NotRated, QColor(0, 128, 128)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        scores.clear();
        messages.clear();
        openPrepared();
        const QByteArray before = fixtures::readBytes(file);
        editor = [&](int slot) {
            if (c.saves)
                saveForm(slot, QStringLiteral("NEW NAME"), 2, c.noJockey);
        };
        const QString laneBefore = lane(1)->text();
        state.horsesaved = true; // from some earlier edit
        editFromMenu(1);         // TAB 2, not rated yet

        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].slot, 2);
        EXPECT_EQ(calls[0].curentry, 2);
        EXPECT_EQ(calls[0].horserecno, 2);
        EXPECT_FALSE(calls[0].savedBefore);
        EXPECT_FALSE(calls[0].rateallrun);
        EXPECT_EQ(calls[0].backCaption, QStringLiteral("&Back"));
        EXPECT_EQ(calls[0].raceLine, QStringLiteral("TOWN race 2 over 1400 metres for $50000, track is rated as Good"));
        EXPECT_EQ(state.entry(2).Status, c.status);
        EXPECT_EQ(fileStatus(2), c.status);
        EXPECT_EQ(laneColour(1), c.colour);
        EXPECT_FALSE(state.nojockey);
        EXPECT_TRUE(messages.shown().empty()) << messages.lastText().toStdString();
        if (c.saves) {
            // Scored once, after the new status is on file; a prepared race is not read again, so the
            // rated list keeps the runner.
            ASSERT_EQ(scores.size(), 1u);
            EXPECT_EQ(scores[0].curentry, 2);
            EXPECT_EQ(scores[0].fieldStatus, c.status);
            EXPECT_EQ(scores[0].fileStatus, c.status);
            EXPECT_EQ(lane(1)->text(), QStringLiteral("NEW NAME .(2)"));
            EXPECT_EQ(state.rated.size(), 1u);
        } else {
            EXPECT_TRUE(scores.empty());
            EXPECT_EQ(lane(1)->text(), laneBefore);
            EXPECT_EQ(fixtures::readBytes(file), before);
            EXPECT_TRUE(state.rated.empty());
        }
    }
}

TEST_F(RaceScreenEditTest, TheEditItemPressedFromAScreenReaderAnswersBeforeTheEditorOpens)
{
    // The runner menu as assistive technology reads it: its items are its children, and pressing the
    // first answers at once; the editor opens once events run, and the menu is closed by then.
    openPrepared();
    QTest::mouseClick(lane(1), Qt::LeftButton, {}, QPoint(5, 5));
    auto* menu = screen->findChild<QMenu*>(QStringLiteral("horsedet"));
    ASSERT_TRUE(menu->isVisible());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(iface, nullptr);
    QAccessibleInterface* edit = iface->child(0);
    ASSERT_TRUE(edit && edit->actionInterface());
    EXPECT_EQ(edit->text(QAccessible::Name), stripAccessKey(item(0)->text()));
    edit->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    edit->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); // pressed again at once
    EXPECT_TRUE(calls.empty());
    tarvex::testing::runQueuedClicks();
    tarvex::testing::runQueuedClicks();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].slot, 2);
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(RaceScreenEditTest, ASavedFormLeavesEveryLabelWithItsBarrierAfterScratchings)
{
    // Runner 4, drawn 4, is scratched: the runners drawn outside it show one barrier less, before and
    // after a save, whether the saved barrier stays or changes.
    const struct {
        const char* what;
        int barrier;        // the barrier saved for runner 6 (drawn 6)
        const char* label;  // its label afterwards
    } cases[] = {{"same barrier", 6, "SAVED .(5)"}, {"barrier moved inside the scratched runner", 3, "SAVED .(3)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openPrepared();
        ASSERT_EQ(lane(5)->text().right(4), QStringLiteral(".(5)"));
        editor = [&](int slot) { saveForm(slot, QStringLiteral("SAVED"), c.barrier, false); };
        editFromMenu(5);
        EXPECT_EQ(lane(5)->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(lane(7)->text().right(4), QStringLiteral(".(7)"));
        EXPECT_EQ(lane(1)->text().right(4), QStringLiteral(".(2)"));
        EXPECT_EQ(state.entry(6).BarrierNow, QString::fromLatin1(c.label).mid(8, 1).toInt());
        EXPECT_TRUE(messages.shown().empty()) << messages.lastText().toStdString();
    }
}

TEST_F(RaceScreenEditTest, TheMenuEditsOnlyWithTheEditorWiredIn)
{
    hooks.editHorseForm = nullptr;
    openPrepared();
    EXPECT_FALSE(button("Command6")->isEnabled());
    QTest::mouseClick(lane(0), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(item(0)->isEnabled());
    screen->findChild<QMenu*>(QStringLiteral("horsedet"))->hide();

    hooks.editHorseForm = [this](int slot, const QString&, const QString&) { calls.push_back({slot, {}, {}, 0, 0, false, false}); };
    screen->updateCommands();
    EXPECT_TRUE(button("Command6")->isEnabled());
    editFromMenu(0);
    EXPECT_EQ(editedSlots(), std::vector<int>{1});
}

TEST_F(RaceScreenEditTest, RateAllStepsThroughANewRace)
{
    const struct {
        const char* what;
        int stopAt; // the runner whose editor is left without saving; 0 = none
    } cases[] = {{"every runner saved", 0}, {"stopped at the second", 2}};
    const QString names[] = {QStringLiteral("ALPHA"), QStringLiteral("BRAVO"), QStringLiteral("CHARLIE")};
    const int barriers[] = {3, 1, 2};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir fresh;
        state = RaceState{};
        state.appfolder = fresh.path() + u'/';
        calls.clear();
        scores.clear();
        openNew(3);
        file = horseFilePath(state);
        const QByteArray before = fixtures::readBytes(file);
        EXPECT_FALSE(button("redocom_1")->isEnabled());
        ASSERT_TRUE(button("Command6")->isEnabled());

        editor = [&](int slot) {
            if (slot > 1) {
                // The race was read again from its files after the previous save.
                EXPECT_TRUE(button("redocom_1")->isEnabled());
                EXPECT_TRUE(state.rated.empty());
                EXPECT_EQ(lane(slot - 2)->text(),
                          names[slot - 2] + QStringLiteral(" .(%1)").arg(barriers[slot - 2]));
                EXPECT_EQ(state.entry(slot - 1).DrawnBarrier, barriers[slot - 2]);
            }
            if (slot != c.stopAt)
                saveForm(slot, names[slot - 1], barriers[slot - 1], slot == 2);
        };
        button("Command6")->click();

        const std::vector<int> expected = c.stopAt ? std::vector<int>{1, 2} : std::vector<int>{1, 2, 3};
        EXPECT_EQ(editedSlots(), expected);
        for (const EditorCall& call : calls) {
            EXPECT_EQ(call.backCaption, QStringLiteral("&Stop rating"));
            EXPECT_TRUE(call.rateallrun);
            EXPECT_EQ(call.curentry, call.slot);
            EXPECT_EQ(call.raceLine, QStringLiteral("BELMONT race 3 over 1200 metres for $20000, track is rated as Good"));
        }
        EXPECT_FALSE(state.rateallrun);
        EXPECT_FALSE(state.newrace);
        EXPECT_EQ(scores.size(), c.stopAt ? 1u : 3u);
        EXPECT_EQ(fileStatus(1), EntryStatus::Rated);
        EXPECT_EQ(laneColour(0), QColor(0, 0, 0));
        if (c.stopAt) {
            // The first runner saved; the rest exactly as they were.
            const QByteArray after = fixtures::readBytes(file);
            EXPECT_EQ(after.mid(HorseRecord::Length), before.mid(HorseRecord::Length));
            EXPECT_EQ(state.entry(2).Status, EntryStatus::NotRated);
            EXPECT_EQ(laneColour(1), QColor(0, 128, 128));
            // Read again from the file: the placeholder's barrier 0 shows.
            EXPECT_EQ(lane(2)->text(), QStringLiteral("Horse number 3 .(0)"));
        } else {
            EXPECT_EQ(fileStatus(2), EntryStatus::JockeyNotRated);
            EXPECT_EQ(fileStatus(3), EntryStatus::Rated);
            EXPECT_EQ(laneColour(1), QColor(0, 0, 255));
            EXPECT_EQ(lane(2)->text(), QStringLiteral("CHARLIE .(2)"));
        }
        EXPECT_TRUE(messages.shown().empty()) << messages.lastText().toStdString();
        screen.reset();
    }
}

TEST_F(RaceScreenEditTest, RateAllPassesOverScratchedRunnersAndFirstStartersAndStaysInTheField)
{
    openPrepared();
    state.horsecount = 12; // more than the field holds: slots beyond it are never touched
    editor = [&](int slot) { saveForm(slot, QStringLiteral("RUNNER %1").arg(slot), slot, false); };
    button("Command6")->click();
    EXPECT_EQ(editedSlots(), (std::vector<int>{1, 2, 3, 6, 7, 8}));
    EXPECT_EQ(fileStatus(4), EntryStatus::Scratched);
    EXPECT_EQ(fileStatus(5), EntryStatus::FirstStart);
    EXPECT_EQ(fileStatus(3), EntryStatus::Rated);
    EXPECT_EQ(state.rated.size(), 6u);
    EXPECT_FALSE(state.rateallrun);
}

TEST_F(RaceScreenEditTest, RateAllStopsAtARefusedDetailsCheck)
{
    openPrepared();
    QComboBox* venue = screen->findChild<QComboBox*>(QStringLiteral("racecombo_0"));
    venue->setEditText(QString());
    button("Command6")->click();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Need to know Race Venue?")});
    EXPECT_FALSE(state.rateallrun);

    // Refused in the middle of the run: the runner before stays saved, the stepping ends there.
    venue->setEditText(QStringLiteral("TOWN"));
    messages.clear();
    editor = [&](int slot) {
        saveForm(slot, QStringLiteral("RUNNER %1").arg(slot), slot, false);
        venue->setEditText(QString());
    };
    button("Command6")->click();
    EXPECT_EQ(editedSlots(), std::vector<int>{1});
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Need to know Race Venue?")});
    EXPECT_EQ(fileStatus(2), EntryStatus::NotRated);
    EXPECT_FALSE(state.rateallrun);
}

TEST_F(RaceScreenEditTest, AStatusThatCannotBeWrittenLeavesTheRunnerUnrated)
{
    openPrepared();
    // The form is saved, then the horse form file cannot be written any more.
    editor = [&](int slot) {
        saveForm(slot, QStringLiteral("RUNNER %1").arg(slot), slot, true);
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(QDir().mkdir(file));
    };
    button("Command6")->click();
    EXPECT_EQ(editedSlots(), std::vector<int>{1}); // the run ends there
    ASSERT_FALSE(messages.shown().empty());
    for (const MessageRequest& m : messages.shown())
        EXPECT_TRUE(m.text.contains(QStringLiteral("R_2.TVX"))) << m.text.toStdString();
    EXPECT_EQ(state.entry(1).Status, EntryStatus::Rated); // not 9: the old status stays
    EXPECT_EQ(laneColour(0), QColor(0, 0, 0));
    EXPECT_TRUE(scores.empty());
    EXPECT_TRUE(state.rated.empty());
    EXPECT_FALSE(state.rateallrun);
    QDir().rmdir(file);
}
