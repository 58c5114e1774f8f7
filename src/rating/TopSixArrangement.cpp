/*
 * Puts the six seeds into display order by way of two work lists. arrangetop6 copies the slots
 * into rating.seeded and sorts that list twice, first to find the best-rated runner and then back
 * into seed order. placetop6 then fills slots 1 and 2 and hands the other four to
 * rating.seededrest, which is sorted and written to slots 3 to 6. placetop6 takes a position in
 * the list as the seed rank, so it depends on the seed sort having run.
 */
#include "rating/TopSixArrangement.h"

#include "platform/ShellSort.h"

#include <utility>

namespace tarvex {

namespace {

// Copies the runner's Tab, Name, Speed and Rating (the parts the arrangement carries along).
void copyRunner(const SeededRunner& from, Top6Slot& to)
{
    to.Tab = from.Tab;
    to.Name = from.Name;
    to.Speed = from.Speed;
    to.Rating = from.Rating;
}

void copyRunner(const SeededRunner& from, SeededRunner& to)
{
    to.Tab = from.Tab;
    to.Name = from.Name;
    to.Speed = from.Speed;
    to.Rating = from.Rating;
}

// below(a, b) is true when a belongs after b, so a "less than" on ratings puts the highest first.
// Positions count from 1, hence the shift by one.
template <class Below>
void sortSeeded(std::vector<SeededRunner>& runners, int count, Below below)
{
    auto at = [&](int i) -> SeededRunner& { return runners.at(static_cast<std::size_t>(i - 1)); };
    shellSort(
        count, count, [&](int i, int j) { return below(at(i), at(j)); },
        [&](int i, int j) { std::swap(at(i), at(j)); });
}

template <class Below>
void sortRest(std::array<SeededRunner, 4>& rest, Below below)
{
    auto at = [&](int i) -> SeededRunner& { return rest.at(static_cast<std::size_t>(i - 1)); };
    shellSort(
        4, 4, [&](int i, int j) { return below(at(i), at(j)); }, [&](int i, int j) { std::swap(at(i), at(j)); });
}

} // namespace

void sorttop6byseed(RatingState& rating, int count)
{
    const int n = count < static_cast<int>(rating.seeded.size()) ? count : static_cast<int>(rating.seeded.size());
    if (n < 2)
        return;
    sortSeeded(rating.seeded, n, [](const SeededRunner& a, const SeededRunner& b) { return a.SeedRank > b.SeedRank; });
}

void placetop6(RatingState& rating, int mode)
{
    if (mode < 1 || mode > 6 || rating.seeded.size() < 6)
        return;
    auto seed = [&](int k) -> const SeededRunner& { return rating.seededAt(k); };

    // The runners come from the work list and not from the slots, so overwriting slots 1 and 2
    // loses nobody. With mode 4, seed 4 goes first and seed 2 second; with mode 2, seed 2 goes
    // first and seed 6 second.
    copyRunner(seed(mode), rating.top6.slot(1));
    copyRunner(seed(mode == 2 ? 6 : 2), rating.top6.slot(2));

    // The other four in seed order; when seed 2 is the best-rated, seed 1 comes last.
    const std::array<int, 4> rest = mode == 2 ? std::array<int, 4>{3, 4, 5, 1} : [mode] {
        // Leaving out two different seeds gives exactly the four that fit: mode 4 leaves 1, 3, 5
        // and 6. Mode 2 cannot come this way, since it would leave out one seed only and the fifth
        // would overrun the array.
        std::array<int, 4> r{};
        std::size_t n = 0;
        for (int k = 1; k <= 6; ++k) {
            if (k != mode && k != 2)
                r.at(n++) = k;
        }
        return r;
    }();
    for (int i = 1; i <= 4; ++i)
        copyRunner(seed(rest.at(static_cast<std::size_t>(i - 1))), rating.seededRestAt(i));
}

void arrangetop6(const RaceState& race, RatingState& rating)
{
    rating.seeded.assign(6, SeededRunner());
    for (int i = 1; i <= 6; ++i) {
        const Top6Slot& slot = rating.top6.slot(i);
        SeededRunner& s = rating.seededAt(i);
        s.Tab = slot.Tab;
        s.Name = slot.Name;
        s.Speed = slot.Speed;
        s.Rating = slot.Rating;
        s.LastTwoFinish = slot.LastTwoFinish;
        s.SeedRank = rating.top6.seedRank(i);
    }

    // The best-rated first: rating highest, then last two finishes lowest, then speed lowest.
    sortSeeded(rating.seeded, 6, [](const SeededRunner& a, const SeededRunner& b) {
        if (a.Rating != b.Rating)
            return a.Rating < b.Rating;
        if (a.LastTwoFinish != b.LastTwoFinish)
            return a.LastTwoFinish > b.LastTwoFinish;
        return a.Speed > b.Speed;
    });
    // Only the seed rank of the best-rated runner is kept from this sort, and it must be read now
    // because the next sort puts the list back into seed order.
    const int best = rating.seededAt(1).SeedRank;
    if (best >= 1 && best <= 6) {
        sorttop6byseed(rating, static_cast<int>(rating.seeded.size()));
        placetop6(rating, best);
    }

    // Slots 3 to 6 by speed, equal speeds by rating; on a Slow or Heavy track then by rating, equal
    // ratings by speed.
    sortRest(rating.seededrest, [](const SeededRunner& a, const SeededRunner& b) {
        return a.Speed < b.Speed || (a.Speed == b.Speed && a.Rating < b.Rating);
    });
    // A dead track keeps the speed order. Take one runner with speed 9 and rating 10 and another
    // with speed 8 and rating 12: the first leads by speed, but on a slow or heavy track the
    // second moves ahead.
    if (race.condslow || race.condheavy) {
        sortRest(rating.seededrest, [](const SeededRunner& a, const SeededRunner& b) {
            return a.Rating < b.Rating || (a.Rating == b.Rating && a.Speed < b.Speed);
        });
    }
    for (int i = 1; i <= 4; ++i)
        copyRunner(rating.seededRestAt(i), rating.top6.slot(i + 2));
}

} // namespace tarvex
