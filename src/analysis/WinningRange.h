#pragma once
// The winning-range profile: what the past winners of races like this one on this track looked like.
// The winners counted are those of races with 7 or more starters whose purse lay strictly within a
// quarter of this race's prize money and whose own figures lay within fixed bounds; their figures are
// summed, and from the sums come the averages shown to the user. Two of them, the average TAB number and
// the average place strike rate, with fixed bounds for the rest, decide which of a runner's figures
// lie inside the winning range. A track without a results file takes fixed averages instead.
#include "platform/Currency.h"
#include "race/RaceState.h"
#include "results/ResultsState.h"
#include "results/TallyRow.h"
#include "rating/RunnerRecord.h"

#include <QString>
#include <cstdint>
#include <climits>
#include <optional>
#include <vector>

namespace tarvex {

struct WinningRangeProfile {
    bool FromFile = false;
    Currency AverageTab = Currency::fromRaw(47000);   // 4.7 without a results file
    Currency AveragePlace = Currency::fromInt(56);    // 56 without a results file
    // The sums over the winners counted (row 1 of the tally): Firsts (W), SumLastTwo, SumRating,
    // SumTimeGraphPos, SumStrikeRate, SumTab, WinDividends and the estimated PlaceDividends.
    TallyRow sums;
    // The warning of a results file that ends in a partial record (whose whole records were read), for
    // the screen that asked for the profile to show; empty otherwise.
    QString fileWarning;
};

// sum / count rounded to four decimals, a half to the even neighbour, worked out exactly; 0 when count
// is not above 0.
Currency exactAverage(Currency sum, std::int64_t count);

// True when a stored result is a winner like those of this race (prize = this race's prize money).
// Record is any stored result with the fields named here.
template <class Record>
bool countsAsLikeWinner(const Record& r, Currency prize)
{
    const double purse = r.Purse.toDouble();
    return r.Place == 1 && r.Starters >= 7 && purse > 0.75 * prize.toDouble() && purse < 1.25 * prize.toDouble()
        && r.LastTwoFinish > Currency::fromRaw(15000) && r.LastTwoFinish <= Currency::fromInt(20) && r.Rating > 3
        && r.TimeGraphPos <= 12 && r.StrikeRate > Currency::fromInt(25) && r.StartingPrice > Currency();
}

// Adds v to a sum, holding it at the largest (or smallest) value instead of overflowing (the figures of
// a damaged results file can be anything).
inline void addHeld(Currency& sum, Currency v)
{
    std::int64_t out = 0;
    if (__builtin_add_overflow(sum.raw(), v.raw(), &out))
        out = v.raw() > 0 ? INT64_MAX : INT64_MIN;
    sum = Currency::fromRaw(out);
}

// Adds a counted winner to the sums.
template <class Record>
void addLikeWinner(TallyRow& sums, const Record& r)
{
    addHeld(sums.SumTimeGraphPos, Currency::fromInt(r.TimeGraphPos));
    addHeld(sums.SumLastTwo, r.LastTwoFinish);
    addHeld(sums.SumRating, Currency::fromInt(r.Rating));
    addHeld(sums.SumStrikeRate, r.StrikeRate);
    addHeld(sums.WinDividends, r.StartingPrice);
    addHeld(sums.SumTab, Currency::fromInt(r.TabNumber));
    addHeld(sums.PlaceDividends, placeEstimate(r.StartingPrice));
    addHeld(sums.Firsts, Currency::fromInt(1));
}

// The profile of a track's results once every record has been through the sums.
WinningRangeProfile profileFromSums(const TallyRow& sums);

// Builds the profile of the current race's track afresh: empties the tally and, when the track has a
// results file (race.resultfile), reads every whole record of it, sums the like winners into a fresh
// 10-row tally's row 1 and works out the averages. The file is opened read-only and closed once read.
// Without a results file, or with one that is missing or cannot be read (a message names it), the
// tally stays empty and the profile is the fixed one. A file that ends in a partial record gives the
// profile of its whole records and its warning in fileWarning (not shown here).
WinningRangeProfile buildWinningRangeProfile(const RaceState& race, ResultsState& results);

// One line of averages: a label and its value text, drawn one after the other.
struct ProfileLine {
    QString label;
    QString value;
};

// The average lines of a profile built from a results file: last two finishes, rating, time-graph
// position, place strike rate, win dividend and TAB number, each only when its sum allows it. The
// values are the quotients written short and cut (not rounded) after the second decimal.
std::vector<ProfileLine> averageLines(const TallyRow& sums);
// The fixed lines that stand in for a track without results (and below the track's own lines).
const std::vector<ProfileLine>& fixedLines();

// The heading's purse line: "Purse ~$25000~".
QString purseLine(Currency prize);

// The bound of the time-graph mark for a field of n rated runners: 5 for 7 to 12, 7 for 13 to 20, and
// 0 otherwise.
int timeGraphLimit(int n);

// The number a time-graph position text stands for: the bare position ("3  ") or the list's form "T3";
// nothing when the text holds no number (a runner without a time-graph row), which is never inside.
std::optional<double> timeGraphPosition(const QString& text);

// Which of a runner's figures lie inside the winning range (all bounds inclusive).
struct RangeMarks {
    bool tab = false;
    bool lastTwo = false;
    bool place = false;
    bool rating = false;
    bool timeGraph = false;
    bool weight = false;
};
RangeMarks rangeTest(const RunnerRecord& runner, const WinningRangeProfile& profile, int timeGraphBound);

// This race's weight less the last weight.
inline Currency weightChange(const RunnerRecord& runner) { return runner.WeightThisRace - runner.LastWeight; }

} // namespace tarvex
