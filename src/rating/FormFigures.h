#pragma once
// The figures of a runner's last two starts used in scoring: the class ratio of a start (how rich this
// race is against the race of that start), the last-two-finishes points with their class points, the
// finish calculation, and the distance change and speed of the last start.
#include "platform/Currency.h"
#include "race/HorseRecord.h"

#include <QString>
#include <optional>

namespace tarvex {

// This race's prize over the prize of a start, in double precision, rounded to four decimals; 0 when
// the start's prize is 0 or less.
Currency classRatio(double raceprize, Currency startPrize);

// Poor form: more than 7 lengths behind last start and placed 6th or worse in both starts, as the
// record holds them now.
bool poorForm(const HorseRecord& h);

struct ClassPoints {
    Currency l2fscore; // last-two-finishes points; lower is better
    Currency points;   // to add to the runner's points
};

// Class and last two finishes. A placing of 0 in the last start (and, for a runner with a start before
// its last, in that start) counts as tenth, 20 lengths behind: the record is changed so.
ClassPoints classAndLastTwoFinishes(HorseRecord& h, double raceprize, bool oneStart);

// Finish calculation from the last start, with lastRatio the class ratio of the last start.
Currency finishCalculation(const HorseRecord& h, Currency lastRatio, bool oneStart);

struct SpeedFigures {
    QString distanceChange;   // "200_Up", "Same", "200_Dn", blank-padded to 12
    Currency speed;
    Currency winningTime;     // T as used for the speed (after the track-condition factor)
    Currency lengthsPerSecond;// v; 0 when not worked out
    Currency timeBehind;      // tb; 0 for a winner or when not worked out
};

// The winning time "m-ss.hh" in seconds: the minutes before the first "-" and the seconds read from the
// four characters after it, each to four decimals. Nothing when the text holds no "-".
std::optional<Currency> winningTimeSeconds(const QString& timeLast);

// The change from the last start's length to this race's, as text (not padded).
QString distanceChangeText(int raceLength, int lengthLast);

// Distance change and speed of the last start.
SpeedFigures distanceChangeAndSpeed(const HorseRecord& h, Currency lastRatio, bool oneStart);

} // namespace tarvex
