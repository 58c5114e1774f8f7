#include "results/StrikeRateSearch.h"

#include <algorithm>

namespace tarvex {

StrikeRateSearch::StrikeRateSearch(ResultsState& results) : results_(results)
{
    results_.racecount = 0;
    results_.nomatch = false;
    results_.critchosen.fill(false);
    results_.sourcecount = 0;
    results_.toprange = 0;
    results_.tally.assign(6, TallyRow());
}

void StrikeRateSearch::choose(const CriterionList& list, int position, const QString& entryText)
{
    results_.critchosen.at(static_cast<std::size_t>(list.criterion - 1)) = true;
    results_.row(1).setLabel(list.criterion, list.label(position, entryText));
}

bool StrikeRateSearch::pass(const ResultsFile& file, const CriterionList& list, const CriterionEntry& entry)
{
    const bool countsSource = list.criterion == Criterion::TimeGraph || list.criterion == Criterion::Place;
    if (!passed_) {
        // The first pass reads the whole file; each race is counted once, by its TAB 1 record.
        passed_ = true;
        const int n = file.isOpen() ? file.wholeRecords() : 0;
        survivors_.clear();
        for (int i = 1; i <= n; ++i) {
            const ResultFields record = file.fields(i);
            if (record.tabNumber() == 1)
                ++results_.racecount;
            if (list.passes(entry, record))
                survivors_.push_back(i);
        }
        if (countsSource && n > 0)
            results_.sourcecount = n;
    } else {
        const int n = static_cast<int>(survivors_.size());
        survivors_.erase(std::remove_if(survivors_.begin(), survivors_.end(),
                                        [&](int i) { return !list.passes(entry, file.fields(i)); }),
                         survivors_.end());
        if (countsSource && n > 0)
            results_.sourcecount = n;
    }
    if (entry.toprange > 0)
        results_.toprange = entry.toprange;
    if (survivors_.empty()) {
        results_.nomatch = true;
        return false;
    }
    return true;
}

void StrikeRateSearch::tallyInto(const ResultsFile& file, TallyRow& row) const
{
    for (int i : survivors_) {
        const ResultFields record = file.fields(i);
        row.countResult(record.place(), record.startingPrice());
    }
}

} // namespace tarvex
