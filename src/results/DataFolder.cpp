/*
 * Turns a race's venue into the file base and results file path kept in the shared state.
 * finddatafile makes sure the list file exists, reads its lines and hands them to lookUpVenue,
 * which returns both strings filled or both empty. A file failure is reported and ends the search
 * early.
 */
#include "results/DataFolder.h"

#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "results/ListFile.h"

namespace tarvex {

DataFileLookup lookUpVenue(const QStringList& venueList, const QString& venue, const QString& dataFolder)
{
    const QString key = venue.trimmed().toUpper();
    const int lines = std::min<int>(static_cast<int>(venueList.size()), kVenueListLines);
    for (int i = 0; i < lines; ++i) {
        const QString& line = venueList.at(i);
        // For "ASCOT,asc" this is 6: the first 5 characters are the venue and the last 9 - 6 = 3
        // the base. With a blank in front it would be 7, so the trimmed text compared is "ASCOT,"
        // and the line does not match.
        const qsizetype comma = line.indexOf(u',') + 1; // 1-based position in the line as read, 0 for none
        const QString t = line.trimmed();
        QString base;
        if (comma > 0) {
            if (t.left(comma - 1).toUpper() != key)
                continue;
            const qsizetype rest = t.size() - comma;
            base = rest > 0 ? t.right(rest) : QString();
        } else {
            if (t.toUpper() != key)
                continue;
            base = t;
        }
        // A refused base does not end the search, so a later line for the same venue can still
        // match.
        if (!isPlainFileNamePart(base))
            continue;
        DataFileLookup found;
        found.resultbase = dataFolder + base;
        found.resultfile = found.resultbase + QStringLiteral(".TXD");
        return found;
    }
    return {};
}

void finddatafile(RaceState& race, ResultsState& results)
{
    // Both are emptied first, so that an early return cannot leave the previous track's files in
    // place.
    race.resultfile.clear();
    results.resultbase.clear();
    const QString folder = dataFolder();
    const QString listPath = folder + kVenueListFile;
    QString error;
    if (!createEmptyWhenMissing(listPath, error)) {
        reportFileFailure(listPath, QStringLiteral("create"), error);
        return;
    }
    const ListFileLines list = readListFile(listPath, kVenueListLines);
    if (!list.error.isEmpty()) {
        reportFileFailure(listPath, QStringLiteral("read"), list.error);
        return;
    }
    const DataFileLookup found = lookUpVenue(list.lines, race.thisrace.Venue, folder);
    race.resultfile = found.resultfile;
    results.resultbase = found.resultbase;
}

} // namespace tarvex
