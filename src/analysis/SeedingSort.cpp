/*
 * Orders the rating rows by four keys in turn and sorts them in place through shellSort.
 */
#include "analysis/SeedingSort.h"

#include "platform/ShellSort.h"

#include <utility>

namespace tarvex {

bool comesBeforeInSeeding(const RunnerRecord& a, const RunnerRecord& b)
{
    // A later key is read only when the earlier ones tie: with both ratings at 7, last-two points
    // of 4 come before 6.
    if (a.Rating != b.Rating)
        return a.Rating > b.Rating;
    if (a.LastTwoFinish != b.LastTwoFinish)
        return a.LastTwoFinish < b.LastTwoFinish;
    if (a.FinishCalc != b.FinishCalc)
        return a.FinishCalc > b.FinishCalc;
    return a.Speed > b.Speed;
}

void sortRatingsForSeeding(std::vector<RunnerRecord>& ratings)
{
    const int n = static_cast<int>(ratings.size());
    // shellSort counts rows from 1, so row 1 is element 0 of the vector.
    auto row = [&](int i) -> RunnerRecord& { return ratings[static_cast<std::size_t>(i - 1)]; };
    shellSort(
        n, n, [&](int i, int j) { return comesBeforeInSeeding(row(j), row(i)); },
        [&](int i, int j) { std::swap(row(i), row(j)); });
}

} // namespace tarvex
