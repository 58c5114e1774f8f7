#include "rating/FieldListing.h"

#include "rating/RatingTotal.h"

namespace tarvex {

PickRef pickRefOf(const EntryRecord& runner)
{
    PickRef ref;
    ref.Tab = Top6Slot::tabText(runner.TabNumber);
    ref.Name = fitText(runner.DisplayName, PickRef::NameWidth);
    return ref;
}

WorkingList listField(const std::vector<EntryRecord>& rated, int count, RatingState& rating)
{
    using K = WorkingList;
    WorkingList list(std::vector<EntryRecord>(rated.begin(), rated.begin() + count));

    // Totals of the runners only; a filler keeps its total of 0.
    for (int i = 1; i <= count; ++i)
        list.at(i).RatingTotal = ratingTotalOf(list.at(i), rating.jockeyout);

    // Main sort, and the rating rows in its order.
    list.sort({K::high(&EntryRecord::RatingTotal), K::low(&EntryRecord::LastTwoFinish),
               K::high(&EntryRecord::FinishCalc), K::high(&EntryRecord::Speed)});
    rating.ratings.clear();
    rating.ratings.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        rating.ratings.push_back(RunnerRecord::fromRated(list.at(i)));

    // The best by finish calculation.
    list.sort({K::high(&EntryRecord::FinishCalc), K::high(&EntryRecord::RatingTotal),
               K::low(&EntryRecord::LastTwoFinish)});
    rating.top6.BestByFCalc = pickRefOf(list.at(1));

    // The fastest in its last race; the first of these two sorts only sets the order of the ties.
    list.sort({K::high(&EntryRecord::RatingTotal), K::high(&EntryRecord::Speed), K::high(&EntryRecord::FinishCalc)});
    list.sort({K::high(&EntryRecord::Speed), K::high(&EntryRecord::RatingTotal), K::high(&EntryRecord::FinishCalc)});
    rating.top6.FastestLastRace = pickRefOf(list.at(1));

    return list;
}

} // namespace tarvex
