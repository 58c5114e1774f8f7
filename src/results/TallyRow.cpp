#include "results/TallyRow.h"

#include <limits>

namespace tarvex {
namespace {

constexpr std::array<int, Criterion::Count> kWidths{6, 6, 6, 6, 6, 8, 8, 10, 8, 8, 12, 30, 12, 8, 6, 14, 6, 20, 9, 10};

// Adds a dividend to a sum. A garbled results file can hold prices near the limits of the money type:
// the sum then stays at the limit instead of running over.
void addDividend(Currency& sum, Currency dividend)
{
    std::int64_t raw = 0;
    if (__builtin_add_overflow(sum.raw(), dividend.raw(), &raw))
        raw = dividend.raw() > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    sum = Currency::fromRaw(raw);
}

} // namespace

TallyRow::TallyRow()
{
    for (int k = 1; k <= Criterion::Count; ++k)
        setLabel(k, QString());
}

int TallyRow::labelWidth(int criterion)
{
    return kWidths.at(static_cast<std::size_t>(criterion - 1));
}

QString& TallyRow::slot(int criterion)
{
    switch (criterion) {
    case Criterion::Hash: return HashKey;
    case Criterion::Notation: return NotationKey;
    case Criterion::Seed: return SeedKey;
    case Criterion::TimeGraph: return TimeGraphKey;
    case Criterion::Rating: return RatingKey;
    case Criterion::LastTwo: return LastTwoKey;
    case Criterion::FinishCalc: return FinishCalcKey;
    case Criterion::Place: return PlaceKey;
    case Criterion::Weight: return WeightKey;
    case Criterion::Tab: return TabKey;
    case Criterion::Distance: return DistanceKey;
    case Criterion::Purse: return PurseKey;
    case Criterion::DistanceChange: return DistanceChangeKey;
    case Criterion::Price: return PriceKey;
    case Criterion::Starters: return StartersKey;
    case Criterion::RaceType: return RaceTypeKey;
    case Criterion::Condition: return ConditionKey;
    case Criterion::DollarStrike: return DollarStrikeKey;
    case Criterion::Runs: return RunsKey;
    default: return StrikeRateKey;
    }
}

const QString& TallyRow::label(int criterion) const
{
    return const_cast<TallyRow*>(this)->slot(criterion);
}

void TallyRow::setLabel(int criterion, const QString& text)
{
    const int width = labelWidth(criterion);
    slot(criterion) = text.left(width).leftJustified(width, u' ');
}

Currency placeEstimate(Currency startingPrice)
{
    // A third of a positive count of ten-thousandths, to the nearest (a third is never a half); worked
    // out without adding first, so that the largest count does not overflow.
    const std::int64_t raw = startingPrice.raw();
    const Currency estimate = Currency::fromRaw(raw / 3 + (raw % 3 == 2 ? 1 : 0));
    return estimate < Currency::fromRaw(12000) ? Currency::fromRaw(13000) : estimate;
}

void TallyRow::countResult(int place, Currency startingPrice)
{
    switch (place) {
    case 1:
        Firsts += Currency::fromInt(1);
        addDividend(WinDividends, startingPrice);
        break;
    case 2:
        Seconds += Currency::fromInt(1);
        break;
    case 3:
        Thirds += Currency::fromInt(1);
        break;
    default:
        Others += Currency::fromInt(1);
        return;
    }
    if (startingPrice > Currency())
        addDividend(PlaceDividends, placeEstimate(startingPrice));
}

} // namespace tarvex
