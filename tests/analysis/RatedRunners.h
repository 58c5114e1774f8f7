#pragma once
// A rating row as the analysis views read it: the figures a test names, a finish of 1 and a speed of 16.
#include "rating/RunnerRecord.h"

#include <QString>

namespace tarvex::testing {

inline RunnerRecord ratedRunner(int tab, const char* name, double place, double l2f, double rating, double dollars)
{
    RunnerRecord r;
    r.TabNumber = static_cast<std::int16_t>(tab);
    r.Name = fitText(QString::fromLatin1(name), RunnerRecord::NameWidth);
    r.PlaceStrikeRate = Currency::fromDouble(place);
    r.LastTwoFinish = Currency::fromDouble(l2f);
    r.Rating = Currency::fromDouble(rating);
    r.DollarAverage = Currency::fromDouble(dollars);
    r.FinishCalc = Currency::fromDouble(1);
    r.Speed = Currency::fromDouble(16);
    return r;
}

} // namespace tarvex::testing
