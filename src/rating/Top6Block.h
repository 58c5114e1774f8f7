#pragma once
// The suggested top six: six picks in display order with their seed ranks, and two further picks of
// which only the runner fastest in its last race is used. Slots and seed ranks are addressed 1 to 6.
#include "rating/PickRef.h"
#include "rating/Top6Slot.h"

#include <array>
#include <cstdint>

namespace tarvex {

struct Top6Block {
    std::array<std::int16_t, 6> SeedRank{}; // entry i: seed rank (1 best .. 6) of the runner in slot i
    std::array<Top6Slot, 6> Slot;           // slot 1 is shown and printed first
    PickRef BestByFCalc;                    // first by finish calculation; nothing reads it
    PickRef FastestLastRace;                // readers use its Tab only

    Top6Slot& slot(int i) { return Slot.at(static_cast<std::size_t>(i - 1)); }
    const Top6Slot& slot(int i) const { return Slot.at(static_cast<std::size_t>(i - 1)); }
    std::int16_t& seedRank(int i) { return SeedRank.at(static_cast<std::size_t>(i - 1)); }
    std::int16_t seedRank(int i) const { return SeedRank.at(static_cast<std::size_t>(i - 1)); }
};

} // namespace tarvex
