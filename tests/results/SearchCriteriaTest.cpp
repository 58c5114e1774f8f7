// The criteria table: every list's entries in order, the labels, and each kind of test at its bounds.
#include "fixtures/QStringPrinting.h"
#include "fixtures/results/ResultsWriter.h"
#include "results/SearchCriteria.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

QStringList texts(const CriterionList& list)
{
    QStringList out;
    for (const CriterionEntry& e : list.entries)
        out << e.text;
    return out;
}

QStringList numbered(const QString& prefix, int first, int last)
{
    QStringList out;
    for (int k = first; k <= last; ++k)
        out << prefix + QString::number(k);
    return out;
}

TEST(SearchCriteria, EveryListHoldsItsEntriesInOrder)
{
    const std::map<QString, QStringList> expected{
        {QStringLiteral("Hachlist"), numbered(QStringLiteral("#"), 1, 6)},
        {QStringLiteral("Notelist"), {"W/P", "F", "W/P+F", "None"}},
        {QStringLiteral("TGlist"), numbered(QStringLiteral("T"), 1, 6) + QStringList{"T1-T3", "T1-T4", "T1-T5", "T1-T6"}},
        {QStringLiteral("Ratelist"), numbered(QStringLiteral("R"), 1, 10) + QStringList{"R1-R5", "R3-R8", "R5-R10"}},
        {QStringLiteral("L2Flist"), {"1-3", "3-5", "5-7", "7-9", "9-11", "11-15", "1-5", "1-10", "1-15", ">15"}},
        {QStringLiteral("Seedlist"), numbered(QStringLiteral("S"), 1, 6) + QStringList{"S1-S3", "S1-S4", "S1-S5", "S1-S6"}},
        {QStringLiteral("FCList"), {"1-2", "2-3", "3-4", "4-5", ">5"}},
        {QStringLiteral("KgList"), {"48-54", "52-56", "52-58", "52-60", ">60"}},
        {QStringLiteral("TABList"), QStringList{"1-5", "1-10", "1-15", "5-10", "10-15"} + numbered(QString(), 1, 15)},
        {QStringLiteral("Distlist"),
         {"<=1000", "1000-1200", "1000-1350", "1000-1500", "1500-1800", "1500-2000", "1600-1800", "2000-3000", ">3000"}},
        {QStringLiteral("Purselist"),
         {"<5000", "10000 - 20000", "20000 - 30000", "30000 - 40000", "40000 - 50000", "50000 - 60000", "60000 - 70000",
          "70000 - 80000", "80000 - 90000", "90000 - 100000", ">100000"}},
        {QStringLiteral("DistUDList"),
         {"+-50", "+-100", "+-200", "+-300", "+-400", "+-500", "+-600", "+-700", "+-800", "+-900", "+-1000", ">=+1000",
          "<=-1000"}},
        {QStringLiteral("SPriceList"), {"1-3$", "1-10$", "3-5$", "5-7$", "5-10$", "7-10$", "5-15$", ">15$"}},
        {QStringLiteral("JumpedList"), numbered(QString(), 6, 24)},
        {QStringLiteral("RaceTypeList"), {}},
        {QStringLiteral("CondList"), {"Fast", "Good", "Dead", "Slow", "Heavy"}},
        {QStringLiteral("DollSRlist"),
         {"1-500", "500-1000", "1000-2000", "2000-3000", "3000-4000", "4000-5000", "5000-6000", "6000-7000", "7000-10000",
          "10000-20000", "20000-30000", ">30000"}},
        {QStringLiteral("RunsList"), {"None", "1-5", "1-10", "1-15", "1-20", "1-25", "1-35", "1-40", "1-50", ">50"}},
        {QStringLiteral("SRList"), {">20%", ">30%", ">40%", ">50%", ">60%", ">70%", ">80%", ">90%"}},
        {QStringLiteral("Placelist"), {"1st", "2nd", "3rd"}},
    };
    // The search's order of the criteria, by their numbers.
    const std::vector<int> order{1, 2, 4, 5, 6, 3, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 8};
    ASSERT_EQ(searchCriteria().size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const CriterionList& list = searchCriteria()[i];
        EXPECT_EQ(list.criterion, order[i]) << list.listName;
        EXPECT_EQ(&criterionList(list.criterion), &list);
        EXPECT_EQ(texts(list), expected.at(QString::fromLatin1(list.listName))) << list.listName;
    }
}

TEST(SearchCriteria, LabelsPutThePrefixFirst)
{
    struct Case {
        int criterion;
        int position;
        const char* label;
    };
    for (const Case& c : {Case{Criterion::Hash, 2, "#2"}, Case{Criterion::LastTwo, 1, "L2F1-3"},
                          Case{Criterion::FinishCalc, 5, "FCa>5"}, Case{Criterion::Weight, 1, "Kg48-54"},
                          Case{Criterion::Tab, 6, "TAB1"}, Case{Criterion::Distance, 1, "Me<=1000"},
                          Case{Criterion::Purse, 7, "PM*60000 - 70000"}, Case{Criterion::DistanceChange, 1, "D+-50"},
                          Case{Criterion::Price, 8, "SP*>15$"}, Case{Criterion::Starters, 19, "St*24"},
                          Case{Criterion::DollarStrike, 12, "SR$>30000"}, Case{Criterion::Runs, 1, "Ru*None"},
                          Case{Criterion::StrikeRate, 8, "SR>90%"}, Case{Criterion::Place, 1, "Win"},
                          Case{Criterion::Place, 3, "3rd"}, Case{Criterion::Condition, 2, "Good"}}) {
        const CriterionList& list = criterionList(c.criterion);
        const QString text = list.entries.at(static_cast<std::size_t>(c.position - 1)).text;
        EXPECT_EQ(list.label(c.position, QStringLiteral("  ") + text + QStringLiteral(" ")), QString::fromLatin1(c.label));
    }
}

// Whether a record with `value` in the criterion's field passes the entry at `position`.
bool passes(int criterion, int position, double value, int starters = 8)
{
    const CriterionList& list = criterionList(criterion);
    ResultRecord r = fixtures::result();
    r.Starters = static_cast<std::int16_t>(starters);
    QByteArray bytes = r.encode();
    if (list.money) {
        const std::int64_t raw = Currency::fromDouble(value).raw();
        for (int i = 0; i < 8; ++i)
            bytes[list.field + i] = static_cast<char>((static_cast<std::uint64_t>(raw) >> (8 * i)) & 0xff);
    } else {
        const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
        bytes[list.field] = static_cast<char>(v & 0xff);
        bytes[list.field + 1] = static_cast<char>(v >> 8);
    }
    return list.passes(list.entries.at(static_cast<std::size_t>(position - 1)), ResultFields(bytes.constData()));
}

TEST(SearchCriteria, TestsHoldAtTheirBounds)
{
    struct Case {
        const char* what;
        int criterion;
        int position;
        double value;
        bool passes;
        int starters = 8;
    };
    const Case cases[] = {
        {"R3 exactly", Criterion::Rating, 3, 3, true},
        {"R3 not 4", Criterion::Rating, 3, 4, false},
        {"L2F 11-15 takes 15", Criterion::LastTwo, 6, 15, true},
        {"L2F 1-15 takes 15", Criterion::LastTwo, 9, 15, true},
        {"L2F >15 drops 15", Criterion::LastTwo, 10, 15, false},
        {"L2F >15 takes 15.0001", Criterion::LastTwo, 10, 15.0001, true},
        {"FC 4-5 takes 5", Criterion::FinishCalc, 4, 5, true},
        {"FC >5 takes 5", Criterion::FinishCalc, 5, 5, true},
        {"Kg 52-60 takes 60", Criterion::Weight, 4, 60, true},
        {"Kg >60 takes 60", Criterion::Weight, 5, 60, true},
        {"Kg 48-54 drops 47.9999", Criterion::Weight, 1, 47.9999, false},
        {"TAB 1 is position 6", Criterion::Tab, 6, 1, true},
        {"TAB 10-15 drops 16", Criterion::Tab, 5, 16, false},
        {"TAB 10-15 takes 10", Criterion::Tab, 5, 10, true},
        {"<=1000 takes 1000", Criterion::Distance, 1, 1000, true},
        {"<=1000 drops 1001", Criterion::Distance, 1, 1001, false},
        {">3000 takes 3000", Criterion::Distance, 9, 3000, true},
        {"<5000 takes 5000", Criterion::Purse, 1, 5000, true},
        {"40000 - 50000 takes 50000", Criterion::Purse, 5, 50000, true},
        {">100000 takes 100000", Criterion::Purse, 11, 100000, true},
        {"+-50 takes -50", Criterion::DistanceChange, 1, -50, true},
        {"+-50 drops 51", Criterion::DistanceChange, 1, 51, false},
        {"<=-1000 takes -1000", Criterion::DistanceChange, 13, -1000, true},
        {"<=-1000 drops -999", Criterion::DistanceChange, 13, -999, false},
        {">=+1000 takes 1000", Criterion::DistanceChange, 12, 1000, true},
        {">15$ takes 15", Criterion::Price, 8, 15, true},
        {"starters 24", Criterion::Starters, 19, 24, true, 24},
        {"Fast is 0", Criterion::Condition, 1, 0, true},
        {"Heavy is 4", Criterion::Condition, 5, 4, true},
        {"Runs None is 0", Criterion::Runs, 1, 0, true},
        {"Runs 1-5 drops 12", Criterion::Runs, 2, 12, false},
        {">50 runs takes 50", Criterion::Runs, 10, 50, true},
        {">60% takes 60", Criterion::StrikeRate, 5, 60, true},
        {">60% drops 59.9999", Criterion::StrikeRate, 5, 59.9999, false},
        {"notation None is 0", Criterion::Notation, 4, 0, true},
        {"seed 2 needs 7 starters", Criterion::Seed, 2, 2, false, 6},
        {"seed 2 with 7 starters", Criterion::Seed, 2, 2, true, 7},
        {"S1-S3 drops unseeded", Criterion::Seed, 7, 0, false, 12},
        {"S1-S3 takes 3", Criterion::Seed, 7, 3, true, 12},
        {"place 2nd", Criterion::Place, 2, 2, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(passes(c.criterion, c.position, c.value, c.starters), c.passes) << c.what;
    EXPECT_EQ(criterionList(Criterion::TimeGraph).entries[7].toprange, 4);
    EXPECT_EQ(criterionList(Criterion::Seed).entries[6].toprange, 3);
}

TEST(SearchCriteria, RaceTypesTestTheirCodeAndOnlyAFirstLineOfCodeZeroMeansEveryRace)
{
    struct Case {
        int position;
        const char* code;
        MatchTest test;
        int low;
    };
    const Case cases[] = {
        {1, "0", MatchTest::Any, 0},       // "All race types,0": every race
        {1, "abc", MatchTest::Any, 0},     // no number: code 0
        {1, "1", MatchTest::Exact, 1},     // a list whose first line is "Maiden,1"
        {2, " 12,old", MatchTest::Exact, 12},
        {3, "abc", MatchTest::Exact, 0},   // a later line of code 0 tests code 0
    };
    for (const Case& c : cases) {
        const CriterionEntry entry = raceTypeEntry(c.position, QStringLiteral("Type"), QString::fromLatin1(c.code));
        EXPECT_EQ(entry.test, c.test) << c.position << " " << c.code;
        EXPECT_EQ(entry.low, Currency::fromInt(c.low)) << c.position << " " << c.code;
    }
}

} // namespace
