#pragma once
// The strike-rate search over a track's results file, in memory. Criteria are applied one at a time in
// the search's order, each one pass: the first pass reads the whole results file and keeps the record
// numbers that pass; every later pass keeps those of the previous survivors that pass too, in the same
// order. Nothing is written anywhere, and memory grows with the survivors, not with the file.
//
// While passing, the search leaves in ResultsState what the listing reads: the chosen criteria and
// their labels in tally row 1, racecount (each race counted once: the records with TAB number 1 in the
// file), sourcecount (the records the time-graph-position or place pass started from), toprange and
// nomatch.
#include "results/ResultsFile.h"
#include "results/ResultsState.h"
#include "results/SearchCriteria.h"

#include <vector>

namespace tarvex {

class StrikeRateSearch {
public:
    // Starts a search: clears the search's figures, the criteria flags and the tally, and makes tally
    // rows 1 to 6 (row 1 receives the labels).
    explicit StrikeRateSearch(ResultsState& results);

    // Marks criterion k chosen and writes the chosen entry's label into its slot of row 1.
    void choose(const CriterionList& list, int position, const QString& entryText);

    // Applies one criterion's entry over the file (first pass) or the survivors; false when it lets
    // nothing through (nomatch is then set). The entry's toprange, if any, is set after the pass.
    bool pass(const ResultsFile& file, const CriterionList& list, const CriterionEntry& entry);

    bool anyPass() const { return passed_; }
    const std::vector<int>& survivors() const { return survivors_; }

    // Counts the survivors' places and dividends into `row`.
    void tallyInto(const ResultsFile& file, TallyRow& row) const;

private:
    ResultsState& results_;
    std::vector<int> survivors_; // record numbers, from 1, in file order
    bool passed_ = false;
};

} // namespace tarvex
