#pragma once
// The link between the rating rows and the time-graph summary: summary rows 1 to 30 in their current
// order, each row's time-graph position being its place counted over the rows not marked scratched
// (an empty row counts too), and a rating row linked to every summary row whose TAB text has its TAB
// number as number value.
#include "platform/TextNumber.h"
#include "race/ScratchMark.h"
#include "race/TimeGraphTables.h"
#include "rating/RunnerRecord.h"

#include <vector>

namespace tarvex {

// Calls found(ratingRow, position, summaryRow) for each link, in summary row order.
template <class Found>
void forEachTimeGraphLink(std::vector<RunnerRecord>& ratings, const TimeGraphTables& timegraph, Found found)
{
    int position = 0;
    for (int r = 1; r <= TimeGraphTables::MaxRows; ++r) {
        const QString& tab = timegraph.sum(r, 1);
        if (!hasScratchMark(tab))
            ++position;
        const double value = numberOfText(tab);
        for (RunnerRecord& row : ratings)
            if (static_cast<double>(row.TabNumber) == value)
                found(row, position, r);
    }
}

} // namespace tarvex
