/*
 * Derives what a runner's label shows and keeps the horse form file in step with the runners'
 * statuses. Captions and styles are computed from plain values, while saving statuses and
 * rebuilding captions both start by reading the whole horse form file. Each entry finds its own
 * record there through its RecordNumber, which counts from 1. A missing file or a record number
 * outside the file is reported and ends the operation without a partial result.
 */
#include "race/LaneStatus.h"

#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "race/RaceCodes.h"
#include "race/RaceFiles.h"

namespace tarvex {
namespace {

// The horse form file's records, read without creating a missing file; nothing (reported) on failure.
std::optional<std::vector<HorseRecord>> readExistingHorseFile(const QString& path)
{
    // The existence test comes before the read so that a missing file ends in a message and not in
    // a new empty file.
    if (!fileExists(path)) {
        reportFileFailure(path, QStringLiteral("open"), QStringLiteral("The file does not exist."));
        return std::nullopt;
    }
    return readHorseFile(path);
}

// Guards the "RecordNumber - 1" indexing below: with 8 records, 1 to 8 pass, while 0 and 9 are
// refused.
bool holdsRecord(const std::vector<HorseRecord>& records, int recordNumber)
{
    return recordNumber >= 1 && recordNumber <= static_cast<int>(records.size());
}

} // namespace

QString laneCaption(const QString& horseName, int barrier)
{
    // For example " Star " with barrier 4 becomes "Star .(4)".
    return horseName.trimmed() + QStringLiteral(" .(") + QString::number(barrier) + u')';
}

LaneStyle laneStyle(int status)
{
    LaneStyle s;
    // The status code itself is the palette index. It is copied for unknown codes too, so a caller
    // has to look at known before using the colour.
    s.colour = status;
    // An attribute not set in a case keeps whatever the label had. A scratched label becomes
    // italic but keeps its weight, so one that was bold as Rated stays bold; going back to Rated
    // clears the italic again.
    switch (status) {
    case EntryStatus::Rated:
        s.known = true;
        s.italic = false;
        s.bold = true;
        break;
    case EntryStatus::NotRated:
        s.known = true;
        break;
    case EntryStatus::JockeyNotRated:
        s.known = true;
        s.italic = false;
        break;
    case EntryStatus::Scratched:
        s.known = true;
        s.italic = true;
        break;
    case EntryStatus::FirstStart:
        s.known = true;
        s.italic = true;
        s.bold = true;
        break;
    default:
        break;
    }
    return s;
}

bool saveLaneStatus(const RaceState& state)
{
    const QString path = horseFilePath(state);
    const auto records = readExistingHorseFile(path);
    if (!records)
        return false;
    // Changes are gathered first and written in one call after the loop, so a bad record number in
    // a late entry returns before anything has been written.
    std::vector<std::pair<int, HorseRecord>> changed;
    for (const EntryRecord& e : state.entries) {
        if (!holdsRecord(*records, e.RecordNumber)) {
            reportFileFailure(path, QStringLiteral("write"),
                              QStringLiteral("The file no longer holds record %1.").arg(e.RecordNumber));
            return false;
        }
        // Works on a copy of the record just read, so only the two statuses differ from what the
        // file holds.
        HorseRecord h = (*records)[static_cast<std::size_t>(e.RecordNumber - 1)];
        if (h.Status == e.Status && h.SavedStatus == e.StatusBeforeScratch)
            continue;
        h.Status = e.Status;
        h.SavedStatus = e.StatusBeforeScratch;
        changed.emplace_back(e.RecordNumber, h);
    }
    // Nothing to change counts as success.
    if (changed.empty())
        return true;
    return writeHorseRecords(path, changed);
}

std::optional<std::vector<std::optional<QString>>> barrierCaptions(const RaceState& state)
{
    const QString path = horseFilePath(state);
    const auto records = readExistingHorseFile(path);
    if (!records)
        return std::nullopt;
    // Holds one element per entry in the order of state.entries, so callers can match captions to
    // runners by index.
    std::vector<std::optional<QString>> captions;
    captions.reserve(state.entries.size());
    for (const EntryRecord& e : state.entries) {
        // Tested before the record number, so a scratched runner whose record is gone does not
        // make the whole call fail. The empty element keeps the later indexes aligned.
        if (e.Status == EntryStatus::Scratched) {
            captions.emplace_back();
            continue;
        }
        if (!holdsRecord(*records, e.RecordNumber)) {
            reportFileFailure(path, QStringLiteral("read"),
                              QStringLiteral("The file no longer holds record %1.").arg(e.RecordNumber));
            return std::nullopt;
        }
        captions.emplace_back(laneCaption((*records)[static_cast<std::size_t>(e.RecordNumber - 1)].HorseName,
                                          e.BarrierNow));
    }
    return captions;
}

} // namespace tarvex
