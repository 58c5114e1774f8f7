#include "rating/SmallFieldRater.h"

#include "rating/FieldListing.h"

namespace tarvex {

namespace {

// A runner (or a filler) into a slot: its TAB text, its name as stored and its speed.
void writeSlot(Top6Slot& slot, const EntryRecord& runner)
{
    slot.Tab = Top6Slot::tabText(runner.TabNumber);
    slot.Name = fitText(runner.DisplayName, Top6Slot::NameWidth);
    slot.Speed = runner.Speed;
}

} // namespace

void ratesmallfield(const RaceState& race, RatingState& rating, int count)
{
    if (rating.ratingview != RatingView::WholeField)
        return;
    if (count < 3 || count > 6 || count > static_cast<int>(race.rated.size()))
        return;

    using K = WorkingList;
    WorkingList list = listField(race.rated, count, rating);
    Top6Block& top6 = rating.top6;

    // First pick: of the two leading runners by total, the one with the better last two finishes (or,
    // when those are equal, the better finish calculation); the leader when the second is no better.
    list.sort({K::high(&EntryRecord::RatingTotal), K::low(&EntryRecord::LastTwoFinish),
               K::high(&EntryRecord::FinishCalc)});
    const EntryRecord& leader = list.at(1);
    const EntryRecord& second = list.at(2);
    const bool secondBetter = second.LastTwoFinish < leader.LastTwoFinish
        || (second.LastTwoFinish == leader.LastTwoFinish && second.FinishCalc > leader.FinishCalc);
    writeSlot(top6.slot(1), list.takeOut(secondBetter ? 2 : 1));

    // Second pick: the best by last two finishes, the order by total deciding its ties.
    list.sort({K::high(&EntryRecord::RatingTotal), K::low(&EntryRecord::LastTwoFinish),
               K::high(&EntryRecord::FinishCalc)});
    list.sort({K::low(&EntryRecord::LastTwoFinish), K::high(&EntryRecord::RatingTotal),
               K::high(&EntryRecord::FinishCalc), K::high(&EntryRecord::Speed)});
    writeSlot(top6.slot(2), list.takeOut(1));

    // The rest: the first four by total and speed, put in order by total and finish calculation.
    list.sort({K::high(&EntryRecord::RatingTotal), K::high(&EntryRecord::Speed), K::high(&EntryRecord::FinishCalc)});
    std::vector<EntryRecord> four{list.at(1), list.at(2), list.at(3), list.at(4)};
    WorkingList rest(four);
    rest.sort({K::high(&EntryRecord::RatingTotal), K::high(&EntryRecord::FinishCalc),
               K::low(&EntryRecord::LastTwoFinish)});
    for (int slot = 3; slot <= 6; ++slot) {
        if (slot <= count)
            writeSlot(top6.slot(slot), rest.at(slot - 2));
        else
            top6.slot(slot).makeEmpty();
    }
}

} // namespace tarvex
