#pragma once
// The raters' working list: copies of the rated runners, topped up with fillers so that its length is
// even, addressed from 1. A sort orders only the records at the front up to the sort length, with the
// gap taken from the whole list; a take-out removes one record, closes up the others and appends a
// fresh filler, so the list keeps its length between the steps of a rater.
#include "platform/Currency.h"
#include "race/EntryRecord.h"

#include <vector>

namespace tarvex {

class WorkingList {
public:
    // One key of a sort: a Currency field of the runner, taken high first or low first.
    struct Key {
        Currency EntryRecord::*field;
        bool highFirst;
    };
    static constexpr Key high(Currency EntryRecord::*field) { return Key{field, true}; }
    static constexpr Key low(Currency EntryRecord::*field) { return Key{field, false}; }

    // The record that holds a place where no runner is: every field zero or blank except the name
    // "Not Given", FinishCalc, Speed and Points -10 and LastTwoFinish 100. It is never totalled, so
    // its RatingTotal and TabNumber are 0.
    static EntryRecord filler();

    // The runners in order, with one filler appended when their number is odd. The sort length starts
    // at the number of runners.
    explicit WorkingList(const std::vector<EntryRecord>& runners);

    int size() const { return static_cast<int>(records_.size()); }
    int sortLength() const { return sortLength_; }
    void setSortLength(int length) { sortLength_ = length; }

    EntryRecord& at(int i) { return records_.at(static_cast<std::size_t>(i - 1)); }
    const EntryRecord& at(int i) const { return records_.at(static_cast<std::size_t>(i - 1)); }

    // The program's Shell sort over records 1 to the sort length, the gap starting at half the whole
    // list: record i goes after record i + gap when it ranks below it on the first key on which the two
    // differ. Records equal on every key stay where they are; records after the sort length are never
    // compared or moved.
    void sort(const std::vector<Key>& keys);

    // Removes record i; the records after it move up one place and a fresh filler is appended.
    EntryRecord takeOut(int i);

    // True when a ranks below b by the keys (Currency values compared exactly).
    static bool ranksBelow(const EntryRecord& a, const EntryRecord& b, const std::vector<Key>& keys);

private:
    std::vector<EntryRecord> records_;
    int sortLength_ = 0;
};

} // namespace tarvex
