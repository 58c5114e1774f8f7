#pragma once
// One rated runner's rating row: the figures the views, the prominence ranking and the printed rating
// view show for it. Memory only; every rating pass of the whole field rebuilds the rows from the
// rated list. Text fields hold exactly their width, blank-padded on the right.
#include "platform/Currency.h"
#include "race/EntryRecord.h"

#include <QString>
#include <cstdint>

namespace tarvex {

struct RunnerRecord {
    static constexpr int NameWidth = 30;
    static constexpr int TimeGraphPosWidth = 3;
    static constexpr int DistanceChangeWidth = 12;
    static constexpr int CommentWidth = 40;

    std::int16_t TabNumber = 0;
    QString Name = fitText(QString(), NameWidth);                 // display name, trimmed then padded
    Currency Rating;                                              // the rating total
    QString TimeGraphPos = fitText(QString(), TimeGraphPosWidth); // place in the time-graph order; blank until set
    Currency FinishCalc;                                          // "FCalc"
    Currency LastTwoFinish;                                       // "L2F"; lower is better
    Currency Speed;
    QString DistanceChange = fitText(QString(), DistanceChangeWidth);
    Currency PlaceStrikeRate;                                     // "SR%"
    std::int16_t Runs = 0;
    Currency DollarAverage;                                       // "$Ave"
    QString Comment = fitText(QString(), CommentWidth);
    std::int16_t JockeyPoints = 0;
    std::int16_t ProminenceSum = 0;                               // set by the prominence ranking
    Currency WeightThisRace;
    Currency LastWeight;                                          // set by the prominence ranking
    Currency LengthsLost;                                         // set by the prominence ranking

    // The row a rater makes of a rated runner: the thirteen fields copied from the runner's entry
    // (Rating from RatingTotal, Name from DisplayName without its outer blanks); the rest left blank or 0.
    static RunnerRecord fromRated(const EntryRecord& runner);

    // The cuts the views make in the row itself before showing or printing it (digits dropped, not
    // rounded); the cut values stay until the next rating pass.
    // Default top-six view: DollarAverage to its whole part, FinishCalc and LastTwoFinish to two decimals.
    void cutForTop6View();
    // Printed rating view: as the top-six view, and Speed to three decimals.
    void cutForPrint();
    // List of all runners, report view and printed field report: FinishCalc to two decimals,
    // DollarAverage to its whole part.
    void cutForLists();
};

} // namespace tarvex
