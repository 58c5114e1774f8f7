/*
 * Copies a rated runner's entry into the row the views show, and shortens that row's figures in
 * place for each kind of display. A cut overwrites the stored figure, so whatever reads the row
 * next, a sort or a comparison included, gets the shortened value.
 */
#include "rating/RunnerRecord.h"

#include "rating/DecimalCut.h"

namespace tarvex {

RunnerRecord RunnerRecord::fromRated(const EntryRecord& runner)
{
    RunnerRecord row;
    row.TabNumber = runner.TabNumber;
    row.Name = fitText(runner.DisplayName.trimmed(), NameWidth);
    row.Rating = runner.RatingTotal;
    row.FinishCalc = runner.FinishCalc;
    row.LastTwoFinish = runner.LastTwoFinish;
    row.Speed = runner.Speed;
    row.DistanceChange = fitText(runner.DistanceChange, DistanceChangeWidth);
    row.PlaceStrikeRate = runner.PlaceStrikeRate;
    row.Runs = runner.Runs;
    row.DollarAverage = runner.DollarAverage;
    row.Comment = fitText(runner.Comment, CommentWidth);
    row.JockeyPoints = runner.JockeyPoints;
    row.WeightThisRace = runner.WeightThisRace;
    return row;
}

void RunnerRecord::cutForTop6View()
{
    DollarAverage = cutToDecimals(DollarAverage, 0);
    FinishCalc = cutToDecimals(FinishCalc, 2);
    LastTwoFinish = cutToDecimals(LastTwoFinish, 2);
}

void RunnerRecord::cutForPrint()
{
    // Builds on the top-six cut, so a figure added or changed there also changes in print.
    cutForTop6View();
    Speed = cutToDecimals(Speed, 3);
}

void RunnerRecord::cutForLists()
{
    FinishCalc = cutToDecimals(FinishCalc, 2);
    DollarAverage = cutToDecimals(DollarAverage, 0);
}

} // namespace tarvex
