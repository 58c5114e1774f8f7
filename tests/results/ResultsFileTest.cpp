// The results file and its record: the codec at its offsets, the record count of whole records, a
// missing file that stays missing; the tally row's labels and counting.
#include "fixtures/QStringPrinting.h"
#include "fixtures/RaceFixture.h"
#include "fixtures/results/ResultsWriter.h"
#include "results/ResultsFile.h"
#include "results/TallyRow.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

std::int16_t int16At(const QByteArray& b, int offset)
{
    return static_cast<std::int16_t>(static_cast<unsigned char>(b[offset]) | (static_cast<unsigned char>(b[offset + 1]) << 8));
}

std::int64_t int64At(const QByteArray& b, int offset)
{
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[offset + i]);
    return static_cast<std::int64_t>(v);
}

// Every field a distinct value.
ResultRecord distinctRecord()
{
    ResultRecord r;
    r.HashNumber = 1; r.Notation = 2; r.TimeGraphPos = 3; r.Rating = 4; r.Seed = 5; r.Place = 6; r.Condition = 7;
    r.StartingPrice = Currency::fromRaw(80001); r.Starters = 9; r.Distance = 1010; r.Spare1 = QByteArray("\x0b\x0c", 2);
    r.DistanceChange = -13; r.RaceType = 14; r.Spare2 = QByteArray("\x0f\x10", 2); r.RaceDate = QStringLiteral("12_31_01");
    r.Purse = Currency::fromRaw(170002); r.TabNumber = 18; r.Spare3 = QByteArray("\x13\x14", 2); r.Runs = 21;
    r.Spare4 = QByteArray("\x16\x17", 2); r.DollarStrikeRate = Currency::fromRaw(230003); r.Weight = Currency::fromRaw(240004);
    r.Spare5 = QByteArray("\x19\x1a", 2); r.Spare6 = QByteArray("ABCDEFGH"); r.StrikeRate = Currency::fromRaw(-250005);
    r.FinishCalc = Currency::fromRaw(260006); r.LastTwoFinish = Currency::fromRaw(270007); r.Spare7 = QByteArray("IJKLMNOP");
    r.Spare8 = QByteArray("QRSTUVWX"); r.Spare9 = QByteArray("YZ"); r.JockeyCode = 28; r.TrainerCode = -29;
    r.Spare10 = QByteArray("ab"); r.Spare11 = QByteArray("cdef"); r.Spare12 = QByteArray("ghijklmn"); r.Spare13 = QByteArray("op");
    r.SpareText = QStringLiteral("spare text 15ch");
    return r;
}

TEST(ResultRecord, FieldsSitAtTheirOffsetsAndRoundTrip)
{
    const ResultRecord r = distinctRecord();
    const QByteArray b = r.encode();
    ASSERT_EQ(b.size(), 161);
    const std::pair<int, int> shorts[] = {{0, 1}, {2, 2}, {4, 3}, {6, 4}, {8, 5}, {10, 6}, {12, 7}, {22, 9}, {24, 1010},
                                          {28, -13}, {30, 14}, {50, 18}, {54, 21}, {126, 28}, {128, -29}};
    for (const auto& [offset, value] : shorts)
        EXPECT_EQ(int16At(b, offset), value) << "offset " << offset;
    const std::pair<int, std::int64_t> money[] = {{14, 80001}, {42, 170002}, {58, 230003}, {66, 240004},
                                                  {84, -250005}, {92, 260006}, {100, 270007}};
    for (const auto& [offset, value] : money)
        EXPECT_EQ(int64At(b, offset), value) << "offset " << offset;
    EXPECT_EQ(b.mid(34, 8), QByteArray("12_31_01"));
    EXPECT_EQ(b.mid(76, 8), QByteArray("ABCDEFGH"));
    EXPECT_EQ(b.mid(146, 15), QByteArray("spare text 15ch"));

    // Decoding and encoding again gives the same bytes; the in-place reader agrees with the decoder.
    EXPECT_EQ(ResultRecord::decode(b).encode(), b);
    const ResultFields fields(b.constData());
    EXPECT_EQ(fields.place(), 6);
    EXPECT_EQ(fields.tabNumber(), 18);
    EXPECT_EQ(fields.startingPrice().raw(), 80001);
    EXPECT_EQ(fields.currency(ResultOffset::StrikeRate).raw(), -250005);
}

TEST(ResultsFile, CountsWholeRecordsOnlyAndNeverCreatesAMissingFile)
{
    QTemporaryDir dir;
    std::vector<ResultRecord> records;
    for (int i = 1; i <= 20; ++i)
        records.push_back(fixtures::result(i, i));
    const QString path = dir.filePath(QStringLiteral("TRACK.TXD"));
    fixtures::writeResultsFile(path, records);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(QByteArray(60, '\x7f')); // a partial record at the end
    }
    ResultsFile file(path);
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.wholeRecords(), 20);
    EXPECT_DOUBLE_EQ(file.recordCount(), (161.0 * 20 + 60) / 161.0);
    EXPECT_EQ(file.record(20).TabNumber, 20);
    EXPECT_EQ(file.fields(7).place(), 7);
    // The partial record is named for the user, with the bytes left over; reading changed nothing.
    EXPECT_EQ(file.leftoverBytes(), 60);
    EXPECT_EQ(file.leftoverWarning(), "The results file\n" + file.path() +
                                          "\nends in 60 bytes that are not a whole record of 161 bytes.\n\n"
                                          "Only its 20 whole records are used; the file is left as it is.");
    EXPECT_EQ(fixtures::readBytes(path).size(), 161 * 20 + 60);

    const QString missing = dir.filePath(QStringLiteral("NONE.TXD"));
    ResultsFile absent(missing);
    EXPECT_FALSE(absent.open());
    EXPECT_TRUE(absent.missing());
    EXPECT_TRUE(absent.errorString().isEmpty());
    EXPECT_FALSE(QFile::exists(missing));

    EXPECT_TRUE(absent.leftoverWarning().isEmpty());

    // An empty file, and one shorter than a record, open with no records; only the short one is named.
    for (int size : {0, 100}) {
        const QString small = dir.filePath(QStringLiteral("SMALL%1.TXD").arg(size));
        fixtures::writeBytes(small, QByteArray(size, '\1'));
        ResultsFile f(small);
        ASSERT_TRUE(f.open());
        EXPECT_EQ(f.wholeRecords(), 0);
        EXPECT_EQ(f.leftoverWarning().contains(
                      "ends in 100 bytes that are not a whole record of 161 bytes.\n\nIt holds no whole record"),
                  size == 100);
        EXPECT_EQ(f.leftoverWarning().isEmpty(), size == 0);
    }
    // A file of whole records has nothing to name.
    fixtures::writeResultsFile(dir.filePath(QStringLiteral("WHOLE.TXD")), {fixtures::result(1, 1)});
    ResultsFile whole(dir.filePath(QStringLiteral("WHOLE.TXD")));
    ASSERT_TRUE(whole.open());
    EXPECT_TRUE(whole.leftoverWarning().isEmpty());
}

TEST(ResultsFile, FindsTheFileWithoutRegardToLetterCase)
{
    QTemporaryDir dir;
    fixtures::writeResultsFile(dir.filePath(QStringLiteral("Belm.txd")), {fixtures::result(3, 1)});
    ResultsFile file(dir.filePath(QStringLiteral("BELM.TXD")));
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.wholeRecords(), 1);
}

TEST(TallyRow, LabelsAreCutAndPaddedToTheirSlots)
{
    TallyRow row;
    EXPECT_EQ(row.RaceTypeKey, QString(14, u' '));
    row.setLabel(Criterion::RaceType, QStringLiteral("Restricted Class Handicap"));
    EXPECT_EQ(row.RaceTypeKey, QStringLiteral("Restricted Cla"));
    row.setLabel(Criterion::Place, QStringLiteral("Win"));
    EXPECT_EQ(row.PlaceKey, QStringLiteral("Win       "));
    EXPECT_EQ(row.label(Criterion::Place), row.PlaceKey);
    row.setLabel(Criterion::Purse, QStringLiteral("PM*60000 - 70000"));
    EXPECT_EQ(row.PurseKey.trimmed(), QStringLiteral("PM*60000 - 70000"));
    EXPECT_EQ(row.PurseKey.size(), 30);
}

TEST(TallyRow, CountsPlacesAndDividends)
{
    struct Case {
        double price;
        std::int64_t estimate; // ten-thousandths
    };
    // The place estimate: a third of the price, 1.3 when below 1.2 (exactly 1.2 stays).
    for (const Case& c : {Case{4.5, 15000}, Case{3.60, 12000}, Case{3.59, 13000}, Case{10.0, 33333}, Case{2.0, 13000}})
        EXPECT_EQ(placeEstimate(Currency::fromDouble(c.price)).raw(), c.estimate) << c.price;

    TallyRow row;
    row.countResult(1, Currency::fromDouble(4.5));
    row.countResult(2, Currency::fromDouble(2.4));
    row.countResult(3, Currency()); // no price: nothing for the place dividends
    row.countResult(7, Currency::fromDouble(9));
    row.countResult(0, Currency::fromDouble(9));
    EXPECT_EQ(row.Firsts, Currency::fromInt(1));
    EXPECT_EQ(row.Seconds, Currency::fromInt(1));
    EXPECT_EQ(row.Thirds, Currency::fromInt(1));
    EXPECT_EQ(row.Others, Currency::fromInt(2));
    EXPECT_EQ(row.WinDividends, Currency::fromDouble(4.5));
    EXPECT_EQ(row.PlaceDividends, Currency::fromDouble(2.8)); // 1.5 + 1.3
}

} // namespace
