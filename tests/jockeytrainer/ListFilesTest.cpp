// The jockey and trainer list files: their lines, their codes, and what is created.
#include "jockeytrainer/ListFiles.h"
#include "platform/Messages.h"

#include "fixtures/RaceFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

TEST(ListFiles, TheHeadingGivesNotListedAndEachLineANameAndItsCodeText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BELMONTJL.csv"));
    // The sample mixes blanks around a name, a line without a comma, an empty line, a second
    // comma, a missing code and a last line without a line end.
    fixtures::writeBytes(path, " Jockey,Code\r\n J SMITH ,12\r\nNO COMMA\r\n\r\nB JONES,7,extra\r\nC LEE,\r\nD KAY,3");
    const JockeyTrainerList list = readJockeyTrainerList(path);
    // Names keep their blanks, and the lines without a comma are dropped from both lists, which
    // therefore stay in step by index.
    EXPECT_EQ(list.names, (QStringList{"Not listed", " J SMITH ", "B JONES", "C LEE", "D KAY"}));
    // The line is split at its first comma, so the rest, "7,extra", is kept whole as the code
    // text.
    EXPECT_EQ(list.codes, (QStringList{"0", "12", "7,extra", "", "3"}));

    // The first line becomes "Not listed" whatever it says, even without a comma; only a file with
    // no lines gives an empty list.
    EXPECT_EQ(listFromLines({"heading only"}).names, QStringList{"Not listed"});
    EXPECT_TRUE(listFromLines({}).names.isEmpty());
}

TEST(ListFiles, AtMostTenThousandLinesAreRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BELMONTTL.csv"));
    QByteArray bytes = "Name,Code\r\n";
    for (int i = 2; i <= 12000; ++i)
        bytes += "N" + QByteArray::number(i) + "," + QByteArray::number(i) + "\r\n";
    fixtures::writeBytes(path, bytes);
    const JockeyTrainerList list = readJockeyTrainerList(path);
    ASSERT_EQ(list.names.size(), 10000);
    EXPECT_EQ(list.names.back(), QStringLiteral("N10000"));
    EXPECT_EQ(list.codes.size(), list.names.size());
}

TEST(ListFiles, ACodeIsTheLeadingWholeNumberFromOneTo32767)
{
    struct Case {
        const char* text;
        int code;
    };
    // Reading stops at a comma or a letter, so "99x" gives 99, but a decimal point makes the text
    // no code at all. Codes above 32767 give 0 because they would not fit the two bytes a record
    // has for them.
    const Case cases[] = {{"12", 12}, {"  7", 7}, {"7,extra", 7}, {"32767", 32767}, {"32768", 0}, {"0", 0},
                          {"-4", 0},  {"12.5", 0}, {"abc", 0},    {"", 0},          {"99x", 99}};
    for (const Case& c : cases)
        EXPECT_EQ(codeOfText(QString::fromLatin1(c.text)), c.code) << c.text;
}

TEST(ListFiles, MissingFilesAreCreatedEmptyAndReadAsEmptyLists)
{
    QTemporaryDir dir;
    ScriptedMessages messages;
    // The names are formed by adding an ending to the given base path, here the folder and the
    // venue.
    const ListFileNames names = listFileNames(dir.filePath(QStringLiteral("BELMONT")));
    EXPECT_EQ(names.jockeys, dir.filePath(QStringLiteral("BELMONTJL.csv")));
    EXPECT_EQ(names.horses, dir.filePath(QStringLiteral("BELMONTHL.csv")));
    EXPECT_TRUE(readJockeyTrainerList(names.jockeys).names.isEmpty());
    EXPECT_FALSE(QFile::exists(names.jockeys)); // reading creates nothing

    ASSERT_TRUE(createListFileIfMissing(names.jockeys));
    EXPECT_EQ(fixtures::readBytes(names.jockeys).size(), 0);
    fixtures::writeBytes(names.trainers, "Trainer,Code\r\nT ONE,5\r\n");
    // An existing file whose name differs only in case counts as present, so the call succeeds
    // without making a second file, and the trainers read below are still there.
    ASSERT_TRUE(createListFileIfMissing(dir.filePath(QStringLiteral("belmontTL.CSV")))); // the existing file, in any case
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("belmontTL.CSV"))));
    EXPECT_EQ(readJockeyTrainerList(names.trainers).names, (QStringList{"Not listed", "T ONE"}));

    // A folder in the list file's place cannot be read: it is reported, naming it.
    QDir(dir.path()).mkdir(QStringLiteral("BELMONTHL.csv"));
    // The failure still returns an empty list, as a missing file does; the message is what tells
    // the two apart.
    EXPECT_TRUE(readJockeyTrainerList(names.horses).names.isEmpty());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.lastText().contains(names.horses));
}
