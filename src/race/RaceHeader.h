#pragma once
// The race's details: record 1 of the race details file, 42 bytes on disk.
#include "platform/Currency.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace tarvex {

struct RaceHeader {
    static constexpr int Length = 42;

    QString Venue;             // Text 20, upper case
    Currency Prize;
    std::int16_t Condition = 0; // TrackCondition
    QString RaceDate;          // Text 8, "MM_DD_YY"
    std::int16_t RaceNumber = 0;
    std::int16_t RaceLength = 0; // metres or yards

    QByteArray encode() const;
    static RaceHeader decode(const QByteArray& bytes);
};

} // namespace tarvex
