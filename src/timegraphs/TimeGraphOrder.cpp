/*
 * Reorders the time-graph tables in place by numbers read from their cells. Each sort supplies a
 * key, a comparison and a whole-row swap to the shared Shell sort. The time graph's sort moves
 * only the run rows and the others only the summary, so row r of one table need not be the same
 * runner as row r of the other.
 */
#include "timegraphs/TimeGraphOrder.h"

#include "platform/ShellSort.h"
#include "timegraphs/LeadingNumber.h"

#include <algorithm>
#include <utility>

namespace tarvex {
namespace {

int rowsInUse(const TimeGraphTables& t) { return std::clamp(t.rowCount, 0, TimeGraphTables::MaxRows); }

// Sorts the summary by one column's leading number; `highFirst` puts the largest first.
void sortSummary(TimeGraphTables& t, int column, bool highFirst, int gapBase)
{
    const int n = rowsInUse(t);
    auto key = [&](int r) { return leadingNumber(t.sum(r, column)); };
    // The sort counts rows from 1 and the vectors from 0, hence the - 1 in the swap.
    shellSort(
        gapBase, n, [&](int i, int j) { return highFirst ? key(i) < key(j) : key(i) > key(j); },
        [&](int i, int j) { std::swap(t.summary.at(static_cast<std::size_t>(i - 1)), t.summary.at(static_cast<std::size_t>(j - 1))); });
}

} // namespace

void sortByLastRuns(TimeGraphTables& t, int runs)
{
    const int n = rowsInUse(t);
    // For runs = 2 the loop adds columns 6 and 5; a cell without a number adds 0.
    auto key = [&](int r) {
        double sum = 0;
        if (runs == 6)
            sum = leadingNumber(t.row(r, 7));
        else
            for (int c = 6; c > 6 - std::clamp(runs, 0, 5); --c)
                sum += leadingNumber(t.row(r, c));
        // Rounding to four decimals makes sums that differ only by binary residue equal, so such
        // rows are not exchanged.
        return Currency::fromDouble(sum);
    };
    shellSort(
        n, n, [&](int i, int j) { return key(i) < key(j); },
        [&](int i, int j) { std::swap(t.rows.at(static_cast<std::size_t>(i - 1)), t.rows.at(static_cast<std::size_t>(j - 1))); });
}

// The cell holds place and lengths joined by "_", where the leading number stops, so the lengths
// do not break ties.
void sortByPlaceLengths(TimeGraphTables& t) { sortSummary(t, 3, false, rowsInUse(t)); }

void sortByDistance(TimeGraphTables& t) { sortSummary(t, 4, true, rowsInUse(t)); }

void sortByMoney(TimeGraphTables& t)
{
    sortSummary(t, 10, false, rowsInUse(t));
    // The second run takes its gaps from the table's 30 rows: 15, 7, 3, 1.
    sortSummary(t, 10, true, TimeGraphTables::MaxRows);
}

} // namespace tarvex
