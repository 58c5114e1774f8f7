#pragma once
// The list of all runners ("Show all by Rating etc."): every rating row as one table, first in TAB
// order, with each runner's last two finishes, finish calculation, distance change, place strike rate
// and runs, dollar average, rating and its position on the time-average graph ("T1", "T2", ...). Five
// sort options re-sort the rows. Drawing the table writes the finish calculation cut to two decimals
// and the dollar average cut to a whole number back into the rows. The printed field report prints the
// same table.
#include "platform/DrawingSurface.h"
#include "platform/TableLayout.h"
#include "race/TimeGraphTables.h"
#include "rating/RunnerRecord.h"

#include <QString>
#include <vector>

namespace tarvex {

// The five sort options, index 0 to 4: by place strike rate; by last two finishes; by rating; by dollar
// average; by TAB number.
constexpr int kSortOptionCount = 5;
void sortForOption(std::vector<RunnerRecord>& ratings, int index);
inline void sortByTab(std::vector<RunnerRecord>& ratings) { sortForOption(ratings, 4); }

// Writes "T" and its time-graph position into every row that a summary row names (rows marked scratched
// take no position; the last matching row wins); other rows keep their text.
void settimegraphpos(std::vector<RunnerRecord>& ratings, const TimeGraphTables& timegraph);

// The longest trimmed name of the rows (0 for none).
int longestName(const std::vector<RunnerRecord>& ratings);

// The table's heading (columns from 1, m the longest name; "Last 2" at m + lastTwoHeading) and the
// cells of one row, which first cuts the row's finish calculation and dollar average in place.
using ListCell = TableCell;
std::vector<ListCell> runnerTableHeading(int m, int lastTwoHeading);
std::vector<ListCell> runnerTableRow(RunnerRecord& row, int m);

// The heading and the rows of `ratings` in their order (each row cut in place), as table rows to lay out
// (TableLayout), so that a long name or a wide figure moves the columns after it right rather than
// running into them.
std::vector<TableRow> runnerTableLines(std::vector<RunnerRecord>& ratings, int m, int lastTwoHeading);

// Draws the table on the report view's picture: size 6, the heading underlined, an empty line, one line
// per row (the rating in light green, the position in light cyan), an empty line. The report view's
// caption is the caller's. lastTwoHeading is 13 for the first table and 15 after a sort option.
void drawrunnertable(DrawingSurface& picture, std::vector<RunnerRecord>& ratings, int lastTwoHeading);

} // namespace tarvex
