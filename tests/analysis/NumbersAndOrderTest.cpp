// The number texts of the analysis views, the seeding order of the rating rows, and the race line.
#include "analysis/RaceLine.h"
#include "analysis/SeedingSort.h"
#include "analysis/ShortNumber.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// Inputs and expected values pass through the same conversion to fixed point, so neighbours such
// as 7.4999 and 7.5 stay distinct and equal figures compare exactly.
Currency cy(double v) { return Currency::fromDouble(v); }

// Sets the TAB and the four sort keys. The last three keys default to 0, so a case spells out no
// more than the keys that decide it.
RunnerRecord row(int tab, double rating, double l2f = 0, double fcalc = 0, double speed = 0)
{
    RunnerRecord r;
    r.TabNumber = static_cast<std::int16_t>(tab);
    r.Rating = cy(rating);
    r.LastTwoFinish = cy(l2f);
    r.FinishCalc = cy(fcalc);
    r.Speed = cy(speed);
    return r;
}

// Reduces the rows to their TABs so that one vector comparison checks the whole order. The TABs
// within a case must differ, or two exchanged rows would look the same.
std::vector<int> tabsOf(const std::vector<RunnerRecord>& rows)
{
    std::vector<int> tabs;
    for (const RunnerRecord& r : rows)
        tabs.push_back(r.TabNumber);
    return tabs;
}

} // namespace

TEST(ShortNumber, ShortestDecimalWritingWithoutLeadingZero)
{
    const struct {
        double value;
        const char* trimmed;
    } cases[] = {
        {7.5, "7.5"}, {0.5, ".5"}, {-0.5, "-.5"}, {12, "12"}, {0, "0"}, {-12, "-12"},
        {3.45, "3.45"}, {123.0001, "123.0001"}, {-2.78, "-2.78"}, {10.25, "10.25"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trimmedShortNumber(cy(c.value)), QString::fromLatin1(c.trimmed)) << c.value;
        const QString shortForm = shortNumber(cy(c.value));
        // The untrimmed form holds a blank where a minus would stand: 0.5 gives " .5" and -0.5
        // gives "-.5". Zero is not negative, so it gets the blank too.
        EXPECT_EQ(shortForm, (c.value < 0 ? QString() : QStringLiteral(" ")) + QString::fromLatin1(c.trimmed));
    }
    // The smallest raw value has no positive counterpart in 64 bits, so negating it before writing
    // the digits would overflow. One raw unit is a ten-thousandth, which puts the point before the
    // last four digits.
    EXPECT_EQ(trimmedShortNumber(Currency::fromRaw(std::numeric_limits<std::int64_t>::min())),
              QStringLiteral("-922337203685477.5808"));
    EXPECT_EQ(trimmedShortNumber(1200.0), QStringLiteral("1200"));
    EXPECT_EQ(trimmedShortNumber(0.25), QStringLiteral(".25"));
    EXPECT_EQ(trimmedShortNumber(-0.25), QStringLiteral("-.25"));
    EXPECT_EQ(trimmedShortNumber(std::int64_t{-7}), QStringLiteral("-7"));
}

TEST(SeedingSort, RatingThenLastTwoThenFinishCalcThenSpeed)
{
    // L2F sorts upwards, the other three keys downwards, and a later key counts only when the
    // earlier ones tie. In the second case TAB 2 has the highest FCalc, 9, yet ends last because
    // its rating 6 is below 7.5.
    const struct {
        const char* what;
        std::vector<RunnerRecord> rows;
        std::vector<int> order;
    } cases[] = {
        {"two 7.5 ahead of 6, lower L2F first",
         {row(1, 6, 1), row(2, 7.5, 4), row(3, 7.5, 3)}, {3, 2, 1}},
        {"L2F equal: higher FCalc first",
         {row(1, 7.5, 3, 1.2), row(2, 6, 0, 9), row(3, 7.5, 3, 1.5)}, {3, 1, 2}},
        {"L2F and FCalc equal: higher speed first",
         {row(1, 7.5, 3, 1.5, 16.1), row(2, 7.5, 3, 1.5, 16.2), row(3, 6)}, {2, 1, 3}},
        {"the four decimals count exactly",
         {row(1, 7.4999), row(2, 7.5), row(3, 7.5001)}, {3, 2, 1}},
        {"one row: nothing to do", {row(9, 1)}, {9}},
        {"three rows, reversed", {row(1, 1), row(2, 2), row(3, 3)}, {3, 2, 1}},
        {"four rows", {row(1, 2, 5), row(2, 8), row(3, 2, 4), row(4, 9)}, {4, 2, 3, 1}},
        {"four rows already in order", {row(4, 9), row(2, 8), row(3, 2, 4), row(1, 2, 5)}, {4, 2, 3, 1}},
        {"no rows", {}, {}},
    };
    for (const auto& c : cases) {
        // The sort works in place and the case table is const, so each case sorts a copy.
        std::vector<RunnerRecord> rows = c.rows;
        sortRatingsForSeeding(rows);
        EXPECT_EQ(tabsOf(rows), c.order) << c.what;
    }
}

TEST(SeedingSort, RowsAreExchangedWhole)
{
    std::vector<RunnerRecord> rows{row(1, 2), row(2, 8)};
    rows[0].Name = QStringLiteral("ALPHA");
    rows[0].DollarAverage = cy(123.99);
    // Rating 8 beats 2, so TAB 1 moves from index 0 to index 1. Its name and dollar average are no
    // sort keys and must travel with it.
    sortRatingsForSeeding(rows);
    EXPECT_EQ(rows[1].TabNumber, 1);
    EXPECT_EQ(rows[1].Name, QStringLiteral("ALPHA"));
    EXPECT_EQ(rows[1].DollarAverage, cy(123.99));
}

TEST(RaceLine, VenueRaceDateLengthAndCondition)
{
    RaceState race;
    race.racedatelong = QStringLiteral("5-April-2002");
    RaceDetailTexts boxes{QStringLiteral("NORTHFIELD  "), QStringLiteral(" 3 "), QStringLiteral(" 1200 m"),
                          QStringLiteral("50000"), QStringLiteral("Good"), QString()};
    // The lambda captures boxes by reference, so later changes to boxes.raceLength reach the next
    // raceLine call without setting the callback again.
    race.raceDetailTexts = [&] { return boxes; };
    const QDate today(2002, 5, 9);

    race.metric = true;
    race.condgood = true;
    // The venue keeps its two trailing blanks and gains a separating one, while the race number
    // loses its blanks. The unit word comes from race.metric, not from the letter in the box.
    EXPECT_EQ(raceLine(race, today),
              QStringLiteral("NORTHFIELD   Race 3 on 5-April-2002 over 1200 metres Printed on 9-May-2002:Track is Good"));

    // A race in furlongs: the box holds yards.
    race.metric = false;
    boxes.raceLength = QStringLiteral("1320 y");
    EXPECT_EQ(raceLine(race, today),
              QStringLiteral("NORTHFIELD   Race 3 on 5-April-2002 over 1320 yards Printed on 9-May-2002:Track is Good"));

    // The length's value, whatever the user typed after it.
    race.metric = true;
    boxes.raceLength = QStringLiteral("1600");
    EXPECT_TRUE(raceLine(race, today).contains(QStringLiteral(" over 1600 metres ")));

    // No condition: the line ends with its blank.
    race.condgood = false;
    // The printed date belongs to the condition part: with no flag set it is missing as well,
    // although today is still passed in.
    EXPECT_EQ(raceLine(race, today), QStringLiteral("NORTHFIELD   Race 3 on 5-April-2002 over 1600 metres "));
}

TEST(RaceLine, LastConditionFlagInTheOrderFastGoodSlowDeadHeavyWins)
{
    const struct {
        // The fields list dead before slow, but the flags are weighed slow before dead. The case
        // with both set therefore expects Dead.
        bool fast, good, dead, slow, heavy;
        const char* word;
    } cases[] = {
        {true, false, false, false, false, ":Track is Fast"},
        {false, false, true, false, false, ":Track is Dead"},
        {false, false, false, true, false, ":Track is Slow"},
        {false, false, false, false, true, ":Track is Heavy"},
        {true, true, false, false, false, ":Track is Good"},
        {false, false, true, true, false, ":Track is Dead"},
        {true, false, false, true, true, ":Track is Heavy"},
        {false, false, false, false, false, ""},
    };
    for (const auto& c : cases) {
        RaceState race;
        race.condfast = c.fast;
        race.condgood = c.good;
        race.conddead = c.dead;
        race.condslow = c.slow;
        race.condheavy = c.heavy;
        EXPECT_EQ(trackConditionPart(race), QString::fromLatin1(c.word));
    }
}
