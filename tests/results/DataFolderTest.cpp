// The data folder and the track's lists: the venue lookup as a table, finddatafile making the venue
// list in the data folder only, and the race-type list.
#include "fixtures/QStringPrinting.h"
#include "fixtures/TempHome.h"
#include "fixtures/results/ResultsWriter.h"
#include "platform/Messages.h"
#include "results/DataFolder.h"
#include "results/ListFile.h"
#include "results/RaceTypeList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

const QString kData = QStringLiteral("/data/");

TEST(VenueLookup, MatchesByTheLinesRules)
{
    struct Case {
        const char* what;
        QStringList lines;
        const char* venue;
        const char* base; // "" for no match
    };
    QStringList long1200;
    for (int i = 1; i <= 1200; ++i)
        long1200 << (i == 1100 ? QStringLiteral("ELM,ELMX") : QStringLiteral("OTHER%1").arg(i));
    QStringList match1000 = long1200;
    match1000[999] = QStringLiteral("ELM,ELM1000");
    const Case cases[] = {
        {"venue alone, any case; the base keeps the line's case", {QStringLiteral("belmont")}, "BELMONT", "belmont"},
        {"venue, comma and base", {QStringLiteral("NORTHFIELD,NFLD")}, "NORTHFIELD", "NFLD"},
        {"the venue's blanks are trimmed", {QStringLiteral("NORTHFIELD,NFLD")}, "  NORTHFIELD     ", "NFLD"},
        {"a blank before the venue is no match", {QStringLiteral(" NORTHFIELD,NFLD")}, "NORTHFIELD", ""},
        {"a blank before the comma is no match", {QStringLiteral("NORTHFIELD ,NFLD")}, "NORTHFIELD", ""},
        {"a blank after the comma stays in the base", {QStringLiteral("NORTHFIELD, NFLD")}, "NORTHFIELD", " NFLD"},
        {"further commas belong to the base", {QStringLiteral("ELM,EL,M")}, "ELM", "EL,M"},
        {"the first match wins", {QStringLiteral("ELM,FIRST"), QStringLiteral("ELM,SECOND")}, "ELM", "FIRST"},
        {"only the first 1000 lines are read", long1200, "ELM", ""},
        {"line 1000 is still read", match1000, "ELM", "ELM1000"},
        {"a base with a separator is no match; a later line may match",
         {QStringLiteral("ELM,../ELM"), QStringLiteral("ELM,sub/ELM"), QStringLiteral("ELM,ok")}, "ELM", "ok"},
        {"a backslash in the base is no match", {QStringLiteral("ELM,a\\b")}, "ELM", ""},
        {"a control character in the base is no match", {QStringLiteral("ELM,E\tM")}, "ELM", ""},
        {"an empty base is no match", {QStringLiteral("ELM,"), QStringLiteral("ELM,   ")}, "ELM", ""},
        {"a blank venue passes an empty line by and matches a line that begins with a comma", {QString(), QStringLiteral(",BASE")}, "   ", "BASE"},
        {"another venue", {QStringLiteral("BELMONT")}, "ELM", ""},
    };
    for (const Case& c : cases) {
        const DataFileLookup found = lookUpVenue(c.lines, QString::fromLatin1(c.venue), kData);
        const QString base = QString::fromLatin1(c.base);
        if (base.isEmpty()) {
            EXPECT_TRUE(found.resultbase.isEmpty()) << c.what;
            EXPECT_TRUE(found.resultfile.isEmpty()) << c.what;
        } else {
            EXPECT_EQ(found.resultbase, kData + base) << c.what;
            EXPECT_EQ(found.resultfile, kData + base + QStringLiteral(".TXD")) << c.what;
        }
    }
}

TEST(FindDataFile, MakesTheVenueListInTheDataFolderAndLooksTheRaceUp)
{
    fixtures::TempHome home;
    RaceState race;
    ResultsState results;
    race.thisrace.Venue = QStringLiteral("BELMONT             ");
    race.resultfile = QStringLiteral("old.TXD");
    results.resultbase = QStringLiteral("old");

    // A missing venue list is made empty: no match, and both names emptied.
    finddatafile(race, results);
    EXPECT_TRUE(QFileInfo(home.data() + QStringLiteral("Rev8list.txt")).isFile());
    EXPECT_EQ(QFileInfo(home.data() + QStringLiteral("Rev8list.txt")).size(), 0);
    EXPECT_TRUE(race.resultfile.isEmpty());
    EXPECT_TRUE(results.resultbase.isEmpty());

    QFile::remove(home.data() + QStringLiteral("Rev8list.txt"));
    fixtures::writeListFile(home.data() + QStringLiteral("rev8LIST.txt"), {QStringLiteral("Belmont,BELM")});
    finddatafile(race, results);
    EXPECT_EQ(results.resultbase, home.data() + QStringLiteral("BELM"));
    EXPECT_EQ(race.resultfile, home.data() + QStringLiteral("BELM.TXD"));
    // The list found in another letter case is read, never rewritten, and no second one is made.
    EXPECT_EQ(QDir(home.data()).entryList(QDir::Files).size(), 1);
}

TEST(FindDataFile, AnUnreadableVenueListGivesAMessageAndNoMatch)
{
    fixtures::TempHome home;
    QDir().mkpath(home.data() + QStringLiteral("Rev8list.txt")); // a folder where the list should be
    ScriptedMessages messages;
    RaceState race;
    ResultsState results;
    race.thisrace.Venue = QStringLiteral("BELMONT");
    finddatafile(race, results);
    EXPECT_TRUE(race.resultfile.isEmpty());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("Rev8list.txt")));
}

TEST(RaceTypeList, ReadsNamesAndCodesInStep)
{
    const QStringList lines{QStringLiteral("Type,Code"),       QStringLiteral("Maiden,12"),
                            QStringLiteral(" Class 1 , 7"),    QStringLiteral("no comma here"),
                            QString(),                         QStringLiteral("Class 1,7,old"),
                            QStringLiteral("Handicap,2")};
    const RaceTypes types = raceTypesOf(lines);
    EXPECT_EQ(types.names, (QStringList{QStringLiteral("Maiden"), QStringLiteral(" Class 1 "), QStringLiteral("Class 1"),
                                        QStringLiteral("Handicap")}));
    EXPECT_EQ(types.codes,
              (QStringList{QStringLiteral("12"), QStringLiteral(" 7"), QStringLiteral("7,old"), QStringLiteral("2")}));

    QStringList many{QStringLiteral("heading")};
    for (int i = 2; i <= 12000; ++i)
        many << QStringLiteral("T%1,%1").arg(i);
    const RaceTypes capped = raceTypesOf(many);
    EXPECT_EQ(capped.names.size(), 9999);
    EXPECT_EQ(capped.names.last(), QStringLiteral("T10000"));
}

TEST(ListFile, AnOverlongLineIsCutAndTheNextLineStillRead)
{
    fixtures::TempHome home;
    const QString path = home.data() + QStringLiteral("BIGRT.csv");
    fixtures::writeListFile(path, {QStringLiteral("heading"), QString(10000, u'x') + QStringLiteral(",1"), QStringLiteral("Maiden,2")});
    const ListFileLines file = readListFile(path, 100);
    ASSERT_EQ(file.lines.size(), 3);
    EXPECT_EQ(file.lines[1], QString(4096, u'x'));
    EXPECT_EQ(file.lines[2], QStringLiteral("Maiden,2"));
}

TEST(RaceTypeList, IsMadeEmptyOnlyForAKnownTrack)
{
    fixtures::TempHome home;
    const QString base = home.data() + QStringLiteral("BELM");
    RaceTypes none = readRaceTypeList(base);
    EXPECT_TRUE(none.names.isEmpty());
    EXPECT_TRUE(none.error.isEmpty());
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("RT.csv")).isFile());

    fixtures::writeListFile(base + QStringLiteral("RT.csv"), {QStringLiteral("h"), QStringLiteral("Maiden,1")});
    EXPECT_EQ(readRaceTypeList(base).names, QStringList{QStringLiteral("Maiden")});

    // No track known: no file named "RT.csv" anywhere.
    EXPECT_TRUE(readRaceTypeList(QString()).names.isEmpty());
    EXPECT_FALSE(QFile::exists(QStringLiteral("RT.csv")));
}

} // namespace
