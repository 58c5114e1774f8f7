#pragma once
// One row of a strike-rate tally: the labels of the criteria that select it (twenty fixed-width slots,
// one per search criterion) and its counts of first, second, third and other places with the win and
// place dividend sums. The strike-rate search uses row 1; each fixed report one row per report line;
// the winning-range profile row 1 with its sums.
#include "platform/Currency.h"

#include <QString>
#include <array>
#include <vector>

namespace tarvex {

// The search criteria by their number (the index of critchosen, 1 to 20).
namespace Criterion {
constexpr int Hash = 1, Notation = 2, Seed = 3, TimeGraph = 4, Rating = 5, LastTwo = 6, FinishCalc = 7, Place = 8,
              Weight = 9, Tab = 10, Distance = 11, Purse = 12, DistanceChange = 13, Price = 14, Starters = 15,
              RaceType = 16, Condition = 17, DollarStrike = 18, Runs = 19, StrikeRate = 20;
constexpr int Count = 20;
} // namespace Criterion

struct TallyRow {
    // Label slots, each blank-padded to its width (setLabel cuts a longer text).
    QString NotationKey, HashKey, SeedKey, TimeGraphKey, RatingKey, LastTwoKey, FinishCalcKey, PlaceKey, WeightKey,
        TabKey, DistanceKey, PurseKey, DistanceChangeKey, PriceKey, StartersKey, RaceTypeKey, ConditionKey,
        DollarStrikeKey, RunsKey, StrikeRateKey;

    Currency Firsts, Seconds, Thirds;
    Currency SumLastTwo, SumRating, SumTimeGraphPos, SumStrikeRate, SumTab, SpareSum;
    Currency Others, WinDividends, PlaceDividends;

    TallyRow(); // every slot blank, every accumulator 0

    // The width of the label slot of criterion k (1 to 20).
    static int labelWidth(int criterion);
    // The label slot of criterion k, as stored (blank-padded).
    const QString& label(int criterion) const;
    // Stores a label in criterion k's slot: cut to the slot's width and blank-padded.
    void setLabel(int criterion, const QString& text);

    // First, second and third places together, and all four counts.
    Currency places() const { return Firsts + Seconds + Thirds; }
    Currency total() const { return places() + Others; }

    // Counts one result by its place and starting price: a winner adds its price to the win dividends;
    // a placed result with a price above 0 adds its place estimate to the place dividends.
    void countResult(int place, Currency startingPrice);

private:
    QString& slot(int criterion);
};

// The place dividend estimated for a placed result: the starting price / 3 rounded to four decimals,
// 1.3 when that is below 1.2.
Currency placeEstimate(Currency startingPrice);

// The tally: rows counted from 1.
using Tally = std::vector<TallyRow>;
inline TallyRow& tallyRow(Tally& tally, int i) { return tally.at(static_cast<std::size_t>(i - 1)); }
inline const TallyRow& tallyRow(const Tally& tally, int i) { return tally.at(static_cast<std::size_t>(i - 1)); }

// The criteria chosen in the last search: entry k - 1 for criterion k.
using CriteriaFlags = std::array<bool, Criterion::Count>;

} // namespace tarvex
