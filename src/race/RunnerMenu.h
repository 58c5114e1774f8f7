#pragma once
// The captions and enabling of the race screen's per-horse pop-up menu for the runner whose label was
// clicked: edit or rate its form, scratch it (or undo its scratching), show its run graph, leave it out
// of the ratings.
#include "race/EntryRecord.h"

#include <QString>
#include <array>
#include <vector>

namespace tarvex {

struct RunnerMenu {
    static constexpr int Items = 4;
    std::array<QString, Items> captions;
    std::array<bool, Items> enabled{};
    bool undoesScratching = false; // the second item restores the scratched runner

    // The menu for a runner of `status` whose label reads `label`; `current` holds the captions the
    // menu had, which the first item keeps for a runner that cannot be edited.
    static RunnerMenu forRunner(int status, const QString& label, const std::array<QString, Items>& current);
    // The captions the menu has before any label was clicked.
    static std::array<QString, Items> designCaptions();
    // Where the menu pops up, in twips from the label's left edge: 120 for every character of the
    // label's trimmed caption.
    static int offsetTwips(const QString& label);
};

// The run-graph panel's "&Next" (step 1) and "&Back" (step -1): the next or previous runner slot from
// `from`, round the field, passing over scratched runners and first starters and trying each slot at
// most once; `from` itself when every other runner is passed over.
int stepRunGraphSlot(const std::vector<EntryRecord>& entries, int from, int step);

} // namespace tarvex
