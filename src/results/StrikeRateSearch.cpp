#include "results/StrikeRateSearch.h"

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

void StrikeRateSearch::add(const CriterionList& list, int position, const QString& entryText, const CriterionEntry& entry)
{
    results_.critchosen.at(static_cast<std::size_t>(list.criterion - 1)) = true;
    results_.row(1).setLabel(list.criterion, list.label(position, entryText));
    chain_.push_back({&list, entry});
}

bool StrikeRateSearch::run(const ResultsFile& file)
{
    survivors_.clear();
    failed_ = nullptr;
    const std::size_t links = chain_.size();
    // reached[j]: records that passed the criteria before link j (reached[0] is the whole file).
    std::vector<long long> reached(links + 1, 0);
    int races = 0;
    readFailed_ = !file.scan([&](int n, const ResultFields& record) {
        if (record.tabNumber() == 1)
            ++races;
        std::size_t j = 0;
        while (j < links && chain_[j].list->passes(chain_[j].entry, record))
            ++reached[j++];
        if (j == links)
            survivors_.push_back({n, record.place(), record.startingPrice()});
    });
    if (readFailed_) {
        survivors_.clear();
        return false;
    }
    results_.racecount = races;
    // reached[j] counted the records that passed link j; shift to "reached link j".
    reached.insert(reached.begin(), file.isOpen() ? file.wholeRecords() : 0);
    for (std::size_t j = 0; j < links; ++j) {
        const Link& link = chain_[j];
        const int criterion = link.list->criterion;
        if ((criterion == Criterion::TimeGraph || criterion == Criterion::Place) && reached[j] > 0)
            results_.sourcecount = static_cast<int>(reached[j]);
        if (link.entry.toprange > 0)
            results_.toprange = link.entry.toprange;
        if (reached[j + 1] == 0) {
            failed_ = link.list;
            results_.nomatch = true;
            // The criteria after it are not applied.
            for (std::size_t later = j + 1; later < links; ++later) {
                const int k = chain_[later].list->criterion;
                results_.critchosen.at(static_cast<std::size_t>(k - 1)) = false;
                results_.row(1).setLabel(k, QString());
            }
            return false;
        }
    }
    return true;
}

void StrikeRateSearch::tallyInto(TallyRow& row) const
{
    for (const Survivor& s : survivors_)
        row.countResult(s.place, s.startingPrice);
}

} // namespace tarvex
