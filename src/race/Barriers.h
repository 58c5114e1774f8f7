#pragma once
// Barriers after scratchings: a runner moves in by one for every scratched runner drawn inside it.
#include "race/EntryRecord.h"

#include <vector>

namespace tarvex {

// The drawn barrier of slot `slot` (1-based) less the number of scratched runners of the field drawn
// strictly inside it, whatever the order of the slots; a scratched runner without a barrier (0 or
// less) moves nobody. 0 for a slot outside the field.
int barrierAfterScratchings(const std::vector<EntryRecord>& entries, int slot);

// A drawn barrier less the number of scratched runners of the field drawn strictly inside it (a
// scratched runner without a barrier, 0 or less, moves nobody).
int barrierAfterScratchingsFrom(const std::vector<EntryRecord>& entries, int drawnBarrier);

// Sets BarrierNow of every runner of the field that is not scratched; a scratched runner keeps its own.
void redoBarriers(std::vector<EntryRecord>& entries);

} // namespace tarvex
