#include "results/RaceTypeList.h"

#include "results/ListFile.h"

namespace tarvex {

RaceTypes raceTypesOf(const QStringList& lines)
{
    RaceTypes types;
    const qsizetype count = std::min<qsizetype>(lines.size(), kRaceTypeListLines);
    for (qsizetype i = 1; i < count; ++i) {
        const QString& line = lines.at(i);
        const qsizetype comma = line.indexOf(u',');
        if (comma < 0)
            continue;
        types.names.append(line.left(comma));
        types.codes.append(line.mid(comma + 1));
    }
    return types;
}

QString raceTypeListPath(const QString& resultbase)
{
    return resultbase.isEmpty() ? QString() : resultbase + QStringLiteral("RT.csv");
}

RaceTypes readRaceTypeList(const QString& resultbase)
{
    const QString path = raceTypeListPath(resultbase);
    if (path.isEmpty())
        return {};
    RaceTypes types;
    if (!createEmptyWhenMissing(path, types.error))
        return types;
    const ListFileLines file = readListFile(path, kRaceTypeListLines);
    if (!file.error.isEmpty()) {
        types.error = file.error;
        return types;
    }
    types = raceTypesOf(file.lines);
    return types;
}

} // namespace tarvex
