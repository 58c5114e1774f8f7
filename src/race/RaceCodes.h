#pragma once
// Code tables of a race: runner status (also the label colour), track condition, file mode, and the
// 16-colour palette the screens use by number.
#include <QColor>
#include <QString>
#include <cstdint>

namespace tarvex {

namespace EntryStatus {
constexpr std::int16_t Rated = 0;         // "Updated and rated"
constexpr std::int16_t NotRated = 3;      // "Not rated yet"
constexpr std::int16_t JockeyNotRated = 9; // "Jockey not rated"
constexpr std::int16_t Scratched = 12;    // "Scratched"
constexpr std::int16_t FirstStart = 13;   // "First start (no form)"

inline bool isRated(int status) { return status == Rated || status == JockeyNotRated; }
QString legendCaption(int status);
} // namespace EntryStatus

enum class TrackCondition : std::int16_t { Fast = 0, Good = 1, Dead = 2, Slow = 3, Heavy = 4 };
QString trackConditionWord(int condition); // "Fast" .. "Heavy"; "" outside 0..4

namespace RaceFileMode {
constexpr std::int16_t PreparedMetric = 1;
constexpr std::int16_t HandMetric = 2;
constexpr std::int16_t HandImperial = 3;
constexpr std::int16_t PreparedImperial = 4;

inline bool isMetric(int mode) { return mode == PreparedMetric || mode == HandMetric; }
inline bool isPrepared(int mode) { return mode == PreparedMetric || mode == PreparedImperial; }
inline bool isEnteredByHand(int mode) { return mode == HandMetric || mode == HandImperial; }
} // namespace RaceFileMode

// Palette colour by index 0..15 (black for any other index).
QColor paletteColor(int index);

} // namespace tarvex
