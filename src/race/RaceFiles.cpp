/*
 * Moves a race's horse records, details and start time between memory and disk. The two binary
 * files go through RecordFile with a fixed record length and 1-based record numbers, while the
 * record types' own encode and decode handle the bytes; the start time file is Windows-1252 text.
 * The path functions rely on racebase still ending in its dot, so three letters complete the name.
 * Record failures come back as nullopt or false, whereas loadStartTime fails silently with an
 * empty string.
 */
#include "race/RaceFiles.h"

#include "platform/Cp1252.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/RecordFile.h"

#include <QFile>
#include <QSaveFile>

namespace tarvex {

QString horseFilePath(const RaceState& s) { return resolveFileName(s.racebase + QStringLiteral("TVX")); }
QString detailsFilePath(const RaceState& s) { return resolveFileName(s.racebase + QStringLiteral("TRK")); }
QString startTimeFilePath(const RaceState& s) { return resolveFileName(s.racebase + QStringLiteral("TME")); }
QString timeGraphFilePath(const RaceState& s) { return resolveFileName(s.racebase + QStringLiteral("twz")); }

std::optional<std::vector<HorseRecord>> readHorseFile(const QString& path)
{
    RecordFile f(path, HorseRecord::Length);
    // Read-only is tried when read-write fails, so a write-protected file can still be loaded; the
    // error reported is then that of the second attempt.
    if (!f.open(RecordFile::Mode::ReadWrite) && !f.open(RecordFile::Mode::ReadOnly)) {
        reportFileFailure(f.path(), QStringLiteral("open"), f.errorString());
        return std::nullopt;
    }
    std::vector<HorseRecord> out;
    // A trailing partial record is not counted: with 383-byte records, 800 bytes give 2 records
    // and the last 34 bytes are ignored.
    const int n = f.wholeRecords();
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        QByteArray bytes;
        if (!f.read(i, bytes)) {
            reportFileFailure(f.path(), QStringLiteral("read"), f.errorString());
            return std::nullopt;
        }
        out.push_back(HorseRecord::decode(bytes));
    }
    return out;
}

// Records are written in the order given and the first failure ends the run, so earlier ones may
// already be in the file. Records not listed are left alone and the file is not shortened;
// buildNewRace trims it afterwards for that reason.
bool writeHorseRecords(const QString& path, const std::vector<std::pair<int, HorseRecord>>& records)
{
    RecordFile f(path, HorseRecord::Length);
    if (!f.open(RecordFile::Mode::ReadWrite)) {
        reportFileFailure(f.path(), QStringLiteral("write"), f.errorString());
        return false;
    }
    for (const auto& [n, rec] : records) {
        if (!f.write(n, rec.encode())) {
            reportFileFailure(f.path(), QStringLiteral("write"), f.errorString());
            return false;
        }
    }
    // Checked separately because a write error may show only when buffered data is pushed out.
    if (!f.flush()) {
        reportFileFailure(f.path(), QStringLiteral("write"), f.errorString());
        return false;
    }
    return true;
}

bool writeHorseRecord(const QString& path, int recordNumber, const HorseRecord& record)
{
    return writeHorseRecords(path, {{recordNumber, record}});
}

std::optional<RaceHeader> readRaceHeader(const QString& path, bool report)
{
    RecordFile f(path, RaceHeader::Length);
    if (!f.open(RecordFile::Mode::ReadOnly)) {
        if (report)
            reportFileFailure(f.path(), QStringLiteral("open"), f.errorString());
        return std::nullopt;
    }
    QByteArray bytes;
    if (!f.read(1, bytes)) {
        if (report)
            reportFileFailure(f.path(), QStringLiteral("read"), f.errorString());
        return std::nullopt;
    }
    return RaceHeader::decode(bytes);
}

bool writeRaceHeader(const QString& path, const RaceHeader& header)
{
    RecordFile f(path, RaceHeader::Length);
    // The chain stops at the first step that fails, so errorString describes that step.
    if (!f.open(RecordFile::Mode::ReadWrite) || !f.write(1, header.encode()) || !f.flush()) {
        reportFileFailure(f.path(), QStringLiteral("write"), f.errorString());
        return false;
    }
    return true;
}

bool saveStartTime(const QString& path, const QString& startTime)
{
    const QString target = resolveFileName(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save keeps the earlier start time. It also remembers write errors and makes commit fail,
    // which is why the result of write is not tested.
    QSaveFile f(target);
    if (!f.open(QIODevice::WriteOnly)) {
        reportFileFailure(target, QStringLiteral("write"), f.errorString());
        return false;
    }
    f.write(toCp1252(startTime.trimmed()) + "\r\n");
    if (!f.commit()) {
        reportFileFailure(target, QStringLiteral("write"), f.errorString());
        return false;
    }
    return true;
}

QString loadStartTime(const QString& path)
{
    QFile f(resolveFileName(path));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QByteArray line = f.readLine(4096);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    QString text = fromCp1252(line);
    // Leading blanks skipped; a quoted field runs to its closing quote, otherwise to the first comma.
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    text = text.mid(i);
    if (text.startsWith(u'"')) {
        // For "2,30",x the closing quote is at index 5, so mid(1, 4) gives 2,30 with its comma
        // kept. Without a closing quote the rest of the line is taken.
        const qsizetype close = text.indexOf(u'"', 1);
        text = close < 0 ? text.mid(1) : text.mid(1, close - 1);
    } else {
        const qsizetype comma = text.indexOf(u',');
        if (comma >= 0)
            text = text.left(comma);
    }
    return text.trimmed();
}

} // namespace tarvex
