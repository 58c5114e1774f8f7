#pragma once
// The sorts of the time-graph tables and the two procedures for the scratched marks of the summary.
// The sorts reorder rows 1 to rowCount of one table in place with the program's Shell sort; the key of
// a row is the number its key cell begins with (so 12_S sorts as 12 and an empty cell as 0), and rows
// with equal keys are never exchanged with each other. Each sort moves one table only.
#include "race/RaceState.h"
#include "race/TimeGraphTables.h"

namespace tarvex {

// timesummary by the average run figure (column 2), largest first.
void sortByTime(TimeGraphTables& tables);
// timesummary by the TAB number (column 1), smallest first.
void sortDataToTABNos(TimeGraphTables& tables);
// timerows by the TAB number (column 1), smallest first.
void sortRowsToTABNos(TimeGraphTables& tables);

// Puts the summary in TAB order and sets scratchedrows when any summary row in use carries the mark.
void checkScratchings(RaceState& state);

// Puts the summary in TAB order, then brings the marks of its TAB cells into line with the runners'
// statuses: the row of each runner of the field (found by its TAB number) is marked when the runner is
// scratched or a first starter, and unmarked otherwise. timerows keeps whatever marks it had.
void markScratched(RaceState& state);

} // namespace tarvex
