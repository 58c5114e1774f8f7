// The jockey/trainer record at its file offsets, the clearing of one group, and the file: its creation
// and fill, an existing file left alone, records read only where the file holds them whole (a partial
// record named for the user), and a Save that stores only into a whole record and says when it cannot.
#include "jockeytrainer/JockeyTrainerFile.h"
#include "jockeytrainer/JockeyTrainerSave.h"
#include "platform/Messages.h"

#include "fixtures/RaceFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// Reads eight bytes, lowest byte first in the file, by starting at off + 7 and shifting down to
// off. The sum is built unsigned, and each byte is made unsigned first, so that a byte of 0x80 or
// more does not spread its sign over the higher bits.
std::int64_t int64At(const QByteArray& b, int off)
{
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b[off + i]);
    return static_cast<std::int64_t>(v);
}

// Low byte first, like int64At. Both bytes are widened from unsigned values, and the last cast
// gives a negative number its sign back.
std::int16_t int16At(const QByteArray& b, int off)
{
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(b[off]) | (static_cast<std::uint8_t>(b[off + 1]) << 8));
}

} // namespace

TEST(JockeyTrainerRecord, FieldsSitAtTheirOffsetsAndRoundTrip)
{
    // The values are chosen so that neighbouring fields differ; two fields swapped in the encoding
    // would show up in the offset checks below.
    JockeyTrainerRecord j;
    j.TabKey = 7;
    j.JockeyName = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"); // 30 characters, cut to 25
    j.JockeyWins = Currency::fromInt(3);
    // A Currency is stored as a whole number of ten-thousandths, so 15.9 is expected as 159000 in
    // the file.
    j.JockeyDividends = Currency::fromDouble(15.9);
    j.JockeyPerWin = QStringLiteral("$5.3");
    j.TrainerName = QStringLiteral("SMITH");
    j.TrainerPerWin = QStringLiteral("$2");
    j.TrainerDividends = Currency::fromInt(4);
    j.ComboPerWin = QStringLiteral("$1.1");
    j.ComboDividends = Currency::fromInt(2);
    j.Choice = JTKind::Pair;
    j.TrainerCode = 12;
    j.JockeyCode = 34;
    // The spare bytes carry values here so that the test proves they survive being written and
    // read, instead of being blanked.
    j.Spare1 = QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    // Exactly 15 characters, filling bytes 236 to 250, the end of the record.
    j.SpareText = QByteArray("reserved text..");

    const QByteArray b = j.encode();
    // Record n starts at (n - 1) * 251, so any change in this length would shift every record
    // after the first. The check is an ASSERT because the reads below index into these bytes.
    ASSERT_EQ(b.size(), 251);
    EXPECT_EQ(int16At(b, 0), 7);
    EXPECT_EQ(b.mid(2, 25), QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    EXPECT_EQ(int64At(b, 27), 30000); // 3 wins
    EXPECT_EQ(int64At(b, 63), 159000);
    // Short texts are padded with blanks to the width of their field, 10 bytes here and 25 for a
    // name.
    EXPECT_EQ(b.mid(71, 10), QByteArray("$5.3      "));
    EXPECT_EQ(b.mid(81, 25), QByteArray("SMITH").leftJustified(25, ' '));
    EXPECT_EQ(b.mid(142, 10), QByteArray("$2        "));
    EXPECT_EQ(int64At(b, 152), 40000);
    EXPECT_EQ(b.mid(196, 10), QByteArray("$1.1      "));
    EXPECT_EQ(int64At(b, 206), 20000);
    EXPECT_EQ(int16At(b, 214), 1);
    EXPECT_EQ(int16At(b, 216), 12); // the trainer's code before the jockey's
    EXPECT_EQ(int16At(b, 218), 34);
    EXPECT_EQ(b.mid(220, 8), j.Spare1);
    EXPECT_EQ(b.mid(236, 15), j.SpareText);
    // The bytes are compared rather than the fields, so padding and spare bytes must come back
    // exactly as well. The name cut to 25 characters stays cut.
    EXPECT_EQ(JockeyTrainerRecord::decode(b).encode(), b);
}

TEST(JockeyTrainerRecord, EachClearResetsOnlyItsGroupAndThePairKeepsTheDigitZero)
{
    JockeyTrainerRecord j;
    for (JTGroup g : {JTGroup::Jockey, JTGroup::Trainer, JTGroup::Combo}) {
        // The members of a StrikeGroup refer to the fields of the record it was made from, so the
        // assignments below fill j itself although s is a local object.
        StrikeGroup s = strikeGroup(j, g);
        s.runs = s.wins = s.places = s.dividends = Currency::fromInt(5);
        s.winPct = s.placePct = QStringLiteral("50%");
        s.perWin = QStringLiteral("$2");
    }
    // Both clears run on this one record, one after the other. The combination figures are checked
    // between them and the jockey's after both, which shows that neither clear reaches into
    // another group.
    JockeyTrainerRecord cleared = j;
    cleartrainerstats(cleared);
    EXPECT_EQ(cleared.TrainerStarts, Currency());
    EXPECT_EQ(cleared.TrainerDividends, Currency());
    EXPECT_EQ(cleared.TrainerWinPct, QString());
    EXPECT_EQ(cleared.TrainerPerWin, QString());
    EXPECT_EQ(cleared.JockeyRides, Currency::fromInt(5));
    EXPECT_EQ(cleared.ComboPerWin, QStringLiteral("$2"));

    clearcombostats(cleared);
    // The cleared pair's per-win text is the digit 0 padded to 10 bytes, whereas the trainer's,
    // checked above, is empty.
    EXPECT_EQ(cleared.encode().mid(196, 10), QByteArray("0         "));
    EXPECT_EQ(cleared.ComboWins, Currency());
    EXPECT_EQ(cleared.JockeyWins, Currency::fromInt(5));
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty temporary
// folder and no messages, and the folder is removed afterwards.
class JockeyTrainerFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedMessages messages;
    QString path() const { return dir.filePath(QStringLiteral("Belmont 04_05_02 R_3.JTF")); }
};

TEST_F(JockeyTrainerFileTest, AMissingFileIsCreatedWithOneTrulyBlankRecordPerRunnerAndCountedAtOnce)
{
    JockeyTrainerFile file(path());
    // The argument is the number of runners. It decides how many blank records a newly created
    // file gets, here 8.
    ASSERT_TRUE(file.open(8.0));
    EXPECT_EQ(file.jtcount(), 8.0); // the very first Save can write its record
    // The file is closed before its bytes are read back, so the check sees what is really on disk.
    file.close();

    const QByteArray bytes = fixtures::readBytes(path());
    ASSERT_EQ(bytes.size(), 8 * 251);
    for (int i = 1; i <= 8; ++i) {
        // TAB numbers start at 1 and bytes at 0: record 1 is at byte 0, record 2 at 251, record 8
        // at 1757.
        const QByteArray r = bytes.mid((i - 1) * 251, 251);
        EXPECT_EQ(int16At(r, 0), i);
        EXPECT_EQ(int16At(r, 214), 0);
        // A blank record is not all zero bytes. Names and percentages are blanks, figures are a
        // binary 0, and the pair's per-win text is the digit 0.
        EXPECT_EQ(r.mid(2, 25), QByteArray(25, ' '));
        EXPECT_EQ(int64At(r, 43), 0);
        EXPECT_EQ(r.mid(51, 6), QByteArray(6, ' '));
        EXPECT_EQ(r.mid(71, 10), QByteArray(10, ' '));
        EXPECT_EQ(r.mid(142, 10), QByteArray(10, ' '));
        EXPECT_EQ(r.mid(196, 10), QByteArray("0         "));
        EXPECT_EQ(int16At(r, 216), 0);
        // The spare area from byte 220 to the end, 31 bytes, holds zero bytes and not blanks.
        EXPECT_EQ(r.mid(220, 31), QByteArray(31, '\0'));
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(JockeyTrainerFileTest, AnExistingFileIsOpenedUnchangedAndNoRunnersLeaveItEmpty)
{
    JockeyTrainerRecord stored = blankJockeyTrainerRecord(1);
    stored.Choice = JTKind::JockeyOnly;
    stored.JockeyName = QStringLiteral("J DOE");
    const QByteArray bytes = stored.encode() + blankJockeyTrainerRecord(2).encode();
    // Two records are stored, fewer than the 12 runners given to open below, so an attempt to fill
    // the file up would show.
    fixtures::writeBytes(path(), bytes);
    {
        JockeyTrainerFile file(path());
        ASSERT_TRUE(file.open(12.0));
        // The count comes from the file's length, not from the runners asked for.
        EXPECT_EQ(file.jtcount(), 2.0);
        EXPECT_EQ(file.read(1)->JockeyName.trimmed(), QStringLiteral("J DOE"));
    }
    // The comparison stands after the inner block, so the file object has been destroyed and
    // anything it wrote on the way out would be seen.
    EXPECT_EQ(fixtures::readBytes(path()), bytes);

    const QString other = dir.filePath(QStringLiteral("none.JTF"));
    JockeyTrainerFile empty(other);
    // With no runners the file is still created, at length 0, and open counts that as success.
    ASSERT_TRUE(empty.open(0.0));
    EXPECT_EQ(empty.jtcount(), 0.0);
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_EQ(fixtures::readBytes(other).size(), 0);
}

TEST_F(JockeyTrainerFileTest, OnlyWholeRecordsAreReadOrWritten)
{
    QByteArray bytes = blankJockeyTrainerRecord(1).encode() + blankJockeyTrainerRecord(2).encode();
    bytes.append(QByteArray(98, 'x')); // 600 bytes
    fixtures::writeBytes(path(), bytes);
    JockeyTrainerFile file(path());
    ASSERT_TRUE(file.open(3.0));
    // The count is the file length divided by 251 and keeps its fraction: 600 / 251 is about 2.39.
    // Record 2 ends at byte 502 and is whole; record 3 would need 753 bytes.
    EXPECT_NEAR(file.jtcount(), 600.0 / 251.0, 1e-12);
    EXPECT_TRUE(file.read(2).has_value());
    EXPECT_FALSE(file.read(3).has_value());

    // The leftover bytes are named in a warning that the caller shows; the reader shows nothing.
    const QString warning = QStringLiteral("The jockey/trainer file\n") + file.path() +
                            QStringLiteral("\nends in 98 bytes that are not a whole record of 251 bytes.\n\n"
                                           "Only its 2 whole records are used; the file is left as it is.");
    EXPECT_EQ(file.leftoverWarning(), warning);
    file.close();

    QString readWarning;
    // Three records are asked for and two come back. A partial record is no failure: the result
    // has a value, and the warning is handed back through the pointer.
    const auto records = readJockeyTrainerRecords(path(), 3.0, &readWarning);
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ((*records)[1].TabKey, 2);
    EXPECT_EQ(readWarning, warning);
    EXPECT_EQ(fixtures::readBytes(path()), bytes);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(JockeyTrainerFileTest, ASaveStoresOnlyIntoAWholeRecordAndSaysWhenItCannot)
{
    RaceState race;
    // The Save is given the race, not the path of the jockey/trainer file. It derives that path
    // from the race file's name, which here must lead to the same file as path().
    race.chooseRaceFile(dir.filePath(QStringLiteral("Belmont 04_05_02 R_3.TVX")));
    race.horsecount = 3;
    const QByteArray two = blankJockeyTrainerRecord(1).encode() + blankJockeyTrainerRecord(2).encode();
    struct Case {
        QByteArray file;
        int tab;
        bool stored;
        const char* notStored; // the start of the warning when the names cannot be stored
        const char* leftover;  // in the warning when the file ends in a partial record
        const char* closing;   // how the warning ends, saying what the Save did with the file; none without one
    };
    // The shared ending for a Save that wrote nothing because the file ends in a partial record.
    const char* const untouched = "; the file is left as it is.";
    // The rows cover a whole file, leftover bytes behind a stored record, one leftover byte (its
    // text in the singular), a TAB number that falls on the partial record, one beyond the end,
    // and a file without a single whole record.
    const Case cases[] = {
        {two, 2, true, nullptr, nullptr, nullptr},
        {two + QByteArray(98, 'x'), 2, true, nullptr, "ends in 98 bytes",
         "\n\nThe jockey and trainer of TAB number 2 were stored in its whole record 2; the 98 leftover bytes were "
         "left as they are."},
        {two + QByteArray(1, 'x'), 1, true, nullptr, "ends in 1 byte that is",
         "\n\nThe jockey and trainer of TAB number 1 were stored in its whole record 1; the leftover byte was left "
         "as it is."},
        {two + QByteArray(98, 'x'), 3, false, "The jockey and trainer of TAB number 3 are not stored", "ends in 98 bytes",
         untouched},
        {two, 5, false, "The jockey and trainer of TAB number 5 are not stored", nullptr, "1 to 2 only."},
        {QByteArray(100, 'x'), 1, false, "The jockey and trainer of TAB number 1 are not stored", "ends in 100 bytes",
         untouched},
    };
    for (const Case& c : cases) {
        // The file is written afresh for each case, so a record stored by one case cannot help the
        // next.
        fixtures::writeBytes(path(), c.file);
        JockeyTrainerState jt;
        const JockeyTrainerSaveResult result =
            saveRunnerJockeyTrainer(race, jt, false, c.tab, QStringLiteral("J SMITH "), QStringLiteral("T BROWN"));
        const QByteArray after = fixtures::readBytes(path());
        EXPECT_EQ(result.stored, c.stored) << c.tab;
        EXPECT_EQ(after.size(), c.file.size()) << "the file never grows or shrinks";
        // The size modulo 251 is the length of the partial record: 98 for 600 bytes, and 100, the
        // entire file, for the last case. For a file of whole records it is 0 and two empty pieces
        // are compared.
        EXPECT_EQ(after.mid(after.size() - c.file.size() % 251), c.file.mid(c.file.size() - c.file.size() % 251))
            << "its partial record is left as it was";
        if (c.stored) {
            EXPECT_EQ(JockeyTrainerRecord::decode(after.mid((c.tab - 1) * 251, 251)).JockeyName.trimmed(), "J SMITH");
        } else {
            EXPECT_EQ(after, c.file);
        }
        // The comparison works both ways: the sentence must open the warning when the names are
        // not stored and must be absent from its start when they are. The leftover check below is
        // built alike.
        EXPECT_EQ(c.notStored != nullptr, result.warning.startsWith(QStringLiteral("The jockey and trainer of TAB")))
            << result.warning.toStdString();
        if (c.notStored) {
            EXPECT_TRUE(result.warning.startsWith(QString::fromLatin1(c.notStored))) << result.warning.toStdString();
        }
        EXPECT_EQ(c.leftover != nullptr, result.warning.contains(QStringLiteral(" not a whole record of 251 bytes")))
            << result.warning.toStdString();
        if (c.leftover) {
            EXPECT_TRUE(result.warning.contains(QString::fromLatin1(c.leftover))) << result.warning.toStdString();
        }
        if (c.notStored || c.leftover) {
            // A warning that concerns the file must name it by its path, on a line of its own.
            EXPECT_TRUE(result.warning.contains(QStringLiteral("file\n") + jockeyTrainerFilePath(race) + u'\n'));
        }
        if (c.closing) {
            EXPECT_TRUE(result.warning.endsWith(QString::fromLatin1(c.closing))) << result.warning.toStdString();
        } else {
            EXPECT_TRUE(result.warning.isEmpty()) << result.warning.toStdString();
        }
    }
    // A write that fails (reported on its own) says that the names could not be stored.
    fixtures::writeBytes(path(), two + QByteArray(98, 'x'));
    JockeyTrainerFile cut(path());
    ASSERT_TRUE(cut.open(3.0));
    // Passing false reports the write to record 2 as failed, so the wording is tested without
    // having to make a real write fail.
    EXPECT_TRUE(cut.saveBesideLeftoverWarning(2, false)
                    .endsWith("\n\nThe jockey and trainer of TAB number 2 could not be stored in its whole record 2; "
                              "the 98 leftover bytes were left as they are."));
    EXPECT_EQ(notStoredText(5, QStringLiteral("R.JTF"), 2),
              "The jockey and trainer of TAB number 5 are not stored: the jockey/trainer file\nR.JTF\n"
              "holds whole records for TAB numbers 1 to 2 only.");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(JockeyTrainerFileTest, AFolderThatCannotBeWrittenIsReportedNamingTheFile)
{
    // The folder "gone" does not exist and open does not create it, so the file cannot be created
    // either.
    const QString missingFolder = dir.filePath(QStringLiteral("gone/race.JTF"));
    JockeyTrainerFile file(missingFolder);
    EXPECT_FALSE(file.open(4.0));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.lastText().contains(missingFolder));
    // The reader fails with no value, which differs from the empty file opened above. It runs
    // after the message count is checked, so that count belongs to open alone.
    EXPECT_FALSE(readJockeyTrainerRecords(missingFolder, 4.0).has_value());
}
