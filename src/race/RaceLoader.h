#pragma once
// Loads the current race into the shared state: a saved race from its horse form file and race details
// file, or a race just created on the start screen, for which it writes one placeholder record per
// acceptor. Every file is checked before anything is filled: a refused race gets a message naming the
// file and saying why, and leaves the state exactly as it was. Returns what the race screen must show.
#include "race/HorseRecord.h"
#include "race/RaceDisplay.h"
#include "race/RaceState.h"

#include <QString>
#include <optional>
#include <vector>

namespace tarvex {

class RaceLoader {
public:
    static constexpr int MaxRunners = 24;

    explicit RaceLoader(RaceState& state) : state_(state) {}

    // Why a horse form file of this many bytes cannot hold a race, or nothing when it can.
    static std::optional<QString> checkFileLength(qint64 bytes);
    // Why these records cannot be a race's field (1 to 24 records, every TAB number, 0 counting as
    // the record number, within 1 to the record count and none repeated), or nothing when they can.
    static std::optional<QString> checkRecords(const std::vector<HorseRecord>& records);

    // Loads the saved race whose horse form file is `racefile` (a name ending in a three-letter
    // extension); on success the state's racefile, racebase, horsecount, details and field are the new
    // race's.
    std::optional<RaceDisplay> loadSavedRace(const QString& racefile);
    // Builds the new race of the state's racefile from its details file and acceptor count.
    std::optional<RaceDisplay> buildNewRace();
    // The one or the other, as the state's newrace says.
    std::optional<RaceDisplay> loadCurrentRace();

    // The placeholder record of slot `slot` of a new race.
    static HorseRecord placeholderRecord(int slot, bool metric);

private:
    RaceState& state_;
};

} // namespace tarvex
