/*
 * Checks how the file of another race at the same meeting is named from the current race's base
 * name, by changing the number after R_, and how its records are counted.
 */
#include "fixtures/RaceFixture.h"
#include "race/MeetingNeighbour.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

TEST(MeetingNeighbour, NamedFromTheFileNameOnly)
{
    QTemporaryDir dir;
    // A folder whose own name holds "R_" does not count.
    const QString folder = dir.filePath(QStringLiteral("MY R_ACES"));
    QDir().mkpath(folder);
    EXPECT_EQ(MeetingNeighbour::fileOf(folder + QStringLiteral("/TOWN 05_04_02 R_3."), 4),
              folder + QStringLiteral("/TOWN 05_04_02 R_4.tvx"));
    EXPECT_EQ(MeetingNeighbour::fileOf(folder + QStringLiteral("/town 05_04_02 r_10."), 9),
              folder + QStringLiteral("/town 05_04_02 r_9.tvx"));
    // The folder's "R_" would be picked up by a search of the whole path, so an empty result shows
    // that only the file name is looked at.
    EXPECT_FALSE(MeetingNeighbour::fileOf(folder + QStringLiteral("/NO RACE NUMBER."), 2));

    // An existing file of another letter case is found; a missing one is not created.
    fixtures::preparedRace(QStringLiteral("Town"), QStringLiteral("05_04_02"), 4, 3)
        .write(folder, QStringLiteral("TOWN 05_04_02 R_4"));
    // The derived name ends in .tvx but the fixture's file ends in .TVX. The existing spelling
    // must come back, or a case-sensitive file system would not open it.
    const auto four = MeetingNeighbour::fileOf(folder + QStringLiteral("/TOWN 05_04_02 R_3."), 4);
    ASSERT_TRUE(four);
    EXPECT_TRUE(four->endsWith(QStringLiteral("R_4.TVX")));
    EXPECT_EQ(MeetingNeighbour::recordCount(*four), 3);
    const auto five = MeetingNeighbour::fileOf(folder + QStringLiteral("/TOWN 05_04_02 R_3."), 5);
    // A missing file counts as 0 records.
    EXPECT_EQ(MeetingNeighbour::recordCount(*five), 0);
    EXPECT_FALSE(QFile::exists(*five));

    EXPECT_EQ(MeetingNeighbour::notFoundText(2, QStringLiteral("TOWN")), QStringLiteral("Cannot find race 2 for TOWN                "));
}
