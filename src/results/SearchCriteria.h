#pragma once
// The strike-rate search's twenty criteria in one table: for each criterion its list on the analysis
// screen, the caption above it, the record field it tests, how its label is made, and its fixed entries
// (the text each shows and the test each stands for). The same table fills the lists and drives the
// passes, so an entry's text and its test cannot drift apart.
//
// Tests: Exact (equal to low), Range (low to high, both ends included), AtMost (low or less), AtLeast
// (low or more) and Above (more than low, the last-two-finishes points' ">15"). Position 0 of every
// list is "-0-", the criterion not used; position p (from 1) is entries[p - 1].
#include "platform/Currency.h"
#include "results/ResultRecord.h"
#include "results/TallyRow.h"

#include <QString>
#include <array>
#include <vector>

namespace tarvex {

inline const QString kNoCriterion = QStringLiteral("-0-");

enum class MatchTest { Exact, Range, AtMost, AtLeast, Above, Any };

struct CriterionEntry {
    QString text;
    MatchTest test = MatchTest::Exact;
    Currency low;
    Currency high;
    int toprange = 0; // N of a "T1-TN" / "S1-SN" range
};

struct CriterionList {
    const char* listName; // the list's control name on the analysis screen
    const char* caption;  // the caption above the list
    int criterion;        // its number (critchosen index, 1 to 20)
    int field;            // ResultOffset of the field tested
    bool money;           // the field is a fixed-point value (else a 16-bit integer)
    bool sevenStarters;   // the record also needs 7 or more starters (seeds)
    const char* prefix;   // the label: prefix, the entry's text, suffix
    const char* suffix;
    std::vector<CriterionEntry> entries; // the fixed entries (none for the race types)

    // The label of the entry at position p (1-based) whose text is `entryText`.
    QString label(int position, const QString& entryText) const;
    // Whether a record passes the entry's test.
    bool passes(const CriterionEntry& entry, const ResultFields& record) const
    {
        if (sevenStarters && record.int16(ResultOffset::Starters) < 7)
            return false;
        const std::int64_t v = money ? record.currency(field).raw() : record.int16(field) * Currency::Scale;
        const std::int64_t low = entry.low.raw();
        switch (entry.test) {
        case MatchTest::Exact: return v == low;
        case MatchTest::Range: return v >= low && v <= entry.high.raw();
        case MatchTest::AtMost: return v <= low;
        case MatchTest::AtLeast: return v >= low;
        case MatchTest::Above: return v > low;
        case MatchTest::Any: return true;
        }
        return false;
    }
};

// The twenty criteria in the order the search applies them: # number, notation, time-graph position,
// rating, last-two-finishes points, seed, finish calculation, weight, TAB number, distance, prize
// money, distance change, starting price, starters, race type, track condition, dollar strike rate,
// runs, strike rate, place.
const std::array<CriterionList, Criterion::Count>& searchCriteria();
// The criterion list of criterion number k.
const CriterionList& criterionList(int criterion);

// The race type at position p (from 1) of the race-type list: an exact test of its code (the leading
// number of its code text). A first race type of code 0 (the list's "All race types,0") tests nothing:
// it stands for every race.
CriterionEntry raceTypeEntry(int position, const QString& name, const QString& codeText);

} // namespace tarvex
