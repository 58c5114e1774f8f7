#pragma once
// One stored past-race result of one runner in a track's results file: 161 bytes on disk, the fields
// packed in the order below, little-endian. The program only reads results files; the spare fields are
// kept as bytes so that a record decoded and encoded again is the same to the byte.
//
// ResultFields reads single fields straight from a record's bytes (the searches test millions of
// records and touch only the fields they test); both go through the one offset table.
#include "platform/Currency.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstdint>

namespace tarvex {

// Byte offsets of the fields.
namespace ResultOffset {
constexpr int HashNumber = 0, Notation = 2, TimeGraphPos = 4, Rating = 6, Seed = 8, Place = 10, Condition = 12,
              StartingPrice = 14, Starters = 22, Distance = 24, Spare1 = 26, DistanceChange = 28, RaceType = 30,
              Spare2 = 32, RaceDate = 34, Purse = 42, TabNumber = 50, Spare3 = 52, Runs = 54, Spare4 = 56,
              DollarStrikeRate = 58, Weight = 66, Spare5 = 74, Spare6 = 76, StrikeRate = 84, FinishCalc = 92,
              LastTwoFinish = 100, Spare7 = 108, Spare8 = 116, Spare9 = 124, JockeyCode = 126, TrainerCode = 128,
              Spare10 = 130, Spare11 = 132, Spare12 = 136, Spare13 = 144, SpareText = 146;
} // namespace ResultOffset

struct ResultRecord {
    static constexpr int Length = 161;

    std::int16_t HashNumber = 0;   // the runner's "#" number, 1 to 6
    std::int16_t Notation = 0;     // 1 "W/P", 2 "F", 3 "W/P+F", 0 none
    std::int16_t TimeGraphPos = 0; // position on the time graph, 1 to 6
    std::int16_t Rating = 0;       // rating out of 10
    std::int16_t Seed = 0;         // position in the top six, 0 unseeded
    std::int16_t Place = 0;        // 1 won, 2 second, 3 third, anything else unplaced
    std::int16_t Condition = 0;    // TrackCondition 0 to 4
    Currency StartingPrice;        // the win dividend in dollars
    std::int16_t Starters = 0;
    std::int16_t Distance = 0;     // metres
    QByteArray Spare1;             // 2 bytes
    std::int16_t DistanceChange = 0; // metres from the previous start, negative for shorter
    std::int16_t RaceType = 0;     // a code of the track's race-type list
    QByteArray Spare2;             // 2 bytes
    QString RaceDate;              // Text 8
    Currency Purse;                // prize money in dollars
    std::int16_t TabNumber = 0;
    QByteArray Spare3;             // 2 bytes
    std::int16_t Runs = 0;         // career starts before the race
    QByteArray Spare4;             // 2 bytes
    Currency DollarStrikeRate;     // average prize money per place
    Currency Weight;               // kilograms
    QByteArray Spare5;             // 2 bytes
    QByteArray Spare6;             // 8 bytes
    Currency StrikeRate;           // place strike rate in per cent
    Currency FinishCalc;
    Currency LastTwoFinish;
    QByteArray Spare7;             // 8 bytes
    QByteArray Spare8;             // 8 bytes
    QByteArray Spare9;             // 2 bytes
    std::int16_t JockeyCode = 0;
    std::int16_t TrainerCode = 0;
    QByteArray Spare10;            // 2 bytes
    QByteArray Spare11;            // 4 bytes
    QByteArray Spare12;            // 8 bytes
    QByteArray Spare13;            // 2 bytes
    QString SpareText;             // Text 15

    QByteArray encode() const;
    // A shorter buffer reads as if zero-filled past its end.
    static ResultRecord decode(const QByteArray& bytes);
};

// Single fields of a record read in place from its 161 bytes.
class ResultFields {
public:
    explicit ResultFields(const char* record) : p_(record) {}

    std::int16_t int16(int offset) const { return qFromLittleEndian<qint16>(p_ + offset); }
    Currency currency(int offset) const { return Currency::fromRaw(qFromLittleEndian<qint64>(p_ + offset)); }

    std::int16_t place() const { return int16(ResultOffset::Place); }
    std::int16_t tabNumber() const { return int16(ResultOffset::TabNumber); }
    Currency startingPrice() const { return currency(ResultOffset::StartingPrice); }

private:
    const char* p_;
};

} // namespace tarvex
