#pragma once
// Scoring one runner on its own form, before it is set against the field: days since its last start,
// rise in distance, sex, strike rate and money, class and last two finishes, barrier, jockey rating,
// weight change, finish calculation, distance change and speed. The results go into the rating
// state's work record `thisscore` and `l2fscore`; the runner's form record `thishorse` is changed on
// the way (the race length of a race entered by hand, trimmed date, placings of 0, weight allowance) as
// later steps rely on.
#include "platform/Currency.h"
#include "race/EntryRecord.h"
#include "race/HorseRecord.h"
#include "race/RaceState.h"
#include "rating/RatingState.h"

#include <QString>
#include <vector>

namespace tarvex {

// Scores race.thishorse, the runner of field slot race.curentry, into rating.thisscore and
// rating.l2fscore. Reads racedate, the condition flags, metric, raceprize, nostartbefore and the field's
// scratchings. May show the message of a last start not before the race date.
void scorehorse(RaceState& race, RatingState& rating);

// The length of this race that a runner is scored over. A race entered by hand is as long as its
// details say: its records hold the length only as their last save copied it (placeholders and records
// saved by earlier versions hold 0), and the details may have been corrected since. A race prepared
// elsewhere is scored over the length its own record holds.
int scoringRaceLength(const HorseRecord& h, const RaceHeader& details);

// The steps one by one (each returns the points it gives unless said otherwise).

// Days since the last start: 1 point for 1 to 21 days. A last start on or after the race date gives 0
// and the message "Date since last race is a negative, you need to re do."; a date that cannot be read
// gives 0 and no message. Trims h.LastRaceDate in place.
Currency daysSinceLastStartPoints(HorseRecord& h, const QString& racedate);

// Rise in distance: 1 point when this race (lengthened on a Dead, Slow or Heavy track) is 50 to 200
// metres, or 55 to 220 yards, longer than the last start.
Currency distanceRisePoints(const HorseRecord& h, const RaceState& race);

// Sex: a mare loses 1 point.
Currency sexPoints(const HorseRecord& h);

// Strike rate and money: sets Runs, WeightThisRace, PlaceStrikeRate, StrikeRateBasis, PrizeMoney and
// DollarAverage of `score`.
void strikeRateAndMoney(const HorseRecord& h, EntryRecord& score);

// Barrier points by race length and the barrier after scratchings.
Currency barrierPoints(int raceLength, int barrier);

// Jockey rating points (also the runner's JockeyPoints): rating 1 gives 2, rating 2 gives 1, others 0.
int jockeyRatingPoints(int jockeyRating);

// Weight change: 2 points for less weight than last time, 1 for the same; a rise of 4 kg (10 lb) or
// more loses 1 point, and any rise adds a weight allowance to h.LengthsLast.
Currency weightChangePoints(HorseRecord& h, bool metric);

} // namespace tarvex
