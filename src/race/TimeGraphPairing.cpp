/*
 * Links runners to table rows through the number at the start of the TAB cell, and uses that link
 * to set or remove scratch marks. Every search is confined to the rows in use, with rowCount
 * clamped to the table size.
 */
#include "race/TimeGraphPairing.h"

#include "platform/TextNumber.h"
#include "race/RaceCodes.h"
#include "race/ScratchMark.h"

#include <algorithm>

namespace tarvex {

bool rowHasTab(const QString& tabCell, int tab)
{
    return tab > 0 && numberOfText(tabCell) == static_cast<double>(tab);
}

int timeGraphRowOfTab(const TimeGraphTables& tables, TimeGraphTable table, int tab)
{
    if (tab <= 0)
        return 0;
    const int n = std::clamp(tables.rowCount, 0, TimeGraphTables::MaxRows);
    for (int r = 1; r <= n; ++r) {
        if (rowHasTab(table == TimeGraphTable::Rows ? tables.row(r, 1) : tables.sum(r, 1), tab))
            return r;
    }
    return 0;
}

bool ownsTimeGraphRow(const EntryRecord& runner)
{
    // Scratching overwrites the status, so a scratched first starter is recognised only by the
    // status it had before.
    return runner.Status != EntryStatus::FirstStart && runner.StatusBeforeScratch != EntryStatus::FirstStart;
}

int markRunnersRows(TimeGraphTables& tables, const std::vector<EntryRecord>& entries)
{
    int withForm = 0;
    for (const EntryRecord& runner : entries) {
        if (!ownsTimeGraphRow(runner))
            continue;
        // Counted before any row is looked for, so a runner with form but no row still adds to the
        // result.
        ++withForm;
        const bool scratched = runner.Status == EntryStatus::Scratched;
        // Both helpers leave a cell that is already right unchanged, so a repeated call adds no
        // second mark.
        auto mark = [scratched](QString& cell) { cell = scratched ? withScratchMark(cell) : withoutScratchMark(cell); };
        forEachRowOfTab(tables, TimeGraphTable::Rows, runner.TabNumber, mark);
        forEachRowOfTab(tables, TimeGraphTable::Summary, runner.TabNumber, mark);
    }
    return withForm;
}

} // namespace tarvex
