/*
 * Takes typed race details through the two steps that turn them into a stored race. checkNewRace
 * judges the input and looks at the files already in the folder, and its result carries a message,
 * the box to focus and the path of the details file. createNewRace then works from that result: it
 * writes the file and fills the RaceState, so the check has to come first. Each test uses a
 * temporary folder of its own, so the files found afterwards are exactly those the test or the
 * creation put there.
 */
#include "app/NewRaceCheck.h"
#include "fixtures/RaceFixture.h"
#include "platform/Messages.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// An input that passes every check, so that a case changes just the field it is about and a
// refusal can be traced to that field. The folder has to be empty of this race's files, or the
// check answers that the file exists.
NewRaceInput validInput(const QString& folder)
{
    NewRaceInput in;
    in.track = QStringLiteral("Belmont");
    // Month, day, year: in the cases below 13_01_02 is refused for its month and 02_30_02 for its
    // day.
    in.date = QStringLiteral("04_05_02");
    in.raceNumber = QStringLiteral("3");
    in.length = QStringLiteral("1200");
    in.prize = QStringLiteral("50000");
    in.acceptors = QStringLiteral("12");
    in.metric = true;
    // The slash belongs to the folder: the expected paths are the folder, a slash and then the
    // file name.
    in.appfolder = folder + u'/';
    return in;
}

// Bare names without their path, so results compare with a file name alone; an empty list means
// nothing was created.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files);
}

const QString kMetres = QStringLiteral("Track length needs to be from 800m to 4000m");
// The answer when the length was typed as furlongs and yards with a dash. The two blanks after the
// 4 are part of the text and are compared exactly.
const QString kYards = QStringLiteral("Track length needs to be from 4  to 30 furlongs");
// The answer when a plain number was typed, which may mean furlongs or yards, so both ranges are
// named.
const QString kTwoLine = QStringLiteral("Track length needs to be from 4  to 30 furlongs\nOr 880 to 6600 yards");

// One row of the table. The edit is a plain function pointer, so its lambda cannot capture
// anything and gets all it needs from the input passed in.
struct CreateCase {
    const char* what;
    void (*edit)(NewRaceInput&);
    QString message;   // "" = accepted
    NewRaceBox focus;
    // In the unit typed, metres or yards; refused rows hold a 0 that is not compared.
    int raceLength;    // checked when accepted
};

} // namespace

TEST(NewRaceCheck, ChecksInOrderAndCreatesOnlyWhenAllPass)
{
    // With metric off, a furlong counts 220 yards: 7-30 gives 7 * 220 + 30 = 1570, and 3-219 gives
    // 879, one short of the limit. A plain 30 is read as furlongs (6600 yards) but a plain 6600 as
    // yards, so 31 and 879 fit neither range. 150-0 would be 33000 yards, more than a signed
    // two-byte number holds. The row with all six fields empty shows that the track is asked for
    // first.
    const CreateCase cases[] = {
        {"all six empty", [](NewRaceInput& i) { i = NewRaceInput{{}, {}, {}, {}, {}, {}, true, i.appfolder}; },
         QStringLiteral("Need Track name"), NewRaceBox::Track, 0},
        {"only the acceptors empty", [](NewRaceInput& i) { i.acceptors = QStringLiteral("  "); },
         QStringLiteral("Need number of acceptances"), NewRaceBox::Acceptors, 0},
        {"date empty", [](NewRaceInput& i) { i.date.clear(); }, QStringLiteral("Need race date"), NewRaceBox::Date, 0},
        {"length empty", [](NewRaceInput& i) { i.length.clear(); }, QStringLiteral("Need track length"), NewRaceBox::Length, 0},
        {"prize empty", [](NewRaceInput& i) { i.prize.clear(); }, QStringLiteral("Need $ Prize money"), NewRaceBox::Prize, 0},
        // Typed names that would not stay a plain file name in the application folder.
        {"slash in the track", [](NewRaceInput& i) { i.track = QStringLiteral("../etc"); }, QStringLiteral("Need Track name"), NewRaceBox::Track, 0},
        {"backslash in the track", [](NewRaceInput& i) { i.track = QStringLiteral("Bel\\mont"); }, QStringLiteral("Need Track name"), NewRaceBox::Track, 0},
        {"dots in the track", [](NewRaceInput& i) { i.track = QStringLiteral(".."); }, QStringLiteral("Need Track name"), NewRaceBox::Track, 0},
        {"colon in the track", [](NewRaceInput& i) { i.track = QStringLiteral("C:Belmont"); }, QStringLiteral("Need Track name"), NewRaceBox::Track, 0},
        {"control character in the track", [](NewRaceInput& i) { i.track = QStringLiteral("Bel\tmont"); }, QStringLiteral("Need Track name"), NewRaceBox::Track, 0},
        {"wildcard in the track", [](NewRaceInput& i) { i.track = QStringLiteral("Bel*"); }, QStringLiteral("Need Track name"), NewRaceBox::Track, 0},
        {"date with colons", [](NewRaceInput& i) { i.date = QStringLiteral("04:05:02"); }, QStringLiteral("Need race date"), NewRaceBox::Date, 0},
        {"no such day", [](NewRaceInput& i) { i.date = QStringLiteral("02_30_02"); }, QStringLiteral("Need race date"), NewRaceBox::Date, 0},
        {"month 13", [](NewRaceInput& i) { i.date = QStringLiteral("13_01_02"); }, QStringLiteral("Need race date"), NewRaceBox::Date, 0},
        {"race number 0", [](NewRaceInput& i) { i.raceNumber = QStringLiteral("0"); }, QStringLiteral("Need race number"), NewRaceBox::RaceNumber, 0},
        {"race number with a colon", [](NewRaceInput& i) { i.raceNumber = QStringLiteral("1:"); }, QStringLiteral("Need race number"), NewRaceBox::RaceNumber, 0},
        {"race number negative", [](NewRaceInput& i) { i.raceNumber = QStringLiteral("-1"); }, QStringLiteral("Need race number"), NewRaceBox::RaceNumber, 0},
        {"metres 799", [](NewRaceInput& i) { i.length = QStringLiteral("799"); }, kMetres, NewRaceBox::Length, 0},
        {"metres 800", [](NewRaceInput& i) { i.length = QStringLiteral("800"); }, QString(), NewRaceBox::None, 800},
        {"metres 4000", [](NewRaceInput& i) { i.length = QStringLiteral("4000"); }, QString(), NewRaceBox::None, 4000},
        {"metres 4001", [](NewRaceInput& i) { i.length = QStringLiteral("4001"); }, kMetres, NewRaceBox::Length, 0},
        {"metres not a number", [](NewRaceInput& i) { i.length = QStringLiteral("12:0"); }, kMetres, NewRaceBox::Length, 0},
        {"metres with a furlongs dash", [](NewRaceInput& i) { i.length = QStringLiteral("7-30"); }, kMetres, NewRaceBox::Length, 0},
        {"4 furlongs", [](NewRaceInput& i) { i.metric = false; i.length = QStringLiteral("4"); }, QString(), NewRaceBox::None, 880},
        {"30 furlongs", [](NewRaceInput& i) { i.metric = false; i.length = QStringLiteral("30"); }, QString(), NewRaceBox::None, 6600},
        {"3-219 is 879 yards", [](NewRaceInput& i) { i.metric = false; i.length = QStringLiteral("3-219"); }, kYards, NewRaceBox::Length, 0},
        {"30-1 is 6601 yards", [](NewRaceInput& i) { i.metric = false; i.length = QStringLiteral("30-1"); }, kYards, NewRaceBox::Length, 0},
        {"31 alone", [](NewRaceInput& i) { i.metric = false; i.length = QStringLiteral("31"); }, kTwoLine, NewRaceBox::Length, 0},
        {"879 alone", [](NewRaceInput& i) { i.metric = false; i.length = QStringLiteral("879"); }, kTwoLine, NewRaceBox::Length, 0},
        {"7-30", [](NewRaceInput& i) { i.metric = false; i.length = QStringLiteral("7-30"); }, QString(), NewRaceBox::None, 1570},
        {"7-", [](NewRaceInput& i) { i.metric = false; i.length = QStringLiteral("7-"); }, QString(), NewRaceBox::None, 1540},
        {"yards 6600", [](NewRaceInput& i) { i.metric = false; i.length = QStringLiteral("6600"); }, QString(), NewRaceBox::None, 6600},
        {"furlongs-yards beyond an Integer", [](NewRaceInput& i) { i.metric = false; i.length = QStringLiteral("150-0"); }, kYards, NewRaceBox::Length, 0},
        {"prize with a dash", [](NewRaceInput& i) { i.prize = QStringLiteral("-5000"); }, QStringLiteral("Need $ Prize money"), NewRaceBox::Prize, 0},
        {"prize too large for the record", [](NewRaceInput& i) { i.prize = QStringLiteral("99999999999999999"); }, QStringLiteral("Need $ Prize money"), NewRaceBox::Prize, 0},
        {"prize with a colon", [](NewRaceInput& i) { i.prize = QStringLiteral("50:00"); }, QStringLiteral("Need $ Prize money"), NewRaceBox::Prize, 0},
        {"no acceptors", [](NewRaceInput& i) { i.acceptors = QStringLiteral("0"); }, QStringLiteral("Need number of acceptances"), NewRaceBox::Acceptors, 0},
        {"25 acceptors", [](NewRaceInput& i) { i.acceptors = QStringLiteral("25"); }, QStringLiteral("Need number of acceptances"), NewRaceBox::Acceptors, 0},
        {"acceptors read from the leading digits", [](NewRaceInput& i) { i.acceptors = QStringLiteral("5:"); }, QString(), NewRaceBox::None, 1200},
    };
    for (const CreateCase& c : cases) {
        // A new folder for each case: the accepted cases share the same file name, and one left
        // behind would make the next be refused as existing.
        QTemporaryDir dir;
        NewRaceInput in = validInput(dir.path());
        c.edit(in);
        const NewRaceCheck check = checkNewRace(in);
        EXPECT_EQ(check.message, c.message) << c.what;
        EXPECT_EQ(check.focus, c.focus) << c.what;
        RaceState state;
        ScriptedMessages msgs;
        // Creation is tried for refused cases too, since it must turn down a failed check by
        // itself and not rely on the caller to stop.
        EXPECT_EQ(createNewRace(check, state), c.message.isEmpty()) << c.what;
        // A refusal is told through the check's message alone; creation adds no message box of its
        // own.
        EXPECT_TRUE(msgs.shown().empty()) << c.what;
        if (c.message.isEmpty()) {
            EXPECT_EQ(filesIn(dir.path()), QStringList{QFileInfo(newRaceFileName(in)).fileName()}) << c.what;
            // Read back from the disk, so the length is proved in the stored record and not just
            // in the check's result.
            const auto header = RaceHeader::decode(fixtures::readBytes(check.detailsFile));
            EXPECT_EQ(header.RaceLength, c.raceLength) << c.what;
        } else {
            // Nothing is created for a refused race, not even an empty file.
            EXPECT_TRUE(filesIn(dir.path()).isEmpty()) << c.what;
            // The state must not name a race that has no file.
            EXPECT_TRUE(state.racefile.isEmpty()) << c.what;
        }
    }
}

// Compares the stored bytes with a record built by hand instead of through RaceHeader, so a
// mistake shared by its writing and reading would still show.
TEST(NewRaceCheck, WritesTheExactRecordAndNamesTheRace)
{
    QTemporaryDir dir;
    NewRaceInput in = validInput(dir.path());
    // The outer blanks are dropped and the inner one is kept, both in the file name and in the
    // record.
    in.track = QStringLiteral("  Moonee Valley ");
    const NewRaceCheck check = checkNewRace(in);
    ASSERT_TRUE(check.ok());
    RaceState state;
    ASSERT_TRUE(createNewRace(check, state));

    // The file name keeps the letter case as typed, while the venue inside the record is in
    // capitals.
    const QString file = dir.path() + QStringLiteral("/Moonee Valley 04_05_02 R_3.trk");
    EXPECT_EQ(state.racefile, file);
    // The base ends with the dot, so that another file of the same race is named by adding just
    // its extension.
    EXPECT_EQ(state.racebase, dir.path() + QStringLiteral("/Moonee Valley 04_05_02 R_3."));
    EXPECT_TRUE(state.newrace);
    EXPECT_EQ(state.acceptorcount, 12.0);

    QByteArray expected;
    expected += QByteArray("MOONEE VALLEY       ");           // Venue, 20
    // Currency is a whole number of ten-thousandths, so 50000 is stored as 500000000 in eight
    // bytes, lowest byte first whatever the machine.
    qint64 prize = qToLittleEndian<qint64>(50000LL * 10000);   // Prize, Currency
    expected += QByteArray(reinterpret_cast<const char*>(&prize), 8);
    // The length is given because the zero byte would otherwise end the text after one byte.
    expected += QByteArray("\x01\x00", 2);                     // Condition: Good
    expected += QByteArray("04_05_02");                        // RaceDate
    expected += QByteArray("\x03\x00", 2);                     // RaceNumber
    // 0x04b0 is 1200, lowest byte first.
    expected += QByteArray("\xb0\x04", 2);                     // RaceLength 1200
    // 20 + 8 + 2 + 8 + 2 + 2 = 42; this guards the hand-built record itself before it is compared.
    ASSERT_EQ(expected.size(), 42);
    EXPECT_EQ(fixtures::readBytes(file), expected);
}

// What decides is whether the race's files hold anything: a details file with content or a horse
// form file blocks the name, an empty details file does not.
TEST(NewRaceCheck, StoredRacesAreNeverOverwritten)
{
    QTemporaryDir dir;
    const NewRaceInput in = validInput(dir.path());
    const QString trk = dir.filePath(QStringLiteral("Belmont 04_05_02 R_3.trk"));

    // A details file with something in it.
    fixtures::writeBytes(trk, QByteArray(42, 'x'));
    NewRaceCheck check = checkNewRace(in);
    EXPECT_EQ(check.message, QStringLiteral(" File exists try another name"));
    // The focus goes to the track because a different name is the way out.
    EXPECT_EQ(check.focus, NewRaceBox::Track);
    EXPECT_EQ(fixtures::readBytes(trk), QByteArray(42, 'x'));

    // An empty details file (left by an earlier attempt) is taken over.
    fixtures::writeBytes(trk, QByteArray());
    check = checkNewRace(in);
    EXPECT_TRUE(check.ok());

    // A horse form file of that race, in any letter case, counts as the race existing.
    QFile::remove(trk);
    // The details file was removed just before, so this file alone can cause the refusal.
    fixtures::writeBytes(dir.filePath(QStringLiteral("Belmont 04_05_02 R_3.TVX")), QByteArray(383, ' '));
    check = checkNewRace(in);
    EXPECT_EQ(check.message, QStringLiteral(" File exists try another name"));
    // Checking must not create the details file as a side effect.
    EXPECT_FALSE(QFile::exists(trk));
}

TEST(NewRaceCheck, AFileThatCannotBeCreatedIsReportedAndChangesNothing)
{
    QTemporaryDir dir;
    // The folder does not exist. The check still passes, so the failure first appears when the
    // file is to be written.
    NewRaceInput in = validInput(dir.path() + QStringLiteral("/missing folder"));
    const NewRaceCheck check = checkNewRace(in);
    ASSERT_TRUE(check.ok());
    RaceState state;
    // A value set beforehand, so that a state changed before the write succeeded would be noticed.
    state.racefile = QStringLiteral("before.tvx");
    ScriptedMessages msgs;
    EXPECT_FALSE(createNewRace(check, state));
    ASSERT_EQ(msgs.shown().size(), 1u);
    // The message has to name the file, so the user can tell which path failed.
    EXPECT_TRUE(msgs.lastText().contains(check.detailsFile));
    EXPECT_EQ(state.racefile, QStringLiteral("before.tvx"));
    EXPECT_FALSE(state.newrace);
}
