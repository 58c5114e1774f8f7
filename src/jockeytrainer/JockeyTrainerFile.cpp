/*
 * Keeps one jockey/trainer record per runner slot in a random-access file beside the race's other
 * files. Opening comes first and fills an empty file with blank records, so later reads and writes
 * find their slots in place. Reads stop at the last whole record, and trailing bytes are described
 * in warnings instead. Failures are reported here, so callers need only test the result.
 */
#include "jockeytrainer/JockeyTrainerFile.h"

#include "platform/FileNames.h"
#include "platform/Messages.h"

#include <cmath>
#include <limits>

namespace tarvex {

QString jockeyTrainerFilePath(const RaceState& race) { return resolveFileName(race.racebase + QStringLiteral("JTF")); }

int wholeSlots(double horsecount)
{
    // Written as a negated test so that NaN also gives 0.
    if (!(horsecount >= 1.0))
        return 0;
    // The cap is applied before the cast, which would be undefined for a double too large for int.
    // 12.6 gives 12, and 40000 gives 32767.
    return static_cast<int>(std::min(std::floor(horsecount), static_cast<double>(std::numeric_limits<std::int16_t>::max())));
}

JockeyTrainerFile::JockeyTrainerFile(const QString& path) : file_(path, JockeyTrainerRecord::Length) {}

bool JockeyTrainerFile::open(double horsecount)
{
    if (!file_.open(RecordFile::Mode::ReadWrite)) {
        // The reason is taken before the second open attempt, which could replace it, so the
        // message tells why read-write failed.
        const QString reason = file_.errorString();
        // Read-only is accepted when at least one whole record exists, because an empty file could
        // not be filled in that mode.
        if (fileSize(file_.path()) >= JockeyTrainerRecord::Length && file_.open(RecordFile::Mode::ReadOnly))
            return true;
        reportFileFailure(file_.path(), QStringLiteral("open"), reason);
        return false;
    }
    // Just a length of 0 triggers the fill. A file with content keeps its records even if the
    // runner count has since changed.
    if (file_.byteLength() == 0 && !fill(wholeSlots(horsecount)))
        return false;
    return true;
}

bool JockeyTrainerFile::fill(int runners)
{
    for (int i = 1; i <= runners; ++i) {
        if (!file_.write(i, blankJockeyTrainerRecord(i).encode())) {
            reportFileFailure(file_.path(), QStringLiteral("write"), file_.errorString());
            // Nothing half-written: the file goes back to empty, to be filled at the next opening.
            QFile(file_.path()).resize(0);
            file_.close();
            return false;
        }
    }
    // Writes may still be buffered, so the fill counts as done once the flush succeeds.
    if (!file_.flush()) {
        reportFileFailure(file_.path(), QStringLiteral("write"), file_.errorString());
        QFile(file_.path()).resize(0);
        file_.close();
        return false;
    }
    return true;
}

std::optional<JockeyTrainerRecord> JockeyTrainerFile::read(int n)
{
    // Record numbers start at 1. Out of range is a normal answer here, so no message is shown.
    if (n < 1 || n > file_.wholeRecords())
        return std::nullopt;
    QByteArray bytes;
    if (!file_.read(n, bytes)) {
        reportFileFailure(file_.path(), QStringLiteral("read"), file_.errorString());
        return std::nullopt;
    }
    return JockeyTrainerRecord::decode(bytes);
}

bool JockeyTrainerFile::write(int n, const JockeyTrainerRecord& record)
{
    if (!file_.write(n, record.encode()) || !file_.flush()) {
        reportFileFailure(file_.path(), QStringLiteral("write"), file_.errorString());
        return false;
    }
    return true;
}

QString JockeyTrainerFile::leftoverWarning() const
{
    if (!file_.isOpen())
        return QString();
    return partialRecordText(QStringLiteral("jockey/trainer file"), file_.path(), file_.byteLength(), JockeyTrainerRecord::Length);
}

QString JockeyTrainerFile::saveBesideLeftoverWarning(int n, bool stored) const
{
    if (!file_.isOpen())
        return QString();
    const QString head = partialRecordHead(QStringLiteral("jockey/trainer file"), file_.path(), file_.byteLength(),
                                           JockeyTrainerRecord::Length);
    if (head.isEmpty())
        return head;
    // With 251-byte records, a length of 2513 leaves 2513 - 10 * 251 = 3 bytes.
    const qint64 left = file_.byteLength() % JockeyTrainerRecord::Length;
    const QString done = stored ? QStringLiteral("were stored in") : QStringLiteral("could not be stored in");
    const QString leftover = left == 1 ? QStringLiteral("the leftover byte was left as it is")
                                       : QStringLiteral("the %1 leftover bytes were left as they are").arg(left);
    // arg binds to the literal before the + is applied, so a percent sign in the file name inside
    // head is not taken for a placeholder. %1 serves twice because the TAB number is also the
    // record number.
    return head + QStringLiteral("\n\nThe jockey and trainer of TAB number %1 %2 its whole record %1; %3.")
                      .arg(QString::number(n), done, leftover);
}

std::optional<std::vector<JockeyTrainerRecord>> readJockeyTrainerRecords(const QString& path, double horsecount,
                                                                         QString* fileWarning)
{
    JockeyTrainerFile file(path);
    if (!file.open(horsecount))
        return std::nullopt;
    if (fileWarning)
        *fileWarning = file.leftoverWarning();
    const int runners = wholeSlots(horsecount);
    std::vector<JockeyTrainerRecord> records;
    // The cast drops a partial record: 10.4 records give 10. Every i is therefore in range, and an
    // empty read means a real failure, which discards the whole list rather than returning a short
    // one.
    for (int i = 1; i <= runners && i <= static_cast<int>(file.jtcount()); ++i) {
        auto record = file.read(i);
        if (!record)
            return std::nullopt;
        records.push_back(*record);
    }
    return records;
}

} // namespace tarvex
