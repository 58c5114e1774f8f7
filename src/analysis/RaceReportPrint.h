#pragma once
// The printed race report, the paper form of the first-place report: a title line for the race, the
// rated runners in prominence order with the figures inside the winning range in bold, and the
// historical averages of past winners on this track, or the fixed averages when the track has no
// results. One call draws one whole document in landscape on a print job's surface (the caller ends the
// job); the document starts in normal weight, and the surface breaks the pages when one is full.
#include "analysis/WinningRange.h"
#include "platform/DrawingSurface.h"
#include "race/RaceState.h"
#include "rating/RunnerRecord.h"

#include <QDate>
#include <vector>

namespace tarvex {

// The title line: "Report for: <venue> Race <n> on <date> over <n> metres on <today> For $<prize>".
QString raceReportTitle(const RaceState& race, const QDate& today);

// Prints one copy against `profile`, built afresh for it. With the track's results the rows are printed
// in the order they stand (the first-place report's prominence order) and ranked again afterwards;
// with the fixed averages they are ranked before the table.
void printracereport(DrawingSurface& doc, const RaceState& race, std::vector<RunnerRecord>& ratings,
                     const WinningRangeProfile& profile, const QDate& today);

} // namespace tarvex
