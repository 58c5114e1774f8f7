#include "race/TimeGraphPairing.h"

#include "platform/TextNumber.h"
#include "race/RaceCodes.h"
#include "race/ScratchMark.h"

#include <algorithm>

namespace tarvex {

int timeGraphRowOfTab(const TimeGraphTables& tables, TimeGraphTable table, int tab)
{
    if (tab <= 0)
        return 0;
    const int n = std::clamp(tables.rowCount, 0, TimeGraphTables::MaxRows);
    for (int r = 1; r <= n; ++r) {
        const QString& cell = table == TimeGraphTable::Rows ? tables.row(r, 1) : tables.sum(r, 1);
        if (numberOfText(cell) == static_cast<double>(tab))
            return r;
    }
    return 0;
}

bool ownsTimeGraphRow(const EntryRecord& runner)
{
    return runner.Status != EntryStatus::FirstStart && runner.StatusBeforeScratch != EntryStatus::FirstStart;
}

int markRunnersRows(TimeGraphTables& tables, const std::vector<EntryRecord>& entries)
{
    int withForm = 0;
    for (const EntryRecord& runner : entries) {
        if (!ownsTimeGraphRow(runner))
            continue;
        ++withForm;
        const bool scratched = runner.Status == EntryStatus::Scratched;
        if (const int r = timeGraphRowOfTab(tables, TimeGraphTable::Rows, runner.TabNumber)) {
            QString& cell = tables.row(r, 1);
            cell = scratched ? withScratchMark(cell) : withoutScratchMark(cell);
        }
        if (const int r = timeGraphRowOfTab(tables, TimeGraphTable::Summary, runner.TabNumber)) {
            QString& cell = tables.sum(r, 1);
            cell = scratched ? withScratchMark(cell) : withoutScratchMark(cell);
        }
    }
    return withForm;
}

} // namespace tarvex
