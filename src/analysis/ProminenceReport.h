#pragma once
// The first-place report: the rated runners in prominence order against the winning range, with the
// historical averages of past winners beside them. This file holds what the report on the screen and
// its printed form share (the legend, the header row, the cells of a runner's row and the captions)
// and the drawing of the report's two boxes on the report view: the runners list, where figures inside
// the winning range are yellow, and the narrow averages box.
#include "analysis/WinningRange.h"
#include "platform/DrawingSurface.h"
#include "platform/TableLayout.h"
#include "race/RaceState.h"
#include "race/TimeGraphTables.h"
#include "rating/RunnerRecord.h"

#include <QString>
#include <vector>

namespace tarvex {

QString prominenceLegend();     // "Horses shown by prominence, scored is out of 10, 10 being best. "
QString winningRangeLegend();   // " Winning range."

// The first-place report's caption: the report view's race caption and " for $" with the prize money.
QString firstPlaceCaption(const RaceState& race);

// One cell of a report row: its print column, its text, and whether it is inside the winning range.
struct ReportCell {
    int column = 1;
    QString text;
    bool marked = false;
};

// The heading that stands above the fixed lines when the track has no results: "No Data file.",
// "Using", "historical averages.", "For.", "4000 races" underlined, an empty line, "7 + starters.".
void writeNoDataHeading(DrawingSurface& surface);

// The header row: "Tab", "      Name", "  Prominence", "Last2", "Place%", "Rating", "TGraph", "Wght+/-".
std::vector<ReportCell> prominenceHeader();

// How the last two cells of a runner's row are written.
struct RowForm {
    bool timeGraphTrimmed = false;  // the position without blanks (paper) or as its 3 characters (screen)
    bool weightAsItem = true;       // a change of 0 or less as a number item, or as its trimmed text
};

// The cells of a runner's row: TAB, name, prominence score, last two finishes, place strike rate,
// rating, time-graph position and weight change (a rise as "+" and the change).
std::vector<ReportCell> prominenceRow(const RunnerRecord& runner, const RangeMarks& marks, RowForm form);

// The runners table: the header, then one row per runner in the order of `ratings`, marked against the
// winning range.
std::vector<std::vector<ReportCell>> runnersTableCells(const std::vector<RunnerRecord>& ratings,
                                                       const WinningRangeProfile& profile, RowForm form);
// The same lines as table rows to lay out (TableLayout), so that a long name or a wide figure moves the
// columns after it right instead of running into them; marked cells are bold when `boldMarks` (paper).
std::vector<TableRow> runnersTableLines(const std::vector<std::vector<ReportCell>>& cells, bool boldMarks);

// The report's two boxes. The averages box shows the track's heading and average lines with the fixed
// lines below them, or the fixed lines alone; the runners list ranks the rows (sortprominence) first.
void drawFirstPlaceAverages(DrawingSurface& box, const WinningRangeProfile& profile, const QString& venue, Currency prize);
void drawFirstPlaceRunners(DrawingSurface& picture, std::vector<RunnerRecord>& ratings, const TimeGraphTables& timegraph,
                           const WinningRangeProfile& profile);

} // namespace tarvex
