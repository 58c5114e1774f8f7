/*
 * Lists the field through listField(), then makes six picks from the working list it returns,
 * sorting afresh before each and taking out the first five runners picked so that none is seeded
 * twice. Each pick fills a fixed slot of rating.top6, and arrangetop6() runs last, on the six
 * filled slots.
 */
#include "rating/BigFieldRater.h"

#include "rating/FieldListing.h"
#include "rating/TopSixArrangement.h"

namespace tarvex {

namespace {

struct SeedPick {
    int slot;
    std::vector<WorkingList::Key> keys;
};

} // namespace

void ratebigfield(const RaceState& race, RatingState& rating, int count)
{
    if (rating.ratingview != RatingView::WholeField)
        return;
    // The upper limit keeps listField() from copying past the end of race.rated.
    if (count < 7 || count > static_cast<int>(race.rated.size()))
        return;

    using K = WorkingList;
    WorkingList list = listField(race.rated, count, rating);
    Top6Block& top6 = rating.top6;

    // Seeds #1 to #6 in this order; each is the first runner by its own keys.
    const SeedPick picks[6] = {
        {3, {K::high(&EntryRecord::FinishCalc), K::low(&EntryRecord::LastTwoFinish), K::high(&EntryRecord::RatingTotal)}},
        {2, {K::low(&EntryRecord::LastTwoFinish), K::high(&EntryRecord::RatingTotal), K::high(&EntryRecord::Speed)}},
        {4, {K::high(&EntryRecord::DollarAverage), K::high(&EntryRecord::RatingTotal), K::high(&EntryRecord::Speed)}},
        {5, {K::high(&EntryRecord::Speed), K::high(&EntryRecord::RatingTotal), K::high(&EntryRecord::FinishCalc)}},
        {6, {K::high(&EntryRecord::Speed), K::high(&EntryRecord::RatingTotal), K::high(&EntryRecord::FinishCalc)}},
        {1, {K::high(&EntryRecord::RatingTotal), K::low(&EntryRecord::LastTwoFinish), K::high(&EntryRecord::FinishCalc)}},
    };
    // The slot differs from the seed number in places: seed 1 goes to slot 3 and seed 6 to slot 1.
    // Seeds 4 and 5 share their keys, so slots 5 and 6 get the two fastest runners left after
    // three picks.
    for (int seed = 1; seed <= 6; ++seed) {
        const SeedPick& pick = picks[seed - 1];
        list.sort(pick.keys);
        // The sixth runner is only read, since no pick follows.
        const EntryRecord runner = seed < 6 ? list.takeOut(1) : list.at(1);
        // After the first take-out every sort orders all records but the last.
        if (seed == 1)
            list.setSortLength(list.size() - 1);

        Top6Slot& slot = top6.slot(pick.slot);
        slot.Tab = Top6Slot::tabText(runner.TabNumber);
        slot.Name = fitText(runner.DisplayName.trimmed() + QStringLiteral(" #") + QString::number(seed),
                            Top6Slot::NameWidth);
        slot.Speed = runner.Speed;
        slot.Rating = Top6Slot::wholeRating(runner.RatingTotal);
        slot.LastTwoFinish = runner.LastTwoFinish;
        top6.seedRank(pick.slot) = static_cast<std::int16_t>(seed);
    }

    arrangetop6(race, rating);
}

} // namespace tarvex
