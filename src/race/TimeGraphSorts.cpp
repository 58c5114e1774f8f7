#include "race/TimeGraphSorts.h"

#include "platform/Currency.h"
#include "platform/ShellSort.h"
#include "platform/TextNumber.h"
#include "race/RaceCodes.h"
#include "race/ScratchMark.h"
#include "race/TimeGraphPairing.h"

#include <algorithm>
#include <utility>

namespace tarvex {
namespace {

int rowsInUse(const TimeGraphTables& tables)
{
    return std::clamp(tables.rowCount, 0, TimeGraphTables::MaxRows);
}

// Sorts rows 1..n of one table on the number of one column; `below(keyI, keyJ)` says when row i must be
// exchanged with row i + gap.
template <class Table, class Below>
void sortTable(Table& table, int n, int column, Below below)
{
    auto key = [&](int r) {
        return numberOfText(table.at(static_cast<std::size_t>(r - 1)).at(static_cast<std::size_t>(column - 1)));
    };
    shellSort(
        n, n, [&](int i, int j) { return below(key(i), key(j)); },
        [&](int i, int j) { std::swap(table.at(static_cast<std::size_t>(i - 1)), table.at(static_cast<std::size_t>(j - 1))); });
}

} // namespace

void sortByTime(TimeGraphTables& tables)
{
    sortTable(tables.summary, rowsInUse(tables), 2, [](double ki, double kj) { return kj > ki; });
}

void sortDataToTABNos(TimeGraphTables& tables)
{
    sortTable(tables.summary, rowsInUse(tables), 1, [](double ki, double kj) { return kj < ki; });
}

void sortRowsToTABNos(TimeGraphTables& tables)
{
    sortTable(tables.rows, rowsInUse(tables), 1, [](double ki, double kj) { return kj < ki; });
}

void checkScratchings(RaceState& state)
{
    sortDataToTABNos(state.timegraph);
    state.scratchedrows = false;
    const int n = rowsInUse(state.timegraph);
    for (int r = 1; r <= n; ++r) {
        if (hasScratchMark(state.timegraph.sum(r, 1)))
            state.scratchedrows = true;
    }
}

void markScratched(RaceState& state)
{
    sortDataToTABNos(state.timegraph);
    // The runner slots of the race: the horse form file's records, never more than the field holds.
    const double records = roundHalfEven(state.horsecount);
    const int lastSlot = records > 0 ? static_cast<int>(std::min<double>(records, state.slotCount())) : 0;
    for (int i = 1; i <= lastSlot; ++i) {
        const EntryRecord& runner = state.entry(i);
        const bool marked = runner.Status == EntryStatus::Scratched || runner.Status == EntryStatus::FirstStart;
        forEachRowOfTab(state.timegraph, TimeGraphTable::Summary, runner.TabNumber,
                        [marked](QString& cell) { cell = marked ? withScratchMark(cell) : withoutScratchMark(cell); });
    }
}

} // namespace tarvex
