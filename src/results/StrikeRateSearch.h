#pragma once
// The strike-rate search over a track's results file, in memory. The chosen criteria form a chain in
// the search's order; a record is kept when it passes every one of them (the criteria are joined by
// AND), and the chain is applied in one read of the file, so the search touches no more of it than a
// plain read does (a large file is read in up to four parts at once, each part on a thread of its own,
// their results joined in file order). Nothing is written anywhere, and memory grows with the survivors
// (their record numbers, places and prices), not with the file.
//
// The search reports what chained passes would: the first criterion that, with those before it, lets
// nothing through is the one without a match; the criteria after it count as not applied (not chosen,
// labels blank). It leaves in ResultsState what the listing reads: the chosen criteria and their
// labels in tally row 1, sourcecount (the records that reached the time-graph-position or place
// criterion), toprange and nomatch; and racecount (each race once: the records with TAB number 1 in the
// file), which the figures do not use: they count runners.
#include "results/ResultsFile.h"
#include "results/ResultsState.h"
#include "results/SearchCriteria.h"

#include <vector>

namespace tarvex {

class StrikeRateSearch {
public:
    struct Survivor {
        int record;           // from 1
        std::int16_t place;
        Currency startingPrice;
    };

    // Starts a search: clears the search's figures, the criteria flags and the tally, and makes tally
    // rows 1 to 6 (row 1 receives the labels).
    explicit StrikeRateSearch(ResultsState& results);

    // Adds a criterion to the chain with the entry chosen at `position` (its text `entryText`): marks it
    // chosen and writes its label into its slot of row 1.
    void add(const CriterionList& list, int position, const QString& entryText, const CriterionEntry& entry);
    bool empty() const { return chain_.empty(); }

    // Applies the chain in one read of the file (a file that is not open has no records). True when
    // records pass every criterion; false when one lets nothing through (failed() names it, nomatch is
    // set) or the file cannot be read (readFailed()).
    bool run(const ResultsFile& file);
    const CriterionList* failed() const { return failed_; }
    bool readFailed() const { return readFailed_; }

    const std::vector<Survivor>& survivors() const { return survivors_; }
    // Counts the survivors' places and dividends into `row`.
    void tallyInto(TallyRow& row) const;

private:
    struct Link {
        const CriterionList* list;
        CriterionEntry entry;
    };

    ResultsState& results_;
    std::vector<Link> chain_;
    std::vector<Survivor> survivors_;
    const CriterionList* failed_ = nullptr;
    bool readFailed_ = false;
};

} // namespace tarvex
