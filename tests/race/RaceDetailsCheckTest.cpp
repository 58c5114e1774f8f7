/*
 * Runs checkRaceDetails on the texts of the race details screen and looks at what it asks, stores
 * and writes. Hooks record the beeps, the field that gets the focus and the emptying of the length
 * box, while ScriptedMessages supplies the answers to questions. A failing item ends the check
 * with a warning and its field number in badfield; passing details go into the race state and then
 * into the .TRK and .TME files. A details set can pass and still leave raceok false when one of
 * those files cannot be written.
 */
#include "fixtures/RaceFixture.h"
#include "platform/Messages.h"
#include "platform/RaceDates.h"
#include "race/RaceDetailsCheck.h"
#include "race/RaceFiles.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// A set of details that passes without any question, so a test can spoil one item and know that
// item is the cause. The spaces and small letters in the venue and the spaces around the start
// time are there to be tidied by the check.
RaceDetailsInput goodInput()
{
    RaceDetailsInput in;
    in.venue = QStringLiteral("  northfield ");
    in.raceNumber = QStringLiteral("3");
    in.length = QStringLiteral("1200 m");
    in.prize = QStringLiteral("50000");
    in.conditionText = QStringLiteral("Heavy");
    in.conditionIndex = 4;
    in.date = QStringLiteral("01_05_02");
    in.startTime = QStringLiteral(" 1.23 ");
    return in;
}

class RaceDetailsCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The .TRK and .TME files take their base name from this path, so the tests look for them
        // in the temporary folder under the same name.
        state.chooseRaceFile(dir.filePath(QStringLiteral("NORTHFIELD 01_05_02 R_3.tvx")));
        state.metric = true;
    }

    // Runs the check and returns the field that got the focus (-1 for none).
    int run(const RaceDetailsInput& in)
    {
        // The recorded values start afresh for each run, but state does not: what an earlier run
        // stored in it is still there for the next one within the same test.
        focused = -1;
        beeps = 0;
        lengthCleared = false;
        RaceDetailsCheckHooks hooks;
        hooks.beep = [this] { ++beeps; };
        hooks.focus = [this](int f) { focused = f; };
        hooks.clearLength = [this] { lengthCleared = true; };
        checkRaceDetails(state, in, hooks);
        return focused;
    }

    QTemporaryDir dir;
    ScriptedMessages messages;
    RaceState state;
    int focused = -1;
    int beeps = 0;
    bool lengthCleared = false;
};

} // namespace

TEST_F(RaceDetailsCheckTest, EachFailingItemInItsOrder)
{
    struct Case {
        const char* name;
        std::function<void(RaceDetailsInput&)> change;
        int field;
        const char* text;
    };
    // A number that is too large is treated like a missing one and gets the same text as an empty
    // box. The date passes through three stages, each with its own text: empty, wrong shape, and
    // no such day. "01_5_02" fails on shape because its second separator is one place early, while
    // "ab_cd_ef" has the right shape and fails only as a date.
    const Case cases[] = {
        // A missing venue is named first even when everything else is missing too.
        {"everythingEmpty", [](RaceDetailsInput& in) { in = RaceDetailsInput{}; }, 1, "Race Venue?"},
        {"venue", [](RaceDetailsInput& in) { in.venue = QStringLiteral("   "); }, 1, "Race Venue?"},
        {"raceNumber", [](RaceDetailsInput& in) { in.raceNumber.clear(); }, 2, "Race Number"},
        {"raceNumberTooLarge", [](RaceDetailsInput& in) { in.raceNumber = QStringLiteral("99999"); }, 2, "Race Number"},
        {"lengthTooLarge", [](RaceDetailsInput& in) { in.length = QStringLiteral("40000"); }, 3, "Length this race ?"},
        {"prize", [](RaceDetailsInput& in) { in.prize = QStringLiteral(" "); }, 13, "Track prize money ?"},
        {"prizeTooLarge", [](RaceDetailsInput& in) { in.prize = QStringLiteral("1") + QString(20, u'0'); }, 13,
         "Track prize money ?"},
        {"condition", [](RaceDetailsInput& in) { in.conditionText.clear(); in.conditionIndex = -1; }, 11,
         "Track condition ?"},
        {"date", [](RaceDetailsInput& in) { in.date.clear(); }, 4, "date of event"},
        {"dateShape", [](RaceDetailsInput& in) { in.date = QStringLiteral("1_05_02"); }, 4,
         "date of last race as month-day-year."},
        {"dateSecondSeparator", [](RaceDetailsInput& in) { in.date = QStringLiteral("01_5_02"); }, 4,
         "date of last race as month-day-year."},
        {"dateValue", [](RaceDetailsInput& in) { in.date = QStringLiteral("02_30_02"); }, 4, " right date"},
        {"dateMonth", [](RaceDetailsInput& in) { in.date = QStringLiteral("13_01_02"); }, 4, " right date"},
        {"dateLetters", [](RaceDetailsInput& in) { in.date = QStringLiteral("ab_cd_ef"); }, 4, " right date"},
    };
    for (const Case& c : cases) {
        ScriptedMessages local; // a fresh script for each case
        RaceDetailsInput in = goodInput();
        c.change(in);
        // Answer "No" to a question about the length, so only the item itself fails.
        local.answer(MsgAnswer::No);
        EXPECT_EQ(run(in), c.field) << c.name;
        EXPECT_FALSE(state.raceok) << c.name;
        EXPECT_EQ(state.badfield, c.field) << c.name;
        ASSERT_FALSE(local.shown().empty()) << c.name;
        // The warning is the last message, not always the first: a length of 40000 raises the
        // length question before it is refused.
        const MessageRequest& warning = local.shown().back();
        EXPECT_EQ(warning.text, QStringLiteral("Need to know ") + QString::fromLatin1(c.text)) << c.name;
        EXPECT_EQ(warning.title, QStringLiteral("Tarvex* for Horses")) << c.name;
        EXPECT_EQ(warning.icon, MsgIcon::Warning) << c.name;
        // A lower bound, since the length question adds a beep of its own to those of the warning.
        EXPECT_GE(beeps, 2) << c.name;
        // Nothing is written when an item fails.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("NORTHFIELD 01_05_02 R_3.TRK")))) << c.name;
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("NORTHFIELD 01_05_02 R_3.TME")))) << c.name;
    }
}

TEST_F(RaceDetailsCheckTest, PassingDetailsAreStoredAndWritten)
{
    EXPECT_EQ(run(goodInput()), -1);
    EXPECT_TRUE(state.raceok);
    EXPECT_EQ(state.badfield, -1);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(beeps, 0);
    // The venue is stored trimmed and in capitals.
    EXPECT_EQ(state.thisrace.Venue, QStringLiteral("NORTHFIELD"));
    EXPECT_EQ(state.thisrace.RaceNumber, 3);
    EXPECT_EQ(state.thisrace.RaceLength, 1200);
    EXPECT_EQ(state.thishorse.RaceLength, 1200);
    EXPECT_EQ(state.thisrace.Prize, Currency::fromInt(50000));
    // The prize is kept twice, as Currency in the header and as a double in the state, and the two
    // must agree.
    EXPECT_EQ(state.raceprize, 50000.0);
    EXPECT_EQ(state.thisrace.Condition, 4);
    EXPECT_TRUE(state.condheavy);
    // One condition flag at most may be set, so the other four are checked along with condheavy.
    EXPECT_FALSE(state.condgood || state.condfast || state.conddead || state.condslow);
    EXPECT_EQ(state.racedate, QStringLiteral("01_05_02"));
    EXPECT_EQ(state.racedatelong, QStringLiteral("5-January-2002"));

    const auto written = readRaceHeader(dir.filePath(QStringLiteral("NORTHFIELD 01_05_02 R_3.TRK")));
    ASSERT_TRUE(written);
    // Comparing encoded bytes covers every field of the header at once, so the file holds exactly
    // what the state holds.
    EXPECT_EQ(written->encode(), state.thisrace.encode());
    EXPECT_EQ(fixtures::readBytes(dir.filePath(QStringLiteral("NORTHFIELD 01_05_02 R_3.TME"))), QByteArray("1.23\r\n"));

    // A venue longer than its field is cut to 20 characters.
    RaceDetailsInput in = goodInput();
    in.venue = QStringLiteral("a very long venue name here");
    run(in);
    EXPECT_EQ(state.thisrace.Venue, QStringLiteral("A VERY LONG VENUE NA"));
}

TEST_F(RaceDetailsCheckTest, TwoDigitYearsFollowTheProgramsWindow)
{
    // Year digits 00 to 90 mean 2000 to 2090 and 91 to 99 mean 1991 to 1999; the rows for 90 and
    // 91 stand on either side of the change. The month comes first, so "07_04_90" is 4 July, and
    // 29 February is accepted in a leap year.
    const std::pair<const char*, const char*> dates[] = {
        {"12_25_99", "25-December-1999"}, {"01_01_00", "1-January-2000"}, {"07_04_90", "4-July-2090"},
        {"01_01_91", "1-January-1991"},   {"02_29_24", "29-February-2024"}, {"06_15_09", "15-June-2009"}};
    for (const auto& [date, longForm] : dates) {
        RaceDetailsInput in = goodInput();
        in.date = QString::fromLatin1(date);
        EXPECT_EQ(run(in), -1) << date;
        EXPECT_TRUE(state.raceok) << date;
        EXPECT_EQ(state.racedatelong, QString::fromLatin1(longForm));
    }
    RaceDetailsInput in = goodInput();
    // Today's date in the program's own format must pass. Its long form changes daily, so only the
    // outcome is checked.
    in.date = formatRaceDate(QDate::currentDate());
    run(in);
    EXPECT_TRUE(state.raceok);
}

TEST_F(RaceDetailsCheckTest, AnOddLengthIsQuestioned)
{
    struct Case {
        bool metric;
        const char* length;
        bool asked;
    };
    // The limits belong to the accepted range: 500 to 5000 in metres and 770 to 6600 in yards,
    // with one value just outside each end. "1200m" shows that a unit letter without a space is
    // read as part of the length.
    const Case cases[] = {{true, "500", false},  {true, "5000", false}, {true, "499", true},   {true, "5001", true},
                          {false, "770", false}, {false, "6600", false}, {false, "769", true}, {false, "6601", true},
                          {true, "1200m", false}};
    for (const Case& c : cases) {
        messages.clear();
        state.metric = c.metric;
        RaceDetailsInput in = goodInput();
        in.length = QString::fromLatin1(c.length);
        if (c.asked)
            messages.answer(MsgAnswer::No);
        run(in);
        const bool asked = !messages.shown().empty() &&
                           messages.shown().front().text.endsWith(QStringLiteral(" doesn't look right, Change it?"));
        EXPECT_EQ(asked, c.asked) << c.length;
        // "No" keeps the length: it is stored and saved.
        EXPECT_TRUE(state.raceok) << c.length;
        // The unit letter is taken off first because toInt gives 0 for "1200m".
        EXPECT_EQ(state.thisrace.RaceLength, static_cast<int>(QString::fromLatin1(c.length).remove(u'm').toInt()));
    }

    // "Yes" empties the length box, so the length is missing.
    messages.clear();
    state.metric = true;
    RaceDetailsInput in = goodInput();
    in.length = QStringLiteral(" 300 ");
    messages.answer(MsgAnswer::Yes);
    // After "Yes" the check goes on with an empty length in the same run, so the question is
    // followed by the warning and the focus lands on the length box.
    EXPECT_EQ(run(in), RaceDetailField::Length);
    EXPECT_TRUE(lengthCleared);
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("300 doesn't look right, Change it?"));
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Tarvex*  for Horses"));
    EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.shown()[0].defaultButton, MsgAnswer::No);
    EXPECT_EQ(messages.shown()[1].text, QStringLiteral("Need to know Length this race ?"));
    // The question and the warning together make three beeps.
    EXPECT_EQ(beeps, 3);

    // An empty length box meets the question first; either answer ends in the missing length. "No"
    // keeps its 0, which the details take before the length is found missing; "Yes" takes nothing.
    for (MsgAnswer a : {MsgAnswer::Yes, MsgAnswer::No}) {
        messages.clear();
        // A marker value: it shows whether the run wrote a length into the header before it
        // failed.
        state.thisrace.RaceLength = 1400;
        in.length.clear();
        messages.answer(a);
        EXPECT_EQ(run(in), RaceDetailField::Length);
        ASSERT_EQ(messages.shown().size(), 2u);
        EXPECT_EQ(messages.shown()[0].text, QStringLiteral(" doesn't look right, Change it?"));
        EXPECT_EQ(state.thisrace.RaceLength, a == MsgAnswer::No ? 0 : 1400);
    }
}

TEST_F(RaceDetailsCheckTest, AFileThatCannotBeWrittenIsNamed)
{
    // The details file's name is taken by a folder, so it cannot be written.
    QDir(dir.path()).mkdir(QStringLiteral("NORTHFIELD 01_05_02 R_3.TRK"));
    // No field gets the focus because nothing typed is wrong; the failure shows only in raceok and
    // in the message naming the file.
    EXPECT_EQ(run(goodInput()), -1);
    EXPECT_FALSE(state.raceok);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("NORTHFIELD 01_05_02 R_3.TRK")));
    EXPECT_FALSE(messages.lastText().contains(QStringLiteral("right date")));

    // Likewise the start time file.
    messages.clear();
    // The first folder has to go, or the details file would fail again and the start time file
    // would not be the one named.
    QDir(dir.path()).rmdir(QStringLiteral("NORTHFIELD 01_05_02 R_3.TRK"));
    QDir(dir.path()).mkdir(QStringLiteral("NORTHFIELD 01_05_02 R_3.TME"));
    run(goodInput());
    EXPECT_FALSE(state.raceok);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("NORTHFIELD 01_05_02 R_3.TME")));
}
