#pragma once
// What the race screen's runner menu does to one runner of the field: scratch it, undo its scratching,
// or leave it out of the ratings. Each change is written to the horse form file at once; when the file
// cannot be written the field is put back exactly as it was.
#include "race/RaceState.h"

#include <QString>
#include <optional>
#include <vector>

namespace tarvex {

class RunnerActions {
public:
    // Label captions after a scratching or its undoing: one per runner slot, nothing for a slot whose
    // label keeps its caption (a scratched runner).
    using Captions = std::vector<std::optional<QString>>;

    explicit RunnerActions(RaceState& state) : state_(state) {}

    // Scratches the runner of `slot`, keeping its status to restore, and works out every barrier
    // after scratchings afresh from the drawn barriers.
    std::optional<Captions> scratch(int slot);
    // Gives the scratched runner of `slot` back the status it had before and works out the barriers.
    std::optional<Captions> undoScratching(int slot);
    // Gives the runner of `slot` the status "not rated yet", so that the ratings leave it out.
    bool leaveOut(int slot);
    // After a runner's form was saved (with its drawn barrier in the field): every barrier after
    // scratchings worked out afresh, and the captions that show them, as loading gives them.
    std::optional<Captions> relabel();

private:
    std::optional<Captions> changeScratching(int slot, bool scratching);
    bool validSlot(int slot) const { return slot >= 1 && slot <= state_.slotCount(); }

    RaceState& state_;
};

} // namespace tarvex
