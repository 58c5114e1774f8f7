// The prominence ranking: the link to the time-graph summary, the four orders and their rank totals,
// and the final order, on the worked five-runner field and on the edge cases of the link.
#include "analysis/ProminenceRanking.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

Currency cy(double v) { return Currency::fromDouble(v); }

// The figures are positional and all of type double, so a swapped pair compiles. The order is
// place, L2F, rating, FCalc, speed, lengths lost, dollars.
RunnerRecord runner(int tab, double place, double l2f, double rating, double fcalc, double speed, double lengths,
                    double dollars)
{
    RunnerRecord r;
    r.TabNumber = static_cast<std::int16_t>(tab);
    r.PlaceStrikeRate = cy(place);
    r.LastTwoFinish = cy(l2f);
    r.Rating = cy(rating);
    r.FinishCalc = cy(fcalc);
    r.Speed = cy(speed);
    r.LengthsLost = cy(lengths);
    r.DollarAverage = cy(dollars);
    return r;
}

// The five runners of the worked example; no summary rows, so their lengths lost stay as given.
std::vector<RunnerRecord> workedField()
{
    // The field holds deliberate ties: place 40 for TABs 1 and 3, L2F 6 and rating 8 for TABs 2
    // and 4, dollars 5 for TABs 1 and 4. Changing a figure can change the expected totals.
    return {runner(1, 40, 3.5, 7, 2, 16.1, 1.5, 5), runner(2, 55, 6, 8, 3, 16.3, 0.5, 12),
            runner(3, 40, 2, 6, 1, 16.0, 2.0, 9), runner(4, 25, 6, 8, 4, 16.2, 0.5, 5),
            runner(5, 60, 8, 5, 2, 15.9, 3.0, 20)};
}

std::vector<std::pair<int, int>> tabsAndTotals(const std::vector<RunnerRecord>& rows)
{
    std::vector<std::pair<int, int>> out;
    for (const RunnerRecord& r : rows)
        out.emplace_back(r.TabNumber, r.ProminenceSum);
    return out;
}

} // namespace

TEST(ProminenceRanking, WorkedFieldEndsInItsOrderWithItsTotalsWhateverTheInputOrder)
{
    // Each of the four orders hands out the ranks 1 to 5 once, so the totals must add up to 4 x 15
    // = 60. Equal totals (5 and 3 at 12, 4 and 1 at 13) still have a fixed order.
    const std::vector<std::pair<int, int>> expected{{2, 10}, {5, 12}, {3, 12}, {4, 13}, {1, 13}};
    std::vector<RunnerRecord> rows = workedField();
    // next_permutation stops after the last order in ascending sequence, so the indices must start
    // sorted for the loop to visit all 120 input orders.
    std::vector<int> order{0, 1, 2, 3, 4};
    do {
        std::vector<RunnerRecord> shuffled;
        for (int i : order)
            shuffled.push_back(rows[static_cast<std::size_t>(i)]);
        sortprominence(shuffled, TimeGraphTables{});
        // An ASSERT ends the test at the first wrong permutation instead of repeating the failure
        // for the others.
        ASSERT_EQ(tabsAndTotals(shuffled), expected);
    } while (std::next_permutation(order.begin(), order.end()));

    sortprominence(rows, TimeGraphTables{});
    QStringList scores;
    for (const RunnerRecord& r : rows)
        scores << QString::number(prominenceScore(r.ProminenceSum).toDouble());
    // The score is 10 less a tenth of the total: 10 gives 9, 12 gives 8.8 and 13 gives 8.7.
    EXPECT_EQ(scores, (QStringList{"9", "8.8", "8.8", "8.7", "8.7"}));
}

TEST(ProminenceRanking, OneRunnerAndRowsEqualInEveryKey)
{
    std::vector<RunnerRecord> one{runner(4, 10, 3, 5, 1, 16, 1, 5)};
    sortprominence(one, TimeGraphTables{});
    // A lone runner ranks first in each of the four orders, so its total is 4 x 1.
    EXPECT_EQ(one[0].ProminenceSum, 4);

    // Equal in every key of every order, TAB included: nothing moves and row j totals 4 j.
    std::vector<RunnerRecord> same(3, runner(7, 10, 3, 5, 1, 16, 1, 5));
    // The names are the one difference between the three rows, which makes an exchange visible.
    same[0].Name = QStringLiteral("A");
    same[1].Name = QStringLiteral("B");
    same[2].Name = QStringLiteral("C");
    sortprominence(same, TimeGraphTables{});
    EXPECT_EQ(same[0].Name, QStringLiteral("A"));
    EXPECT_EQ(same[2].Name, QStringLiteral("C"));
    EXPECT_EQ(same[0].ProminenceSum, 4);
    EXPECT_EQ(same[1].ProminenceSum, 8);
    EXPECT_EQ(same[2].ProminenceSum, 12);
}

TEST(ProminenceRanking, LinkCountsUnscratchedRowsAndCopiesWeightAndLengthsLost)
{
    TimeGraphTables tg;
    const char* tabs[] = {"3", "7_S", "5", "8_s", "9", "9"};
    const char* averages[] = {"2.5_1.75", "1_1", "2.5", "", "1_2.25", "1_0.5"};
    const char* weights[] = {"54.5", "55", "", "56", "57", "58"};
    // The table is addressed from row 1 and the arrays from 0. Column 1 holds the TAB with an
    // optional scratched mark, column 3 the lengths lost after the underscore, column 8 the last
    // weight.
    for (int r = 1; r <= 6; ++r) {
        tg.sum(r, 1) = QString::fromLatin1(tabs[r - 1]);
        tg.sum(r, 3) = QString::fromLatin1(averages[r - 1]);
        tg.sum(r, 8) = QString::fromLatin1(weights[r - 1]);
    }
    // Lengths lost start at 9, a figure absent from column 3, so a row that was not written to can
    // be told from one that was.
    std::vector<RunnerRecord> rows{runner(3, 0, 0, 0, 0, 0, 9, 0), runner(5, 0, 0, 0, 0, 0, 9, 0),
                                   runner(9, 0, 0, 0, 0, 0, 9, 0), runner(11, 0, 0, 0, 0, 0, 9, 0)};
    rows[3].TimeGraphPos = QStringLiteral("T4 ");
    rows[3].LastWeight = cy(51);
    linkTimeGraph(rows, tg);

    // Positions are text padded to three characters. Counting runs over the unscratched rows: 3 is
    // first, 5 second, and the two rows of 9 third and fourth.
    EXPECT_EQ(rows[0].TimeGraphPos, QStringLiteral("1  "));
    EXPECT_EQ(rows[0].LengthsLost, cy(1.75));
    EXPECT_EQ(rows[0].LastWeight, cy(54.5));
    EXPECT_EQ(rows[1].TimeGraphPos, QStringLiteral("2  ")) << "7_S takes no position";
    EXPECT_EQ(rows[1].LengthsLost, cy(9)) << "a column 3 without _ leaves it";
    EXPECT_EQ(rows[1].LastWeight, Currency()) << "an empty column 8 reads as 0";
    EXPECT_EQ(rows[2].TimeGraphPos, QStringLiteral("4  ")) << "8_s takes none either; the last row of 9 wins";
    EXPECT_EQ(rows[2].LengthsLost, cy(0.5));
    EXPECT_EQ(rows[2].LastWeight, cy(58));
    EXPECT_EQ(rows[3].TimeGraphPos, QStringLiteral("T4 ")) << "a runner without a row keeps its values";
    EXPECT_EQ(rows[3].LastWeight, cy(51));
    EXPECT_EQ(rows[3].LengthsLost, cy(9));
}
