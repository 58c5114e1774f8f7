/*
 * Holds one runner's form as plain values, with a pair of methods that turn it into its disk
 * record and back. The members stand in the order of the disk fields, but their layout in memory
 * is not the disk layout: the strings vary in length, and the conversion places each field by an
 * explicit byte offset.
 */
#pragma once
// One runner's form: record n of the race's horse form file, 383 bytes on disk.
#include "platform/Currency.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace tarvex {

struct HorseRecord {
    // The sum of all field sizes on disk, also used as the divisor when records are counted from a
    // file's length, so it must change together with the offsets.
    static constexpr int Length = 383;

    QString HorseName;            // Text 30
    QString Sex;                  // Text 15
    Currency WeightThisRace;
    Currency WeightBeforeLast;
    QString TrackLast;            // Text 20
    QString TrackBeforeLast;      // Text 20
    Currency PrizeLast;
    Currency PrizeBeforeLast;
    QString TimeLast;             // Text 15
    QString TimeBeforeLast;       // Text 15
    Currency LengthsLast;
    Currency LengthsBeforeLast;
    // Receives the runner's StatusBeforeScratch when the lane statuses are saved, while Status
    // holds the current code.
    std::int16_t SavedStatus = 0;
    Currency CareerPrize;
    std::int16_t PlacingTyped = 0;
    std::int16_t PlacingLast = 0;
    std::int16_t PlacingBeforeLast = 0;
    std::int16_t TabNumber = 0;
    std::int16_t Barrier = 0;
    QString SpareText1;           // Text 15
    QString Jockey;               // Text 20
    QString Trainer;              // Text 20
    std::int16_t JockeyRating = 0;
    QString SpareText2;           // Text 15
    std::int16_t Starts = 0;
    std::int16_t WinsPlaces = 0;
    QString LastRaceDate;         // Text 8, "MM_DD_YY"
    Currency WeightLast;
    std::int16_t RaceLength = 0;
    std::int16_t LengthLast = 0;
    std::int16_t LengthBeforeLast = 0;
    std::int16_t ConditionLast = 0;
    std::int16_t ConditionBeforeLast = 0;
    QString Note;                 // Text 40
    std::int16_t NoForm = 0;
    QString SpareText3;           // Text 20
    std::int16_t FileMode = 0;
    QByteArray Spare8;            // 8 bytes
    std::int16_t Status = 0;
    QString SpareText4;           // Text 20
    std::int16_t FirstUp = 0;
    std::int16_t OneStart = 0;

    QByteArray encode() const;
    // Static because it makes a new record from the bytes and leaves no existing one half filled.
    static HorseRecord decode(const QByteArray& bytes);
};

} // namespace tarvex
