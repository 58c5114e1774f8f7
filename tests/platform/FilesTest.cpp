/*
 * Checks how files are found, measured and read, which texts pass as part of a file name, where
 * the program and data folders lie, and how scripted message boxes answer. The file tests work in
 * temporary folders that vanish with the test; the folder test changes the environment of the
 * whole process and has to undo that itself.
 */
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

TEST(FileNames, CaseInsensitiveLookupFindsTheOneMatch)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("X.trk")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(resolveFileName(dir.filePath(QStringLiteral("X.TRK"))), dir.filePath(QStringLiteral("X.trk")));
    EXPECT_TRUE(fileExists(dir.filePath(QStringLiteral("x.Trk"))));
    // Without a match the name comes back just as it was asked for, and -1 as the size marks the
    // missing file.
    EXPECT_EQ(resolveFileName(dir.filePath(QStringLiteral("Y.TRK"))), dir.filePath(QStringLiteral("Y.TRK")));
    EXPECT_EQ(fileSize(dir.filePath(QStringLiteral("Y.TRK"))), -1);
}

TEST(FileNames, PlainFileNameParts)
{
    for (const char* ok : {"Belmont", "Moonee Valley", "ST. LEGER"})
        EXPECT_TRUE(isPlainFileNamePart(QString::fromLatin1(ok))) << ok;
    for (const char* bad : {"", "  ", "a/b", "a\\b", "..", "x..y", "c:", "a*", "a?", "<a>", "a|b", "\"q\"", "/etc", "tab\there"})
        EXPECT_FALSE(isPlainFileNamePart(QString::fromLatin1(bad))) << bad;
}

TEST(RecordFile, CountsRecordsAndRefusesShortReads)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("h.TVX"));
    {
        // The inner scope closes the file, so all 1000 bytes are written before it is measured.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1000, 'a'));
    }
    // 1000 / 383 is about 2.61, and the measure keeps the fraction. Record 2 ends at byte 766 and
    // can be read; record 3 would need 1149 bytes.
    EXPECT_NEAR(measureRecordFile(path, 383), 1000.0 / 383.0, 1e-12);
    RecordFile rf(path, 383);
    ASSERT_TRUE(rf.open(RecordFile::Mode::ReadOnly));
    QByteArray rec;
    EXPECT_TRUE(rf.read(2, rec));
    EXPECT_FALSE(rf.read(3, rec)); // ends inside record 3
    EXPECT_EQ(rf.wholeRecords(), 2);

    RecordFile missing(dir.filePath(QStringLiteral("none.TVX")), 383);
    EXPECT_FALSE(missing.open(RecordFile::Mode::ReadOnly));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.TVX"))));
}

TEST(ProgramFolder, TarvexHomeWinsAndDataIsBelowIt)
{
    QTemporaryDir dir;
    qputenv("TARVEX_HOME", dir.path().toLocal8Bit());
    EXPECT_EQ(programFolder(), dir.path() + u'/');
    EXPECT_EQ(dataFolder(), dir.path() + QStringLiteral("/Data/"));
    // Later tests in this process would still see the variable if it stayed set.
    qunsetenv("TARVEX_HOME");
    EXPECT_TRUE(programFolder().endsWith(QStringLiteral("/Tarvex V2001/")));
}

TEST(Messages, ScriptedAnswererRecordsAndAnswers)
{
    ScriptedMessages msgs;
    // One answer is queued: the first box takes it, the second gets Ok.
    msgs.answer(MsgAnswer::No);
    EXPECT_EQ(showMessage(QStringLiteral("Sure?"), kProductTitle, MsgButtons::YesNo), MsgAnswer::No);
    EXPECT_EQ(showMessage(QStringLiteral("Done")), MsgAnswer::Ok);
    ASSERT_EQ(msgs.shown().size(), 2u);
    EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("Tarvex for Horses"));
    EXPECT_EQ(msgs.shown()[1].title, QStringLiteral("TarvexV2002"));
}
