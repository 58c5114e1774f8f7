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

// The palette's indexes by the names of their colours.
namespace PaletteIndex {
constexpr int kBlack = 0;
constexpr int kDarkBlue = 1;
constexpr int kDarkGreen = 2;
constexpr int kDarkCyan = 3;
constexpr int kDarkRed = 4;
constexpr int kDarkMagenta = 5;
constexpr int kDarkYellow = 6;
constexpr int kLightGrey = 7;
constexpr int kDarkGrey = 8;
constexpr int kBlue = 9;
constexpr int kLightGreen = 10;
constexpr int kLightCyan = 11;
constexpr int kRed = 12;
constexpr int kMagenta = 13;
constexpr int kYellow = 14;
constexpr int kWhite = 15;
} // namespace PaletteIndex

} // namespace tarvex
