#pragma once
// Pairs the runners of the field with the rows of the time-graph tables. A row belongs to the runner
// whose TAB number its TAB cell begins with (7 and 7_S both belong to TAB 7), whatever the order of the
// rows; each table is searched on its own, so a sort that moved one table alone changes nothing.
// First starters (status, or status before scratching, 13) have no row.
#include "race/EntryRecord.h"
#include "race/TimeGraphTables.h"

#include <algorithm>
#include <vector>

namespace tarvex {

enum class TimeGraphTable { Rows, Summary };

// The first row in use (1..rowCount) of the table whose TAB cell has the number `tab`; 0 when none does
// or when `tab` is not a TAB number (0 or less).
int timeGraphRowOfTab(const TimeGraphTables& tables, TimeGraphTable table, int tab);

// True for a runner that has form and so owns a row: neither its status nor its status before
// scratching is 13 (first start).
bool ownsTimeGraphRow(const EntryRecord& runner);

// The number a TAB cell begins with is `tab`, a TAB number (above 0).
bool rowHasTab(const QString& tabCell, int tab);

// Calls `apply(cell)` for the TAB cell of every row in use of the table whose TAB number is `tab`
// (a file may repeat a TAB number; each such row is the runner's).
template <class Apply>
void forEachRowOfTab(TimeGraphTables& tables, TimeGraphTable table, int tab, Apply apply);

// Brings the scratched marks of both tables' TAB cells into line with the field: for every runner
// with form, the TAB cells of its rows in each table get the mark when the runner is scratched
// (status 12) and lose it otherwise. A runner without a row changes nothing. Returns the number of
// runners with form. The race screen's data view uses this too, after sorting both tables by TAB.
int markRunnersRows(TimeGraphTables& tables, const std::vector<EntryRecord>& entries);

template <class Apply>
void forEachRowOfTab(TimeGraphTables& tables, TimeGraphTable table, int tab, Apply apply)
{
    const int n = std::clamp(tables.rowCount, 0, TimeGraphTables::MaxRows);
    for (int r = 1; r <= n; ++r) {
        QString& cell = table == TimeGraphTable::Rows ? tables.row(r, 1) : tables.sum(r, 1);
        if (rowHasTab(cell, tab))
            apply(cell);
    }
}

} // namespace tarvex
