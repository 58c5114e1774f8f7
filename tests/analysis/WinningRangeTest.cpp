// The winning-range profile: which stored results count as like winners, the sums and averages, the
// average lines' texts, the fixed profile, the time-graph bound and the range test.
#include "analysis/WinningRange.h"
#include "fixtures/results/ResultsWriter.h"
#include "platform/Messages.h"

#include <QFile>
#include <QTemporaryDir>

#include <QStringList>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

Currency cy(double v) { return Currency::fromDouble(v); }

// A stored result with the fields the profile reads; a winner that counts against a prize of 20000.
struct Result {
    std::int16_t Place = 1;
    std::int16_t Starters = 10;
    Currency Purse = Currency::fromInt(20000);
    Currency LastTwoFinish = Currency::fromInt(4);
    std::int16_t Rating = 6;
    std::int16_t TimeGraphPos = 3;
    Currency StrikeRate = Currency::fromInt(50);
    Currency StartingPrice = Currency::fromInt(6);
    std::int16_t TabNumber = 2;
};

const Currency kPrize = Currency::fromInt(20000);

WinningRangeProfile profileOf(const std::vector<Result>& results)
{
    TallyRow sums;
    for (const Result& r : results)
        if (countsAsLikeWinner(r, kPrize))
            addLikeWinner(sums, r);
    return profileFromSums(sums);
}

} // namespace

TEST(WinningRange, WinnersFilterAtEachBound)
{
    const struct {
        const char* what;
        void (*change)(Result&);
        bool counts;
    } cases[] = {
        {"the plain winner", [](Result&) {}, true},
        {"purse 0.75 of the prize", [](Result& r) { r.Purse = cy(15000); }, false},
        {"purse just above 0.75", [](Result& r) { r.Purse = cy(15000.0001); }, true},
        {"purse 1.25 of the prize", [](Result& r) { r.Purse = cy(25000); }, false},
        {"L2F 20", [](Result& r) { r.LastTwoFinish = cy(20); }, true},
        {"L2F 20.0001", [](Result& r) { r.LastTwoFinish = cy(20.0001); }, false},
        {"L2F 1.5", [](Result& r) { r.LastTwoFinish = cy(1.5); }, false},
        {"rating 3", [](Result& r) { r.Rating = 3; }, false},
        {"rating 4", [](Result& r) { r.Rating = 4; }, true},
        {"TG position 12", [](Result& r) { r.TimeGraphPos = 12; }, true},
        {"TG position 13", [](Result& r) { r.TimeGraphPos = 13; }, false},
        {"TG position 0", [](Result& r) { r.TimeGraphPos = 0; }, true},
        {"SR 25", [](Result& r) { r.StrikeRate = cy(25); }, false},
        {"SP 0", [](Result& r) { r.StartingPrice = Currency(); }, false},
        {"6 starters", [](Result& r) { r.Starters = 6; }, false},
        {"7 starters", [](Result& r) { r.Starters = 7; }, true},
        {"placed 2nd", [](Result& r) { r.Place = 2; }, false},
    };
    for (const auto& c : cases) {
        Result r;
        c.change(r);
        EXPECT_EQ(countsAsLikeWinner(r, kPrize), c.counts) << c.what;
    }
}

TEST(WinningRange, SumsAndAveragesHalfToEvenExactly)
{
    Result a;
    a.TabNumber = 1;
    a.StrikeRate = cy(40.0001);
    a.StartingPrice = cy(3.3);
    Result b;
    b.TabNumber = 2;
    b.StrikeRate = cy(40.0002);
    b.TimeGraphPos = 0;
    Result loser;
    loser.Place = 3;
    const WinningRangeProfile p = profileOf({a, b, loser});
    EXPECT_TRUE(p.FromFile);
    EXPECT_EQ(p.sums.Firsts, cy(2));
    EXPECT_EQ(p.sums.SumTab, cy(3));
    EXPECT_EQ(p.sums.SumTimeGraphPos, cy(3));
    EXPECT_EQ(p.sums.WinDividends, cy(9.3));
    EXPECT_EQ(p.sums.PlaceDividends, cy(3.3)) << "1.3 and 2";
    EXPECT_EQ(p.AverageTab, cy(1.5));
    // 80.0003 / 2 = 40.00015: the half goes to the even neighbour 40.0002.
    EXPECT_EQ(p.AveragePlace, cy(40.0002));
    Result c = b;
    c.StrikeRate = cy(40.0004);
    EXPECT_EQ(profileOf({a, c}).AveragePlace, cy(40.0002)) << "40.00025 goes down to the even 40.0002";

    // A damaged file's huge figures hold the sums at their largest value instead of overflowing.
    Result huge = a;
    huge.StrikeRate = Currency::fromRaw(INT64_MAX);
    huge.StartingPrice = Currency::fromRaw(INT64_MAX);
    const WinningRangeProfile held = profileOf({huge, huge});
    EXPECT_EQ(held.sums.SumStrikeRate.raw(), INT64_MAX);
    EXPECT_EQ(held.sums.WinDividends.raw(), INT64_MAX);

    const WinningRangeProfile none = profileOf({loser});
    EXPECT_TRUE(none.FromFile);
    EXPECT_EQ(none.AverageTab, Currency());
    EXPECT_EQ(none.AveragePlace, Currency());
    EXPECT_TRUE(averageLines(none.sums).empty());

    const WinningRangeProfile fixed;
    EXPECT_FALSE(fixed.FromFile);
    EXPECT_EQ(fixed.AverageTab, cy(4.7));
    EXPECT_EQ(fixed.AveragePlace, cy(56));
}

TEST(WinningRange, AverageLinesTextsAndLabels)
{
    auto lineTexts = [](const std::vector<Result>& results) {
        QStringList out;
        for (const ProfileLine& l : averageLines(profileOf(results).sums))
            out << l.label + l.value;
        return out;
    };
    // Three winners with L2F 3, 4 and 4 (3.666... cut to 3.66), TABs 1, 2, 2 and positions summing to 0.
    Result a;
    a.LastTwoFinish = cy(3);
    a.TabNumber = 1;
    a.TimeGraphPos = 0;
    a.Rating = 5;
    a.StrikeRate = cy(30);
    a.StartingPrice = cy(2.5);
    Result b = a;
    b.LastTwoFinish = cy(4);
    b.TabNumber = 2;
    b.Rating = 6;
    b.StartingPrice = cy(3);
    Result c = b;
    c.Rating = 7;
    c.StartingPrice = cy(3.5);
    EXPECT_EQ(lineTexts({a, b, c}), (QStringList{"L2F  = 3.66", "Rating = 6", "Place % = 30", "Win = $3",
                                                 "TABNo  = 1.66"}));
    // Two winners with L2F 4 and 6 give the whole 5; TABs 1 and 2 give 1.5; a TG average of .5.
    Result d = a;
    d.LastTwoFinish = cy(4);
    d.TimeGraphPos = 1;
    d.StrikeRate = cy(40);
    d.StartingPrice = cy(5);
    Result e = b;
    e.LastTwoFinish = cy(6);
    e.StrikeRate = cy(41);
    e.StartingPrice = cy(4);
    EXPECT_EQ(lineTexts({d, e}), (QStringList{"L2F = 5", "Rating = 5.5", "TG Pos = .5", "Place % = 40.5",
                                              "Win = $4.5", "TABNo  = 1.5"}));

    QStringList fixed;
    for (const ProfileLine& l : fixedLines())
        fixed << l.label + l.value;
    EXPECT_EQ(fixed, (QStringList{"L2F  = 8.4", "Rating = 6.5", "TG Pos = 4.8", "Place% =56.00", "Win =$6.41",
                                  "TABNo =4.76"}));
    EXPECT_EQ(purseLine(cy(25000)), QStringLiteral("Purse ~$25000~"));
}

TEST(WinningRange, TimeGraphLimitByFieldSize)
{
    const std::pair<int, int> cases[] = {{6, 0}, {7, 5}, {12, 5}, {13, 7}, {20, 7}, {21, 0}};
    for (const auto& [n, limit] : cases)
        EXPECT_EQ(timeGraphLimit(n), limit) << n;
}

TEST(WinningRange, RangeTestBoundsAreInclusive)
{
    RunnerRecord r;
    r.TabNumber = 5;
    r.LastTwoFinish = cy(10);
    r.PlaceStrikeRate = cy(42);
    r.Rating = cy(5);
    r.TimeGraphPos = QStringLiteral("5  ");
    r.WeightThisRace = cy(55);
    r.LastWeight = cy(55);
    const WinningRangeProfile fixed;
    RangeMarks m = rangeTest(r, fixed, 5);
    EXPECT_TRUE(m.tab && m.lastTwo && m.place && m.rating && m.timeGraph && m.weight);

    RunnerRecord out = r;
    out.TabNumber = 6;
    out.LastTwoFinish = cy(10.0001);
    out.PlaceStrikeRate = cy(41.9999);
    out.Rating = cy(4.9999);
    out.TimeGraphPos = QStringLiteral("6  ");
    out.WeightThisRace = cy(55.5);
    m = rangeTest(out, fixed, 5);
    EXPECT_FALSE(m.tab || m.lastTwo || m.place || m.rating || m.timeGraph || m.weight);

    // A file that yields no winner: only TAB 1 and every place strike rate of 0 or more are inside.
    TallyRow noWinners;
    const WinningRangeProfile empty = profileFromSums(noWinners);
    out.TabNumber = 1;
    out.PlaceStrikeRate = Currency();
    m = rangeTest(out, empty, 5);
    EXPECT_TRUE(m.tab && m.place);
    out.TabNumber = 2;
    EXPECT_FALSE(rangeTest(out, empty, 5).tab);
}

TEST(WinningRange, TimeGraphMarkReadsTheListFormAndNeverABlank)
{
    RunnerRecord r;
    const struct {
        const char* text;
        int bound;
        bool inside;
    } cases[] = {{"   ", 5, false}, {"", 7, false}, {"   ", 0, false}, {"T5 ", 5, true}, {"T6 ", 5, false},
                 {"5  ", 5, true},  {"1  ", 0, false}, {"T1 ", 0, false}};
    for (const auto& c : cases) {
        r.TimeGraphPos = QString::fromLatin1(c.text);
        EXPECT_EQ(rangeTest(r, WinningRangeProfile{}, c.bound).timeGraph, c.inside) << c.text << " " << c.bound;
    }
}

TEST(WinningRange, BuiltFromTheTracksResultsFile)
{
    QTemporaryDir dir;
    RaceState race;
    race.thisrace.Prize = kPrize;
    ResultsState results;
    results.tally.assign(3, TallyRow()); // an earlier report's rows

    // No results file: the fixed profile, and no tally rows at all.
    WinningRangeProfile p = buildWinningRangeProfile(race, results);
    EXPECT_FALSE(p.FromFile);
    EXPECT_EQ(p.AverageTab, cy(4.7));
    EXPECT_TRUE(results.tally.empty());

    // Two winners that count, a third place and a winner of 6 starters that do not, then 78 bytes of a
    // part-record (a winner's first bytes) that is never read.
    auto winner = [](int tab, double sr) {
        ResultRecord r = fixtures::result(tab, 1);
        r.Starters = 9;
        r.Purse = kPrize;
        r.LastTwoFinish = cy(4);
        r.Rating = 6;
        r.TimeGraphPos = 2;
        r.StrikeRate = cy(sr);
        r.StartingPrice = cy(3.3);
        return r;
    };
    ResultRecord third = winner(5, 50);
    third.Place = 3;
    ResultRecord small = winner(6, 50);
    small.Starters = 6;
    race.resultfile = dir.filePath(QStringLiteral("TRACK.TXD"));
    fixtures::writeResultsFile(race.resultfile, {winner(1, 40), third, small, winner(2, 60)});
    {
        QFile f(race.resultfile);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(winner(9, 90).encode().left(78));
    }
    {
        // The part-record is named in the profile's warning, for the screen to show; none is shown here.
        ScriptedMessages messages;
        p = buildWinningRangeProfile(race, results);
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_TRUE(p.fileWarning.contains(race.resultfile + QStringLiteral("\nends in 78 bytes")))
            << p.fileWarning.toStdString();
    }
    EXPECT_TRUE(p.FromFile);
    EXPECT_EQ(p.sums.Firsts, cy(2));
    EXPECT_EQ(p.AverageTab, cy(1.5));
    EXPECT_EQ(p.AveragePlace, cy(50));
    EXPECT_EQ(p.sums.PlaceDividends, cy(2.6));
    ASSERT_EQ(results.tally.size(), 10u);
    EXPECT_EQ(results.row(1).NotationKey, QStringLiteral("1st Pl"));
    EXPECT_EQ(results.row(1).SumTab, cy(3));
    EXPECT_EQ(results.row(2).Firsts, Currency());

    // An empty file is a results file without winners: averages 0, the fixed lines only.
    fixtures::writeResultsFile(race.resultfile, {});
    p = buildWinningRangeProfile(race, results);
    EXPECT_TRUE(p.FromFile);
    EXPECT_EQ(p.AverageTab, Currency());
    EXPECT_EQ(p.AveragePlace, Currency());
    EXPECT_EQ(results.tally.size(), 10u);
    EXPECT_TRUE(averageLines(p.sums).empty());
    EXPECT_TRUE(p.fileWarning.isEmpty());

    // A file named but missing gives the fixed profile and is not created; one that cannot be read
    // says so and gives the fixed profile too.
    race.resultfile = dir.filePath(QStringLiteral("GONE.TXD"));
    ScriptedMessages messages;
    p = buildWinningRangeProfile(race, results);
    EXPECT_FALSE(p.FromFile);
    EXPECT_TRUE(results.tally.empty());
    EXPECT_FALSE(QFile::exists(race.resultfile));
    EXPECT_TRUE(messages.shown().empty());
    race.resultfile = dir.path();
    p = buildWinningRangeProfile(race, results);
    EXPECT_FALSE(p.FromFile);
    EXPECT_EQ(messages.shown().size(), 1u);
}

TEST(WinningRange, AFileThatOpensButCannotBeMappedGivesTheFixedProfile)
{
    // A kernel attribute file opens and reports a length of whole records but cannot be mapped.
    const QString path = QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled");
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly) || probe.size() < ResultRecord::Length || probe.map(0, ResultRecord::Length))
        GTEST_SKIP() << "no unmappable file on this system";
    probe.close();
    RaceState race;
    race.thisrace.Prize = kPrize;
    race.resultfile = path;
    ResultsState results;
    ScriptedMessages messages;
    const WinningRangeProfile p = buildWinningRangeProfile(race, results);
    EXPECT_FALSE(p.FromFile);
    EXPECT_EQ(p.AverageTab, cy(4.7));
    EXPECT_TRUE(results.tally.empty());
    ASSERT_EQ(messages.shown().size(), 1u);
}
