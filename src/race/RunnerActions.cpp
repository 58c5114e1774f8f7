/*
 * Changes a runner's status in the shared field and writes the statuses to disk, undoing the
 * change in memory if that does not succeed. Scratching and its undoing share one path, which also
 * works out the barriers again and returns the new captions.
 */
#include "race/RunnerActions.h"

#include "race/Barriers.h"
#include "race/LaneStatus.h"
#include "race/RaceCodes.h"

namespace tarvex {

std::optional<RunnerActions::Captions> RunnerActions::scratch(int slot)
{
    return changeScratching(slot, true);
}

std::optional<RunnerActions::Captions> RunnerActions::undoScratching(int slot)
{
    return changeScratching(slot, false);
}

std::optional<RunnerActions::Captions> RunnerActions::changeScratching(int slot, bool scratching)
{
    if (!validSlot(slot))
        return std::nullopt;
    // The whole field is copied because the barrier pass below can change other runners too.
    const std::vector<EntryRecord> before = state_.entries;
    EntryRecord& e = state_.entry(slot);
    if (scratching) {
        e.StatusBeforeScratch = e.Status;
        e.Status = EntryStatus::Scratched;
    } else {
        e.Status = e.StatusBeforeScratch;
    }
    // Puts the field back on its drawn barriers, as loading does before redoBarriers, so earlier
    // adjustments do not carry over.
    for (EntryRecord& r : state_.entries)
        r.BarrierNow = r.DrawnBarrier;
    redoBarriers(state_.entries);
    auto captions = barrierCaptions(state_);
    // Nothing is saved when the captions could not be made; either failure restores the copy.
    if (!captions || !saveLaneStatus(state_)) {
        state_.entries = before;
        return std::nullopt;
    }
    return captions;
}

std::optional<RunnerActions::Captions> RunnerActions::relabel()
{
    redoBarriers(state_.entries);
    return barrierCaptions(state_);
}

bool RunnerActions::leaveOut(int slot)
{
    if (!validSlot(slot))
        return false;
    EntryRecord& e = state_.entry(slot);
    const std::int16_t before = e.Status;
    e.Status = EntryStatus::NotRated;
    if (!saveLaneStatus(state_)) {
        // Barriers are not touched here, so putting back this one status is enough.
        e.Status = before;
        return false;
    }
    return true;
}

} // namespace tarvex
