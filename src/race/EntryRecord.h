#pragma once
// One runner of the field as held in memory: its place in the horse form file, its barriers and
// status, and the results of scoring it. It has no file form.
#include "platform/Currency.h"

#include <QString>
#include <cstdint>

namespace tarvex {

struct EntryRecord {
    Currency SpareScoreA;
    Currency SpareScoreB;
    std::int16_t DrawnBarrier = 0;
    std::int16_t BarrierNow = 0;
    Currency Speed;
    QString DistanceChange;         // Text 12
    std::int16_t DistanceChangeValue = 0;
    QString DisplayName;            // Text 30
    Currency FinishCalc;
    Currency Points;
    Currency LastTwoFinish;
    Currency TopFCalcPoint;
    QString Comment;                // Text 40
    Currency PrizeMoney;
    Currency DollarAverage;
    Currency MoneyScore;
    Currency StrikeRateBasis;
    Currency StrikeRateScore;
    Currency ClassGrade;
    Currency SpareScoreC;
    Currency RatingTotal;
    std::int16_t SpareInt1 = 0;
    Currency WeightThisRace;
    Currency SpareCy1;
    Currency AverageWeight;
    Currency WeightScore;
    std::int16_t TabNumber = 0;
    std::int16_t SpareInt2 = 0;
    std::int16_t SpareInt3 = 0;
    std::int16_t SpareInt4 = 0;
    std::int16_t RecordNumber = 0;
    std::int16_t Status = 0;
    std::int16_t StatusBeforeScratch = 0;
    std::int16_t NoForm = 0;
    Currency RunTime1;
    Currency RunTime2;
    Currency RunTime3;
    Currency RunTime4;
    Currency RunTime5;
    Currency SpareCy2;
    QString PlaceLengthsText;       // Text 10
    QString MoneyText;              // Text 10
    QString AverageWeightText;      // Text 6
    std::int16_t StartsValue = 0;
    std::int16_t SpareInt5 = 0;
    std::int16_t DistanceAverage = 0;
    Currency PlaceStrikeRate;
    std::int16_t Runs = 0;
    std::int16_t JockeyPoints = 0;
};

// The fixed-width text fields keep at most their width, as the in-memory record does.
QString fitText(const QString& value, int width);

} // namespace tarvex
