/*
 * Pins the byte layout of runner records and race headers, finds a race's files from one chosen
 * path, and checks how scratchings move barriers. The layout tests encode hand-filled values and
 * look at single offsets, so a field that moved fails even when encode and decode agree with each
 * other. The file test writes a prepared race to a temporary folder and lets RaceState supply the
 * base name. The barrier test works on a plain vector without files.
 */
#include "fixtures/RaceFixture.h"
#include "race/HorseRecord.h"
#include "race/RaceFiles.h"
#include "race/RaceHeader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// SavedStatus, Status, TabNumber and Barrier get different values (3, 9, 7 and 5), so two swapped
// fields show up at their offsets.
HorseRecord distinctRecord()
{
    HorseRecord h = fixtures::runner(QStringLiteral("Distinct Values"), 7, 5, 2);
    h.SavedStatus = 3;
    h.PlacingTyped = 11;
    h.SpareText1 = QStringLiteral("s1");
    h.SpareText2 = QStringLiteral("s2");
    h.SpareText3 = QStringLiteral("s3");
    h.SpareText4 = QStringLiteral("s4");
    h.Spare8 = QByteArray("12345678");
    h.Status = 9;
    h.FirstUp = 1;
    h.OneStart = 1;
    h.NoForm = 1;
    return h;
}

int16_t int16At(const QByteArray& b, int off)
{
    // Low byte first: 1400 is stored as 0x78 0x05 and reads as 120 + 5 * 256. The bytes pass
    // through uint8_t because a negative char would spread its sign bit over the high byte.
    return static_cast<int16_t>(static_cast<uint8_t>(b[off]) | (static_cast<uint8_t>(b[off + 1]) << 8));
}

} // namespace

TEST(HorseRecord, RoundTripsAt383BytesWithTheFileOffsets)
{
    const HorseRecord h = distinctRecord();
    const QByteArray b = h.encode();
    ASSERT_EQ(b.size(), 383);
    EXPECT_EQ(b.left(30), QByteArray("DISTINCT VALUES               "));
    EXPECT_EQ(int16At(b, 163), 3);   // SavedStatus
    EXPECT_EQ(int16At(b, 179), 7);   // TabNumber
    EXPECT_EQ(int16At(b, 181), 5);   // Barrier
    EXPECT_EQ(int16At(b, 325), 1);   // NoForm
    EXPECT_EQ(int16At(b, 347), 2);   // FileMode
    EXPECT_EQ(int16At(b, 357), 9);   // Status
    EXPECT_EQ(int16At(b, 379), 1);   // FirstUp
    EXPECT_EQ(int16At(b, 381), 1);   // OneStart
    EXPECT_EQ(b.mid(259, 8), QByteArray("03_20_02"));
    EXPECT_EQ(b.mid(349, 8), QByteArray("12345678"));
    // WeightThisRace 56.5 kg at 45 as ten-thousandths.
    qint64 raw = 0;
    // Starts at the highest byte, 52, and works down to 45, since the eight bytes lie lowest
    // first; 56.5 * 10000 is 565000.
    for (int i = 7; i >= 0; --i)
        raw = (raw << 8) | static_cast<uint8_t>(b[45 + i]);
    EXPECT_EQ(raw, 565000);
    // Comparing bytes rather than members also brings in fields without an offset check above,
    // such as PlacingTyped.
    EXPECT_EQ(HorseRecord::decode(b).encode(), b);
}

TEST(RaceHeader, FortyTwoBytesVenueCutOrPadded)
{
    RaceHeader h;
    h.Venue = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"); // 25 characters
    h.Prize = Currency::fromInt(50000);
    h.Condition = 3;
    h.RaceDate = QStringLiteral("04_05_02");
    h.RaceNumber = 3;
    h.RaceLength = 1400;
    QByteArray b = h.encode();
    ASSERT_EQ(b.size(), 42);
    EXPECT_EQ(b.left(20), QByteArray("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(int16At(b, 28), 3);
    EXPECT_EQ(b.mid(30, 8), QByteArray("04_05_02"));
    EXPECT_EQ(int16At(b, 38), 3);
    EXPECT_EQ(int16At(b, 40), 1400);
    h.Venue = QStringLiteral("ASCOT");
    EXPECT_EQ(h.encode().left(20), QByteArray("ASCOT               "));
}

TEST(RaceFiles, BaseNameSuffixesResolveWithoutCase)
{
    QTemporaryDir dir;
    fixtures::RaceFixture race = fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 1, 4);
    race.startTime = QStringLiteral("1,23");
    const QString tvx = race.write(dir.path(), QStringLiteral("X"));
    QFile::rename(tvx, dir.filePath(QStringLiteral("X.tvx")));

    RaceState s;
    s.chooseRaceFile(dir.filePath(QStringLiteral("X.tvx")));
    // The base name keeps its dot, so a suffix can be appended directly.
    EXPECT_EQ(s.racebase, dir.filePath(QStringLiteral("X.")));
    EXPECT_EQ(horseFilePath(s), dir.filePath(QStringLiteral("X.tvx")));
    const auto horses = readHorseFile(horseFilePath(s));
    ASSERT_TRUE(horses);
    EXPECT_EQ(horses->size(), 4u);
    const auto header = readRaceHeader(detailsFilePath(s));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->Venue.trimmed(), QStringLiteral("BELMONT"));
    // The comma ends the value, so 1,23 loads as 1, while 1.23 further down comes back whole.
    EXPECT_EQ(loadStartTime(startTimeFilePath(s)), QStringLiteral("1"));
    ASSERT_TRUE(saveStartTime(startTimeFilePath(s), QStringLiteral("  1.23 ")));
    EXPECT_EQ(fixtures::readBytes(startTimeFilePath(s)), QByteArray("1.23\r\n"));
    EXPECT_EQ(loadStartTime(startTimeFilePath(s)), QStringLiteral("1.23"));
    EXPECT_EQ(loadStartTime(dir.filePath(QStringLiteral("none.TME"))), QString());
}

#include "race/Barriers.h"
#include "race/RaceCodes.h"

TEST(Barriers, ScratchedRunnersDrawnInsideMoveTheBarrierIn)
{
    // Slots in an order unlike their barriers: drawn 6 with 3 and 5 scratched gives 4.
    std::vector<EntryRecord> field(5);
    const int drawn[] = {6, 5, 1, 3, 2};
    for (std::size_t i = 0; i < field.size(); ++i)
        field[i].DrawnBarrier = static_cast<int16_t>(drawn[i]);
    field[1].Status = EntryStatus::Scratched; // drawn 5
    field[3].Status = EntryStatus::Scratched; // drawn 3
    for (EntryRecord& e : field)
        e.BarrierNow = e.DrawnBarrier;
    redoBarriers(field);
    EXPECT_EQ(field[0].BarrierNow, 4);
    EXPECT_EQ(field[1].BarrierNow, 5); // a scratched runner keeps its barrier
    EXPECT_EQ(field[2].BarrierNow, 1);
    EXPECT_EQ(field[4].BarrierNow, 2);
    // Slots count from 1, so 0 and 6 lie outside the five and give 0.
    EXPECT_EQ(barrierAfterScratchings(field, 0), 0);
    EXPECT_EQ(barrierAfterScratchings(field, 6), 0);
    // A scratched runner without a drawn barrier is inside nobody.
    field[3].DrawnBarrier = 0;
    // Counts afresh from the drawn barriers: 5 is the one scratching left inside 6, so 6 - 1 = 5.
    // Counting the runner with barrier 0 as well would give 4.
    redoBarriers(field);
    EXPECT_EQ(field[0].BarrierNow, 5);
}
