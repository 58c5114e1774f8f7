#pragma once
// The one Shell sort of the program. The gap starts at gapBase div 2 and is halved until 0. At each gap,
// passes compare element i with element i + gap for i = 1 up to a limit (first sortLength - gap, then the
// position of the last exchange) until a pass makes no exchange. Elements are addressed 1-based through
// the two callables, so the same sort serves vectors, table rows and parallel arrays:
//   below(i, j): true when element i must be exchanged with element j (it ranks below it);
//   exchange(i, j): swaps the whole records.
// Equal records are never exchanged; the order of ties follows from the exchanges.
#include <functional>
#include <vector>

namespace tarvex {

template <class Below, class Exchange>
void shellSort(int gapBase, int sortLength, Below below, Exchange exchange)
{
    for (int gap = gapBase / 2; gap > 0; gap /= 2) {
        int limit = sortLength - gap;
        while (limit > 0) {
            int lastExchange = 0;
            for (int i = 1; i <= limit; ++i) {
                if (below(i, i + gap)) {
                    exchange(i, i + gap);
                    lastExchange = i;
                }
            }
            limit = lastExchange;
        }
    }
}

// One key of a key list: the value of a record, taken high first or low first.
template <class T>
struct SortKey {
    std::function<double(const T&)> value;
    bool highFirst = true;
};

// True when a ranks below b on the first key on which the two differ.
template <class T>
bool ranksBelow(const T& a, const T& b, const std::vector<SortKey<T>>& keys)
{
    for (const auto& key : keys) {
        const double va = key.value(a);
        const double vb = key.value(b);
        if (va == vb)
            continue;
        return key.highFirst ? va < vb : va > vb;
    }
    return false;
}

// Sorts a whole 0-based vector by a key list.
template <class T>
void shellSortByKeys(std::vector<T>& items, const std::vector<SortKey<T>>& keys)
{
    const int n = static_cast<int>(items.size());
    shellSort(
        n, n,
        [&](int i, int j) { return ranksBelow(items[static_cast<std::size_t>(i - 1)], items[static_cast<std::size_t>(j - 1)], keys); },
        [&](int i, int j) { std::swap(items[static_cast<std::size_t>(i - 1)], items[static_cast<std::size_t>(j - 1)]); });
}

} // namespace tarvex
