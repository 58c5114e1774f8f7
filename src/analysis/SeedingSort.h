#pragma once
// The order of the rating rows for the suggested seeding: rating highest first, then last-two-finishes
// points lowest first, then finish calculation highest first, then speed highest first, each compared
// exactly on its four decimals. The rows are sorted in place with the program's Shell sort, which
// exchanges whole rows and never exchanges two rows that are equal in all four keys.
#include "rating/RunnerRecord.h"

#include <vector>

namespace tarvex {

// True when row `a` comes before row `b` in the seeding order.
bool comesBeforeInSeeding(const RunnerRecord& a, const RunnerRecord& b);

void sortRatingsForSeeding(std::vector<RunnerRecord>& ratings);

} // namespace tarvex
