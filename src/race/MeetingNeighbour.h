#pragma once
// The races of one meeting share their file names up to and including "R_"; the race screen's scroll
// bar moves to race n of the same meeting through this. Looking a neighbour up never creates a file.
#include <QString>
#include <optional>

namespace tarvex {

class MeetingNeighbour {
public:
    // The horse form file of race `raceNumber` of the meeting of the race base name `racebase`: the
    // folder of the race, the file name up to and including its first "R_" (letter case ignored), the
    // number and ".tvx". Nothing when the race's own file name has no "R_".
    static std::optional<QString> fileOf(const QString& racebase, int raceNumber);

    // Its number of whole records (file length / 383, rounded); 0 when the file is missing.
    static int recordCount(const QString& path);

    // The message for a race of the meeting that cannot be found; `venue` is the 20-character venue
    // of the current race's details, trailing blanks kept.
    static QString notFoundText(int raceNumber, const QString& venue);
};

} // namespace tarvex
