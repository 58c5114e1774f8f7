#pragma once
// The data view: the table side of the graph screen. One line per unscratched row of timesummary (TAB,
// average run figure, place and lengths-lost averages, distance, average weight, starts, this race's
// weight, barrier, money per win or place, name), the figures better than the field's average in
// yellow and the rest in white; the scratched runners are named in a line under it.
#include "platform/DrawingSurface.h"
#include "race/EntryRecord.h"
#include "race/TimeGraphTables.h"
#include "timegraphs/TimeGraphState.h"

#include <QString>
#include <vector>

namespace tarvex {

// Column 3 of the summary split at its first "_": the place part and the lengths part. A text without
// "_" is all place part.
struct PlaceLengths {
    QString place;
    QString lengths;
};
PlaceLengths splitPlaceLengths(const QString& cell);

// The field's four averages over the unscratched rows (each number taken to four decimals); a sum that
// is 0 or less, or a field without unscratched rows, stays as the sum.
ViewAverages averagedata(const TimeGraphTables& tables);

// The scratched list of the data view and the printed view: each scratched row's TAB text before its
// mark followed by ".", joined with "," (4.,11.).
QString scratchedList(const TimeGraphTables& tables);

// Draws the table on `surface` (bold, white on the surface's back colour) after working out the
// averages, and returns them. `entries` gives each row's weight in this race (by its TAB number).
ViewAverages drawdataview(DrawingSurface& surface, const TimeGraphTables& tables, const std::vector<EntryRecord>& entries);

// The caption of the label under the table: "Scratched: " and the scratched list.
QString dataViewScratchedCaption(const TimeGraphTables& tables);

} // namespace tarvex
