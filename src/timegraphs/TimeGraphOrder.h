#pragma once
// The orders of the graph screen. sortByLastRuns orders timerows for the time graph, fastest first over
// the runs chosen; the other three order timesummary for the data view (sortByTime, the fourth, is the
// race's). Each is the program's Shell sort over rows 1 to rowCount, exchanging whole rows only when two
// keys differ in the wrong direction; a key is the leading number of its cell (0 for no number).
#include "race/TimeGraphTables.h"

namespace tarvex {

// By the sum of the last `runs` run figures (1 to 5: columns 6 back to 7 - runs), or by the average
// (column 7) for 6; the sum taken to four decimals; largest first. Only timerows moves.
void sortByLastRuns(TimeGraphTables& tables, int runs);

// timesummary by the place part of column 3, smallest first.
void sortByPlaceLengths(TimeGraphTables& tables);
// timesummary by column 4 (average distance), largest first.
void sortByDistance(TimeGraphTables& tables);
// timesummary by column 10 (money per win or place): a pass smallest first, then one largest first with
// the gaps 15, 7, 3, 1.
void sortByMoney(TimeGraphTables& tables);

} // namespace tarvex
