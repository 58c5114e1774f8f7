/*
 * Works out barriers from DrawnBarrier and Status, counting the whole field afresh for each
 * runner. redoBarriers() writes only BarrierNow, which the count never reads, so slots can be
 * updated in place and the work repeated with the same result.
 */
#include "race/Barriers.h"

#include "race/RaceCodes.h"

namespace tarvex {

int barrierAfterScratchings(const std::vector<EntryRecord>& entries, int slot)
{
    if (slot < 1 || slot > static_cast<int>(entries.size()))
        return 0;
    return barrierAfterScratchingsFrom(entries, entries[static_cast<std::size_t>(slot - 1)].DrawnBarrier);
}

int barrierAfterScratchingsFrom(const std::vector<EntryRecord>& entries, int drawnBarrier)
{
    int inside = 0;
    for (const EntryRecord& e : entries) {
        if (e.Status == EntryStatus::Scratched && e.DrawnBarrier > 0 && e.DrawnBarrier < drawnBarrier)
            ++inside;
    }
    // Drawn 7 with scratched runners drawn 2, 5 and 9 gives 7 - 2 = 5.
    return drawnBarrier - inside;
}

void redoBarriers(std::vector<EntryRecord>& entries)
{
    for (int slot = 1; slot <= static_cast<int>(entries.size()); ++slot) {
        EntryRecord& e = entries[static_cast<std::size_t>(slot - 1)];
        // A scratched runner keeps its barrier, as its label keeps its caption.
        if (e.Status != EntryStatus::Scratched)
            e.BarrierNow = static_cast<std::int16_t>(barrierAfterScratchings(entries, slot));
    }
}

} // namespace tarvex
