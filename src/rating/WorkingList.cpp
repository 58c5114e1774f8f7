/*
 * Holds the raters' own copy of the runners and orders it by a list of keys. The constructor and
 * takeOut both draw on filler, one to make the length even and the other to keep it unchanged. A
 * sort passes its bounds to shellSort, which asks ranksBelow about pairs of places and swaps whole
 * records through at.
 */
#include "rating/WorkingList.h"

#include "platform/ShellSort.h"

#include <utility>

namespace tarvex {

EntryRecord WorkingList::filler()
{
    EntryRecord f;
    f.DisplayName = fitText(QStringLiteral("Not Given"), 30);
    f.DistanceChange = fitText(QString(), 12);
    f.Comment = fitText(QString(), 40);
    f.FinishCalc = Currency::fromInt(-10);
    f.Speed = Currency::fromInt(-10);
    f.Points = Currency::fromInt(-10);
    f.LastTwoFinish = Currency::fromInt(100);
    return f;
}

WorkingList::WorkingList(const std::vector<EntryRecord>& runners)
    : records_(runners)
    , sortLength_(static_cast<int>(runners.size()))
{
    // With 7 runners the list grows to 8 records while the sort length stays 7, so the filler is
    // left out of the ordering.
    if (records_.size() % 2 != 0)
        records_.push_back(filler());
}

bool WorkingList::ranksBelow(const EntryRecord& a, const EntryRecord& b, const std::vector<Key>& keys)
{
    for (const Key& key : keys) {
        const Currency va = a.*(key.field);
        const Currency vb = b.*(key.field);
        if (va == vb)
            continue;
        return key.highFirst ? va < vb : va > vb;
    }
    return false;
}

void WorkingList::sort(const std::vector<Key>& keys)
{
    // Never order past the end of the list, whatever the sort length says.
    const int length = sortLength_ < size() ? sortLength_ : size();
    shellSort(
        size(), length, [&](int i, int j) { return ranksBelow(at(i), at(j), keys); },
        [&](int i, int j) { std::swap(at(i), at(j)); });
}

EntryRecord WorkingList::takeOut(int i)
{
    // The copy comes before the erase, and at throws for a place outside the list, so the erase
    // never sees a bad position.
    EntryRecord taken = at(i);
    records_.erase(records_.begin() + (i - 1));
    records_.push_back(filler());
    return taken;
}

} // namespace tarvex
