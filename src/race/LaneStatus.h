#pragma once
// The runner labels' captions and status colours, and writing every runner's status back into its own
// record of the horse form file.
#include "race/HorseRecord.h"
#include "race/RaceState.h"

#include <QString>
#include <optional>
#include <vector>

namespace tarvex {

// The label caption of a runner: the horse's name with blanks trimmed, " .(", the barrier and ")".
QString laneCaption(const QString& horseName, int barrier);

// How recolouring a label by its runner's status changes it. Statuses outside the five codes leave
// the label as it is (known is false).
struct LaneStyle {
    bool known = false;
    int colour = 0;               // palette index of the text
    std::optional<bool> italic;   // unset: unchanged
    std::optional<bool> bold;
};
LaneStyle laneStyle(int status);

// Writes each runner's Status and StatusBeforeScratch (as SavedStatus) into the record named by its
// RecordNumber. Records whose statuses already match are not rewritten, so a file that needs no
// change is not opened for writing. False (after a message naming the file) when the file cannot be
// read or written; the file is then left as it was.
bool saveLaneStatus(const RaceState& state);

// The labels' captions after scratchings: for every runner not scratched, its horse's name (read from
// its record) with its barrier after scratchings; nothing for a scratched runner, whose label keeps its
// caption. Nothing at all when the horse form file cannot be read (reported).
std::optional<std::vector<std::optional<QString>>> barrierCaptions(const RaceState& state);

} // namespace tarvex
