#pragma once
// The prominence ranking of the rated runners. Every rating row is first linked to its row of the
// time-graph summary (its time-graph position, last weight and lengths lost are copied from there);
// the rows are then ordered four times, by place strike rate, by last-two-finishes points, by lengths
// lost and by dollar average, and each runner's positions in the four orders are added up to its rank
// total. Last the rows are ordered by that total, lowest (most prominent) first. Every order is the
// program's Shell sort on whole rows, so ties fall the way its exchanges leave them.
#include "platform/Currency.h"
#include "race/TimeGraphTables.h"
#include "rating/RunnerRecord.h"

#include <cstdint>
#include <vector>

namespace tarvex {

// Copies the time-graph position (the row's place among the summary rows not marked scratched, as a
// 3-character text), the last weight (column 8) and the lengths lost (the part of column 3 after its
// first "_") into every rating row whose TAB number a summary row names; the last matching row wins.
// A row that no summary row names keeps what it had, and so does the lengths lost of a row whose
// column 3 holds no "_".
void linkTimeGraph(std::vector<RunnerRecord>& ratings, const TimeGraphTables& timegraph);

// The whole ranking: the link, the four orders with the rank totals in ProminenceSum, the final order.
void sortprominence(std::vector<RunnerRecord>& ratings, const TimeGraphTables& timegraph);

// The prominence score the views show for a rank total: (100 - total) / 10, out of 10.
Currency prominenceScore(std::int16_t total);

} // namespace tarvex
