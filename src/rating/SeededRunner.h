#pragma once
// One seeded runner while the top six of a big field are put into their display order.
#include "platform/Currency.h"
#include "race/EntryRecord.h"

#include <QString>
#include <cstdint>

namespace tarvex {

struct SeededRunner {
    static constexpr int TabWidth = 4;
    static constexpr int NameWidth = 30;

    QString Tab = fitText(QString(), TabWidth);
    QString Name = fitText(QString(), NameWidth);
    Currency Speed;
    std::int16_t Rating = 0;
    std::int16_t SeedRank = 0;
    Currency Spare;          // an 8-byte number that nothing sets or reads
    Currency LastTwoFinish;
};

} // namespace tarvex
