/*
 * Filters a results file by a chain of criteria and keeps the records that pass them all. The
 * constructor resets the shared ResultsState, add() appends criteria in the order they are to
 * apply, run() scans the file, and tallyInto() counts the survivors that the last run left.
 * Scanning gathers figures per part; these are merged in file order and only then written to
 * ResultsState, so the scanning threads never touch it.
 */
#include "results/StrikeRateSearch.h"

#include <algorithm>
#include <system_error>
#include <thread>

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
    // Only the address of the list is kept, so the list must outlive the search.
    chain_.push_back({&list, entry});
}

namespace {

// A large file is scanned in parts by several threads; each part keeps its own figures.
constexpr int kPartRecords = 64 * 1024;
constexpr unsigned kMostParts = 4;

} // namespace

bool StrikeRateSearch::run(const ResultsFile& file)
{
    survivors_.clear();
    failed_ = nullptr;
    readFailed_ = false;
    const std::size_t links = chain_.size();
    struct Part {
        std::vector<Survivor> survivors;
        std::vector<long long> passed; // passed[j]: records of the part that passed links 0 to j
        int races = 0;
    };
    const auto scanInto = [this, links](Part& part) {
        part.passed.assign(links, 0);
        return [this, links, &part](int n, const ResultFields& record) {
            if (record.tabNumber() == 1)
                ++part.races;
            std::size_t j = 0;
            // Stopping at the first criterion that fails makes passed[j] the count that a separate
            // pass over the earlier survivors would give.
            while (j < links && chain_[j].list->passes(chain_[j].entry, record))
                ++part.passed[j++];
            if (j == links)
                part.survivors.push_back({n, record.place(), record.startingPrice()});
        };
    };

    const int total = file.isOpen() ? file.wholeRecords() : 0;
    unsigned parts = std::min(kMostParts, std::max(1u, std::thread::hardware_concurrency()));
    // Below two full parts the quotient is 0 or 1 and the file is read in one go. With 200000
    // records and four hardware threads it is 3, giving a step of 66667 and a last part of 66666
    // records.
    parts = std::min<unsigned>(parts, static_cast<unsigned>(total / kPartRecords));
    std::vector<Part> results(std::max(1u, parts));
    if (parts > 1 && file.ensureMapped()) {
        std::vector<std::thread> threads;
        const int step = (total + static_cast<int>(parts) - 1) / static_cast<int>(parts);
        for (unsigned i = 0; i < parts; ++i) {
            const int first = static_cast<int>(i) * step + 1;
            const int last = std::min(total, first + step - 1);
            // The part number and its bounds are copied because the loop moves on while the thread
            // runs. Each part writes only to its own element of results, which must keep its size
            // until the threads are joined.
            const auto scanPart = [&, i, first, last] { file.scanMapped(first, last, scanInto(results[i])); };
            try {
                threads.emplace_back(scanPart);
            } catch (const std::system_error&) {
                scanPart(); // no thread to be had: this part is read here
            }
        }
        for (std::thread& t : threads)
            t.join();
    } else {
        // Several parts may have been set up if the mapping failed; the single scan fills just
        // one.
        results.resize(1);
        readFailed_ = !file.scan(scanInto(results[0]));
        // Leaves before any figure in ResultsState is changed.
        if (readFailed_)
            return false;
    }
    // The parts in file order.
    std::vector<long long> reached(links + 1, 0);
    reached[0] = total;
    int races = 0;
    for (Part& part : results) {
        races += part.races;
        for (std::size_t j = 0; j < links; ++j)
            reached[j + 1] += part.passed[j];
        survivors_.insert(survivors_.end(), part.survivors.begin(), part.survivors.end());
    }
    results_.racecount = races;
    for (std::size_t j = 0; j < links; ++j) {
        const Link& link = chain_[j];
        const int criterion = link.list->criterion;
        // reached[j] counts the records that came through all criteria before j. If the chain
        // holds both kinds, the later one reached by any record sets the figure.
        if ((criterion == Criterion::TimeGraph || criterion == Criterion::Place) && reached[j] > 0)
            results_.sourcecount = static_cast<int>(reached[j]);
        if (link.entry.toprange > 0)
            results_.toprange = link.entry.toprange;
        // A file without records fails at the first criterion; an empty chain never enters this
        // loop, so run() returns true.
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
