// The strike-rate texts of a group and the label lines of each kind.
#include "jockeytrainer/StrikeRateTexts.h"

#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// Every amount in the cases goes through Currency, the type the group's fields hold, so the
// expected texts rest on Currency's values and not on raw doubles.
Currency n(double v) { return Currency::fromDouble(v); }

// Fills one group of the record. The StrikeGroup is a local, yet the figures must land in the
// record: its members refer to the fields of j, so assigning to g.runs changes j itself. The later
// calls that read j depend on this.
void setGroup(JockeyTrainerRecord& j, JTGroup group, double runs, double wins, double places, double dividends)
{
    StrikeGroup g = strikeGroup(j, group);
    g.runs = n(runs);
    g.wins = n(wins);
    g.places = n(places);
    g.dividends = n(dividends);
}

} // namespace

// Digits after the second decimal are dropped, not rounded: 2 of 3 is 66.666... and gives 66.66%,
// where rounding would give 66.67%. Trailing zeros go too, so 1 of 8 reads 12.5% and 1 of 2 reads
// 50%.
TEST(StrikeRateTexts, PercentagesAreCutAfterTwoDecimals)
{
    struct Case {
        double count, runs;
        const char* text;
    };
    // 29 of 100 guards the cut against binary fractions: in doubles 29 / 100 * 100 comes out just
    // under 29, and a plain cut would then show 28.99%.
    const Case cases[] = {{1, 3, "33.33%"}, {2, 3, "66.66%"}, {1, 8, "12.5%"}, {1, 2, "50%"}, {3, 3, "100%"},
                          {1, 200, "0.5%"}, {29, 100, "29%"}, {1, 6, "16.66%"}, {5, 12, "41.66%"}, {0, 5, "0%"}};
    // The fallback "none" turns an absent text into an ordinary mismatch, so the loop goes on to
    // the other cases.
    for (const Case& c : cases)
        EXPECT_EQ(strikePercentText(c.count, c.runs).value_or(QStringLiteral("none")), QString::fromLatin1(c.text))
            << c.count << " of " << c.runs;
    // Without runs there is no percentage at all, which differs from 0 of 5, where the text is 0%.
    EXPECT_FALSE(strikePercentText(2, 0).has_value());
}

TEST(StrikeRateTexts, DollarsPerWinAreCutAfterOneDecimal)
{
    struct Case {
        double dividends, wins;
        const char* text;
    };
    // 12.5 / 3 is 4.1666..., cut to $4.1. The cut works on the written number: 2.05 keeps its zero
    // as $2.0, while 4 / 2 has no decimals and stays $2. Below one dollar the leading zero is left
    // out. Without wins the text is $0, whatever the dividends are.
    const Case cases[] = {{15.90, 3, "$5.3"}, {12.5, 3, "$4.1"}, {2.05, 1, "$2.0"}, {4, 2, "$2"},
                          {0.75, 1, "$.7"},   {10, 2, "$5"},     {0, 0, "$0"},      {7.5, 0, "$0"}};
    for (const Case& c : cases)
        EXPECT_EQ(perWinText(n(c.dividends), n(c.wins)), QString::fromLatin1(c.text)) << c.dividends << "/" << c.wins;
}

TEST(StrikeRateTexts, EachKindShowsItsHeadingAndItsGroupsLines)
{
    JockeyTrainerRecord j;
    setGroup(j, JTGroup::Jockey, 12, 3, 2, 4.20 + 5.10 + 6.60);
    setGroup(j, JTGroup::Trainer, 5, 0, 1, 0);
    setGroup(j, JTGroup::Combo, 4, 2, 0, 8);

    j.Choice = JTKind::JockeyOnly;
    // The place percentage counts the wins as well: (3 + 2) of 12 is 41.66%. The dollars are 15.9
    // / 3. Showing the kind also stores the three texts in the record, as the next lines check.
    EXPECT_EQ(showKind(j), QStringLiteral("Jockey stats w/out Trainer\rRides:12 Wins:3 Places:2\rWin 25% ($5.3)  Place 41.66%\r"));
    EXPECT_EQ(j.JockeyWinPct, QStringLiteral("25%"));
    EXPECT_EQ(j.JockeyPlacePct, QStringLiteral("41.66%"));
    EXPECT_EQ(j.JockeyPerWin, QStringLiteral("$5.3"));

    j.Choice = JTKind::TrainerOnly;
    j.TrainerWinPct = QStringLiteral("old");
    // Without wins the bracketed dollars are left out of the label, and 1 place in 5 starts gives
    // 20%.
    EXPECT_EQ(showKind(j), QStringLiteral("Trainer stats w/out Jockey\rStarts:5 Wins:0 Places:1\rWin 0% Place 20%\r"));
    EXPECT_EQ(j.TrainerPerWin, QStringLiteral("$0"));
    EXPECT_EQ(j.TrainerWinPct, QStringLiteral("old")); // kept without wins

    j.Choice = JTKind::Pair;
    EXPECT_EQ(showKind(j), QStringLiteral("Jockey/Trainer combined stats\rStarts:4 Wins:2 Places:0\rWin 50% ($4)  Place 50%\r"));
    EXPECT_EQ(j.ComboPlacePct, QStringLiteral("50%"));

    j.Choice = JTKind::Nothing;
    EXPECT_EQ(showKind(j), QStringLiteral("No stats available:\r"));
    // A kind outside the known ones gives no text, which differs from Nothing, whose text is a
    // line of its own.
    j.Choice = 7;
    EXPECT_FALSE(showKind(j).has_value());

    EXPECT_EQ(kindColours(JTKind::Pair)->background, 15);
    EXPECT_EQ(kindColours(JTKind::JockeyOnly)->text, 15);
    EXPECT_EQ(kindColours(JTKind::TrainerOnly)->text, 14);
}

TEST(StrikeRateTexts, AnEmptyGroupAndOneWithoutRunsNeverDivideByZero)
{
    JockeyTrainerRecord j;
    EXPECT_EQ(showGroupRate(j, JTGroup::Jockey), QStringLiteral("Rides:0 Wins:0 Places:0\rWin 0% Place 0%\r"));
    EXPECT_EQ(j.JockeyPerWin, QStringLiteral("$0"));

    // A file made elsewhere: wins and places without runs show "-" and store blank texts.
    setGroup(j, JTGroup::Trainer, 0, 2, 1, 9);
    EXPECT_EQ(showGroupRate(j, JTGroup::Trainer), QStringLiteral("Starts:0 Wins:2 Places:1\rWin - ($4.5)  Place -\r"));
    EXPECT_EQ(j.TrainerWinPct, QString());
    EXPECT_EQ(j.TrainerPlacePct, QString());

    // Counts at the edge of the field neither overflow nor crash.
    StrikeGroup g = strikeGroup(j, JTGroup::Combo);
    // The smallest raw run count under the largest wins gives the biggest ratio the fields can
    // hold. Only the lengths of the stored texts are checked, since the point is that they stay
    // bounded.
    g.runs = Currency::fromRaw(1);
    g.wins = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    g.places = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    g.dividends = Currency::fromRaw(std::numeric_limits<std::int64_t>::min());
    showGroupRate(j, JTGroup::Combo);
    EXPECT_LE(j.ComboWinPct.size(), 6);
    EXPECT_LE(j.ComboPerWin.size(), 10);
}
