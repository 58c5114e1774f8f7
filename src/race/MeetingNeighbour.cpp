/*
 * Finds another race of the same meeting by rewriting the number in the current race's file name,
 * sizes its horse form file, and words the message for a race that is not there.
 */
#include "race/MeetingNeighbour.h"

#include "platform/Currency.h"
#include "platform/FileNames.h"
#include "platform/RecordFile.h"
#include "race/HorseRecord.h"
#include "race/RaceHeader.h"

#include <QDir>
#include <QFileInfo>

namespace tarvex {

std::optional<QString> MeetingNeighbour::fileOf(const QString& racebase, int raceNumber)
{
    const QFileInfo info(racebase);
    const QString name = info.fileName();
    // The name is searched without its folder, so an "R_" in a folder name is not mistaken for the
    // marker. For "TESTR_3" the marker is at 4, the first 6 characters are kept, and race 5 gives
    // "TESTR_5.tvx".
    const qsizetype at = name.indexOf(QStringLiteral("R_"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    const QString file = name.left(at + 2) + QString::number(raceNumber) + QStringLiteral(".tvx");
    return resolveFileName(QDir(info.path()).filePath(file));
}

int MeetingNeighbour::recordCount(const QString& path)
{
    // A file of 766 bytes gives 766 / 383 = 2 records.
    return static_cast<int>(roundHalfEven(measureRecordFile(path, HorseRecord::Length)));
}

QString MeetingNeighbour::notFoundText(int raceNumber, const QString& venue)
{
    // Cut and padded so that the venue part always takes exactly 20 characters.
    return QStringLiteral("Cannot find race ") + QString::number(raceNumber) + QStringLiteral(" for ") +
           venue.left(20).leftJustified(20, u' ');
}

} // namespace tarvex
