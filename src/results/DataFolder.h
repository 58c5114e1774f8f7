#pragma once
// The data folder and the venue lookup: the venue list "Rev8list.txt" in the data folder maps a race's
// venue to the track's file base, from which the track's results file ("<base>.TXD") and list files
// ("<base>RT.csv" and so on) are named.
//
// A venue list line is a venue alone (its own file base) or a venue, a comma and the file base. The
// venue matches without regard to letter case, only when the line starts with it and no blank stands
// before the comma; the first matching line of the first 1000 wins. A file base is used only when it
// is a plain file name (not empty, no "/" or "\", no "..", no control character); otherwise the line
// is no match.
#include "race/RaceState.h"
#include "results/ResultsState.h"

#include <QString>
#include <QStringList>

namespace tarvex {

inline const QString kVenueListFile = QStringLiteral("Rev8list.txt");
constexpr int kVenueListLines = 1000;

struct DataFileLookup {
    QString resultbase; // data folder + file base; "" when no line matches
    QString resultfile; // resultbase + ".TXD"; "" when no line matches
};

// The lookup of a venue in the lines of a venue list, for a data folder ending in "/".
DataFileLookup lookUpVenue(const QStringList& venueList, const QString& venue, const QString& dataFolder);

// finddatafile: empties race.resultfile and results.resultbase, makes the data folder and the venue
// list (empty) when they are missing, and looks the race's venue (race.thisrace.Venue) up in it. A
// venue list that cannot be made or read gives a message naming it and no match.
void finddatafile(RaceState& race, ResultsState& results);

} // namespace tarvex
