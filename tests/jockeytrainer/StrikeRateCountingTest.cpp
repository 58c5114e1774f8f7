// Counting the strike rates over a small set of stored results: the jockey's, the trainer's and the
// pair's groups, the same figures from a second pass, and a group without a code left as it was.
#include "jockeytrainer/StrikeRateCounting.h"
#include "platform/Messages.h"

#include "fixtures/RaceFixture.h"
#include "fixtures/StoredRides.h"
#include "fixtures/results/ResultsWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <vector>

using namespace tarvex;

namespace {

// Jockey 12 rides for trainers 5 and 9; trainer 5 also has jockey 7.
void pass(JockeyTrainerRecord& r, const CountPass& p) { fixtures::countStoredRides(r, p); }

Currency n(double v) { return Currency::fromDouble(v); }

} // namespace

TEST(StrikeRateCounting, EachGroupCountsTheResultsCarryingItsCodes)
{
    JockeyTrainerRecord r;
    pass(r, applyPass(JTKind::Pair, 12, 5));
    // Jockey 12: 6 rides, 3 wins (4.20 + 5.10 + 6.60), 1 place; place 4 and place 0 count as rides only.
    EXPECT_EQ(r.JockeyRides, n(6));
    EXPECT_EQ(r.JockeyWins, n(3));
    EXPECT_EQ(r.JockeyPlaces, n(1));
    EXPECT_EQ(r.JockeyDividends, n(15.9));
    EXPECT_EQ(r.JockeyWinPct, QStringLiteral("50%"));
    EXPECT_EQ(r.JockeyPlacePct, QStringLiteral("66.66%"));
    EXPECT_EQ(r.JockeyPerWin, QStringLiteral("$5.3"));
    // Trainer 5: 6 starts, 3 wins, 2 places.
    EXPECT_EQ(r.TrainerStarts, n(6));
    EXPECT_EQ(r.TrainerWins, n(3));
    EXPECT_EQ(r.TrainerPlaces, n(2));
    // The pair 12 for 5: 4 starts, 2 wins (4.20 + 6.60), 1 place.
    EXPECT_EQ(r.ComboStarts, n(4));
    EXPECT_EQ(r.ComboWins, n(2));
    EXPECT_EQ(r.ComboPlaces, n(1));
    EXPECT_EQ(r.ComboPerWin, QStringLiteral("$5.4"));

    const QByteArray once = r.encode();
    pass(r, applyPass(JTKind::Pair, 12, 5));
    EXPECT_EQ(r.encode(), once); // a second pass gives the same figures
}

TEST(StrikeRateCounting, TheButtonsCountTheirOwnSideAndThePairOnly)
{
    JockeyTrainerRecord stored;
    stored.TrainerStarts = n(99);
    stored.TrainerWinPct = QStringLiteral("kept");

    JockeyTrainerRecord jockey = stored;
    pass(jockey, jockeyButtonPass(12, 5));
    EXPECT_EQ(jockey.JockeyRides, n(6));
    EXPECT_EQ(jockey.ComboStarts, n(4));
    EXPECT_EQ(jockey.TrainerStarts, n(99)); // the trainer's group is not counted by the jockey's button
    EXPECT_EQ(jockey.TrainerWinPct, QStringLiteral("kept"));

    JockeyTrainerRecord trainerOnly = stored;
    pass(trainerOnly, trainerButtonPass(0, 9));
    EXPECT_EQ(trainerOnly.TrainerStarts, n(3));
    EXPECT_EQ(trainerOnly.TrainerWins, n(1));
    EXPECT_EQ(trainerOnly.TrainerPlaces, n(1));
    EXPECT_EQ(trainerOnly.ComboStarts, n(0));
    EXPECT_TRUE(trainerOnly.ComboPerWin.isEmpty()); // not counted: not zeroed either
}

TEST(StrikeRateCounting, AGroupWithoutACodeIsNeitherCountedNorZeroed)
{
    JockeyTrainerRecord stored;
    stored.JockeyRides = n(8);
    stored.JockeyWins = n(2);
    stored.ComboStarts = n(3);

    // "Not listed" on both sides: nothing counts, whatever the kind.
    for (std::int16_t kind : {JTKind::Pair, JTKind::JockeyOnly, JTKind::TrainerOnly}) {
        const CountPass p = applyPass(kind, 0, 0);
        EXPECT_FALSE(p.countsAnything());
        JockeyTrainerRecord r = stored;
        pass(r, p);
        EXPECT_EQ(r.encode(), stored.encode());
    }
    // A pair with the trainer not listed counts the jockey's group only; the pair keeps its figures.
    JockeyTrainerRecord r = stored;
    pass(r, applyPass(JTKind::Pair, 7, 0));
    EXPECT_EQ(r.JockeyRides, n(3));
    EXPECT_EQ(r.ComboStarts, n(3));
    EXPECT_FALSE(jockeyButtonPass(0, 5).countsAnything());
}

TEST(StrikeRateCounting, TheResultsFileIsReadWholeRecordsOnlyAndNeverMade)
{
    QTemporaryDir dir;
    ScriptedMessages messages;
    const QString path = dir.filePath(QStringLiteral("BELMONT.TXD"));
    std::vector<ResultRecord> records;
    for (const fixtures::StoredRide& x : fixtures::kStoredRides) {
        ResultRecord r = fixtures::result(1, x.place);
        r.JockeyCode = x.jockey;
        r.TrainerCode = x.trainer;
        r.StartingPrice = Currency::fromDouble(x.dividend);
        records.push_back(r);
    }
    // Eleven more rides of jockey 12, and a partial record at the end that is never read.
    for (int i = 0; i < 11; ++i) {
        ResultRecord r = fixtures::result(2, 5);
        r.JockeyCode = 12;
        records.push_back(r);
    }
    fixtures::writeResultsFile(path, records);
    QByteArray bytes = fixtures::readBytes(path);
    ASSERT_EQ(bytes.size(), 20 * ResultRecord::Length);
    QByteArray partial = records.front().encode().left(60);
    fixtures::writeBytes(path, bytes + partial);

    JockeyTrainerRecord r;
    QString warning;
    ASSERT_EQ(countOverResults(path, r, applyPass(JTKind::JockeyOnly, 12, 0), &warning), CountOutcome::Counted);
    EXPECT_TRUE(warning.contains(path + QStringLiteral("\nends in 60 bytes"))) << warning.toStdString(); // for the caller
    EXPECT_EQ(r.JockeyRides, n(17));
    EXPECT_EQ(r.JockeyWins, n(3));
    EXPECT_EQ(r.JockeyWinPct, QStringLiteral("17.64%"));
    EXPECT_EQ(fixtures::readBytes(path), bytes + partial);

    JockeyTrainerRecord untouched = r;
    const QString missing = dir.filePath(QStringLiteral("NOWHERE.TXD"));
    EXPECT_EQ(countOverResults(missing, r, applyPass(JTKind::JockeyOnly, 12, 0)), CountOutcome::NoResultsFile);
    EXPECT_EQ(countOverResults(QString(), r, applyPass(JTKind::JockeyOnly, 12, 0)), CountOutcome::NoResultsFile);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(r.encode(), untouched.encode());

    // A results file without one whole record: the pass is made, zeroing the group, and says it counted nothing.
    fixtures::writeBytes(path, partial);
    EXPECT_EQ(countOverResults(path, r, applyPass(JTKind::JockeyOnly, 12, 0)), CountOutcome::CountedNothing);
    EXPECT_EQ(r.JockeyRides, n(0));
    EXPECT_EQ(r.JockeyPerWin, QStringLiteral("$0"));
    EXPECT_TRUE(messages.shown().empty());
}
