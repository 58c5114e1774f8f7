#pragma once
// Sort keys on the rating rows for the program's Shell sort: a fixed-point field compared exactly on
// its count of ten-thousandths, and the TAB number.
#include "platform/ShellSort.h"
#include "rating/RunnerRecord.h"

namespace tarvex {

using RunnerKeys = std::vector<SortKey<RunnerRecord>>;

inline SortKey<RunnerRecord> runnerKey(Currency RunnerRecord::*field, bool highFirst)
{
    return {[field](const RunnerRecord& r) { return static_cast<double>((r.*field).raw()); }, highFirst};
}

inline SortKey<RunnerRecord> tabKey(bool highFirst)
{
    return {[](const RunnerRecord& r) { return static_cast<double>(r.TabNumber); }, highFirst};
}

} // namespace tarvex
