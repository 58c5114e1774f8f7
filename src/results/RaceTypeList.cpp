/*
 * Loads a track's race types by naming the file from the base, creating it when missing, reading
 * its lines and splitting them into names and codes.
 */
#include "results/RaceTypeList.h"

#include "results/ListFile.h"

namespace tarvex {

RaceTypes raceTypesOf(const QStringList& lines)
{
    RaceTypes types;
    appendNameCodeLines(lines, kRaceTypeListLines, types.names, types.codes);
    return types;
}

QString raceTypeListPath(const QString& resultbase)
{
    return resultbase.isEmpty() ? QString() : resultbase + QStringLiteral("RT.csv");
}

RaceTypes readRaceTypeList(const QString& resultbase)
{
    const QString path = raceTypeListPath(resultbase);
    // Stopping here keeps an empty base from creating a file.
    if (path.isEmpty())
        return {};
    RaceTypes types;
    if (!createEmptyWhenMissing(path, types.error))
        return types;
    // A file just created has no lines, so the result is empty lists without an error.
    const ListFileLines file = readListFile(path, kRaceTypeListLines);
    if (!file.error.isEmpty()) {
        types.error = file.error;
        return types;
    }
    types = raceTypesOf(file.lines);
    return types;
}

} // namespace tarvex
