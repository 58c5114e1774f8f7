/*
 * Builds a fixed table of search tests and looks rows up in it. Small helpers turn a shown text
 * and its limits into one entry, list builders string entries together, and makeCriteria sets each
 * list beside the field it tests and its label parts. The finished table lives in a static inside
 * searchCriteria, so criterionList can hand out references into it. Race types have no fixed
 * entries there; raceTypeEntry makes theirs one at a time from a name and a code text.
 */
#include "results/SearchCriteria.h"

#include "platform/TextNumber.h"

namespace tarvex {
namespace {

// Limits are held as fixed-point values because passes compares raw integers: a 16-bit field is
// multiplied by Currency::Scale first, so both sides stand on the same scale.
Currency c(double v)
{
    return Currency::fromDouble(v);
}

// The high limit stays at its default, since passes reads it for Range alone.
CriterionEntry exact(const QString& text, double v)
{
    return {text, MatchTest::Exact, c(v), Currency(), 0};
}

// A toprange of 0 marks an ordinary range. The T1-TN and S1-SN entries pass N here; R1-R5 and the
// other ranges leave it at 0.
CriterionEntry range(const QString& text, double low, double high, int toprange = 0)
{
    return {text, MatchTest::Range, c(low), c(high), toprange};
}

CriterionEntry atMost(const QString& text, double v)
{
    return {text, MatchTest::AtMost, c(v), Currency(), 0};
}

CriterionEntry atLeast(const QString& text, double v)
{
    return {text, MatchTest::AtLeast, c(v), Currency(), 0};
}

// The limit itself fails this test. With 15, a value of 15 belongs to the bands 11-15 and 1-15 but
// not to ">15".
CriterionEntry above(const QString& text, double v)
{
    return {text, MatchTest::Above, c(v), Currency(), 0};
}

QString s(const char* text)
{
    return QString::fromLatin1(text);
}

// Entries "<prefix>1" .. "<prefix>n", each exactly its number plus `offset`.
std::vector<CriterionEntry> numbered(const char* prefix, int first, int last)
{
    // Both ends are included, so "#" with 1 and 6 gives "#1" to "#6" testing 1 to 6. A first above
    // last gives an empty list.
    std::vector<CriterionEntry> out;
    for (int k = first; k <= last; ++k)
        out.push_back(exact(s(prefix) + QString::number(k), k));
    return out;
}

// Entries "a-b" (with the given separator and ending) for each band, from a to b.
std::vector<CriterionEntry> bands(std::initializer_list<std::pair<int, int>> list, const char* separator = "-",
                                  const char* ending = "")
{
    // Separator and ending change only the text, not the limits: {1, 3} with "-" and "$" reads
    // "1-3$" and tests 1 to 3. Bands that share an end both accept it, so 3 passes 1-3 and 3-5.
    std::vector<CriterionEntry> out;
    for (const auto& [a, b] : list)
        out.push_back(range(QString::number(a) + s(separator) + QString::number(b) + s(ending), a, b));
    return out;
}

// The fold appends the lists from left to right. That order matters, because an entry's place in
// the joined list is the position it is later picked by.
template <typename... More>
std::vector<CriterionEntry> join(std::vector<CriterionEntry> first, More... more)
{
    (first.insert(first.end(), more.begin(), more.end()), ...);
    return first;
}

std::array<CriterionList, Criterion::Count> makeCriteria()
{
    namespace O = ResultOffset;
    using E = std::vector<CriterionEntry>;
    // Each row gives list name, caption, criterion number, field, money flag, seven-starters flag,
    // prefix, suffix and entries. The money flag must agree with how the record stores the field,
    // since it decides whether passes reads a currency or a 16-bit integer. Too many rows fail to
    // compile, but too few would leave blank rows with null names at the end.
    return {{
        {"Hachlist", "# Nos(#*)", Criterion::Hash, O::HashNumber, false, false, "", "", numbered("#", 1, 6)},
        {"Notelist", "Note(N*)", Criterion::Notation, O::Notation, false, false, "", "",
         E{exact(s("W/P"), 1), exact(s("F"), 2), exact(s("W/P+F"), 3), exact(s("None"), 0)}},
        {"TGlist", "Time Ave(T*)", Criterion::TimeGraph, O::TimeGraphPos, false, false, "", "",
         join(numbered("T", 1, 6), E{range(s("T1-T3"), 1, 3, 3), range(s("T1-T4"), 1, 4, 4), range(s("T1-T5"), 1, 5, 5),
                                     range(s("T1-T6"), 1, 6, 6)})},
        {"Ratelist", "Rating (R*)", Criterion::Rating, O::Rating, false, false, "", "",
         join(numbered("R", 1, 10), E{range(s("R1-R5"), 1, 5), range(s("R3-R8"), 3, 8), range(s("R5-R10"), 5, 10)})},
        {"L2Flist", "L2Fin (L2*)", Criterion::LastTwo, O::LastTwoFinish, true, false, "L2F", "",
         join(bands({{1, 3}, {3, 5}, {5, 7}, {7, 9}, {9, 11}, {11, 15}, {1, 5}, {1, 10}, {1, 15}}), E{above(s(">15"), 15)})},
        {"Seedlist", "Seed (S*)", Criterion::Seed, O::Seed, false, true, "", "",
         join(numbered("S", 1, 6), E{range(s("S1-S3"), 1, 3, 3), range(s("S1-S4"), 1, 4, 4), range(s("S1-S5"), 1, 5, 5),
                                     range(s("S1-S6"), 1, 6, 6)})},
        {"FCList", "FCalc (FC*)", Criterion::FinishCalc, O::FinishCalc, true, false, "FCa", "",
         join(bands({{1, 2}, {2, 3}, {3, 4}, {4, 5}}), E{atLeast(s(">5"), 5)})},
        {"KgList", "Wt CD (Kg*)", Criterion::Weight, O::Weight, true, false, "Kg", "",
         join(bands({{48, 54}, {52, 56}, {52, 58}, {52, 60}}), E{atLeast(s(">60"), 60)})},
        {"TABList", "TAB No (Ta*)", Criterion::Tab, O::TabNumber, false, false, "TAB", "",
         join(bands({{1, 5}, {1, 10}, {1, 15}, {5, 10}, {10, 15}}), numbered("", 1, 15))},
        {"Distlist", "Distance (D*)", Criterion::Distance, O::Distance, false, false, "Me", "",
         join(E{atMost(s("<=1000"), 1000)},
              bands({{1000, 1200}, {1000, 1350}, {1000, 1500}, {1500, 1800}, {1500, 2000}, {1600, 1800}, {2000, 3000}}),
              E{atLeast(s(">3000"), 3000)})},
        {"Purselist", "PRIZE Money (PM*)", Criterion::Purse, O::Purse, true, false, "PM*", "",
         join(E{atMost(s("<5000"), 5000)},
              bands({{10000, 20000}, {20000, 30000}, {30000, 40000}, {40000, 50000}, {50000, 60000}, {60000, 70000},
                     {70000, 80000}, {80000, 90000}, {90000, 100000}},
                    " - "),
              E{atLeast(s(">100000"), 100000)})},
        {"DistUDList", "+/- Dist(Di*)", Criterion::DistanceChange, O::DistanceChange, false, false, "D", "",
         [] {
             // The ranges are symmetric and nested: 50 gives "+-50", testing -50 to 50, and a
             // change of 150 passes the entries from "+-200" up.
             std::vector<CriterionEntry> out;
             for (int x : {50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000})
                 out.push_back(range(QStringLiteral("+-") + QString::number(x), -x, x));
             out.push_back(atLeast(s(">=+1000"), 1000));
             out.push_back(atMost(s("<=-1000"), -1000));
             return out;
         }()},
        {"SPriceList", "SP$(SP*)", Criterion::Price, O::StartingPrice, true, false, "SP*", "",
         join(bands({{1, 3}, {1, 10}, {3, 5}, {5, 7}, {5, 10}, {7, 10}, {5, 15}}, "-", "$"), E{atLeast(s(">15$"), 15)})},
        {"JumpedList", "Starters (St*)", Criterion::Starters, O::Starters, false, false, "St*", "", numbered("", 6, 24)},
        {"RaceTypeList", "Race type (Rt*)", Criterion::RaceType, O::RaceType, false, false, "", "", {}},
        {"CondList", "Cond (Co*)", Criterion::Condition, O::Condition, false, false, "", "",
         E{exact(s("Fast"), 0), exact(s("Good"), 1), exact(s("Dead"), 2), exact(s("Slow"), 3), exact(s("Heavy"), 4)}},
        {"DollSRlist", "$Srate (SR$*)", Criterion::DollarStrike, O::DollarStrikeRate, true, false, "SR$", "",
         join(bands({{1, 500}, {500, 1000}, {1000, 2000}, {2000, 3000}, {3000, 4000}, {4000, 5000}, {5000, 6000},
                     {6000, 7000}, {7000, 10000}, {10000, 20000}, {20000, 30000}}),
              E{atLeast(s(">30000"), 30000)})},
        {"RunsList", "Runs (Ru*)", Criterion::Runs, O::Runs, false, false, "Ru*", "",
         join(E{exact(s("None"), 0)}, bands({{1, 5}, {1, 10}, {1, 15}, {1, 20}, {1, 25}, {1, 35}, {1, 40}, {1, 50}}),
              E{atLeast(s(">50"), 50)})},
        {"SRList", "SR % (SR*)", Criterion::StrikeRate, O::StrikeRate, true, false, "SR", "",
         [] {
             // The thresholds run from 20 to 90 in tens and overlap upwards: a rate of 55 passes
             // the entries for 20, 30, 40 and 50.
             std::vector<CriterionEntry> out;
             for (int x = 20; x <= 90; x += 10)
                 out.push_back(atLeast(QStringLiteral(">") + QString::number(x) + u'%', x));
             return out;
         }()},
        {"Placelist", "PLace(Pl*)", Criterion::Place, O::Place, false, false, "", "",
         E{exact(s("1st"), 1), exact(s("2nd"), 2), exact(s("3rd"), 3)}},
    }};
}

} // namespace

QString CriterionList::label(int position, const QString& entryText) const
{
    // Places are named by position, so the first reads "Win" although its entry text is "1st". The
    // range check guards the array index; other positions fall back to the entry's text.
    if (criterion == Criterion::Place) {
        static const char* const kPlaces[] = {"Win", "2nd", "3rd"};
        return position >= 1 && position <= 3 ? QString::fromLatin1(kPlaces[position - 1]) : entryText.trimmed();
    }
    // Weight entry "48-54" becomes "Kg48-54". Lists such as seeds have an empty prefix because
    // their texts already carry the letter.
    return QString::fromLatin1(prefix) + entryText.trimmed() + QString::fromLatin1(suffix);
}

const std::array<CriterionList, Criterion::Count>& searchCriteria()
{
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid.
    static const std::array<CriterionList, Criterion::Count> table = makeCriteria();
    return table;
}

const CriterionList& criterionList(int criterion)
{
    // Matches the stored number, not the array index, as numbers start at 1. An unknown number
    // yields the first row, so the caller gets no sign of a miss.
    for (const CriterionList& list : searchCriteria())
        if (list.criterion == criterion)
            return list;
    return searchCriteria().front();
}

CriterionEntry raceTypeEntry(int position, const QString& name, const QString& codeText)
{
    const Currency code = currencyOfText(codeText);
    // Code 0 opens the test to every record only at the head of the list; further down it is
    // matched exactly as 0.
    if (position <= 1 && code == Currency())
        return {name, MatchTest::Any, Currency(), Currency(), 0};
    return {name, MatchTest::Exact, code, Currency(), 0};
}

} // namespace tarvex
