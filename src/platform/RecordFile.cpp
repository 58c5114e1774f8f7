/*
 * Turns 1-based record numbers into byte offsets and moves whole fixed-length records between a
 * QFile and byte arrays. open() has to succeed before read() or write() can. A failing call
 * returns false and leaves its text in error_, which a later success does not clear, so the text
 * counts only right after a failure.
 */
#include "platform/RecordFile.h"

#include "platform/FileNames.h"

namespace tarvex {

RecordFile::RecordFile(const QString& path, int recordLength)
    : path_(resolveFileName(path)), length_(recordLength), file_(path_)
{
}

bool RecordFile::open(Mode mode)
{
    // QFile refuses to open a file that is already open, so closing first lets a second open()
    // switch modes.
    file_.close();
    const bool ok = mode == Mode::ReadOnly ? file_.open(QIODevice::ReadOnly) : file_.open(QIODevice::ReadWrite);
    if (!ok)
        error_ = file_.errorString();
    return ok;
}

double RecordFile::recordCount() const
{
    return static_cast<double>(file_.size()) / static_cast<double>(length_);
}

int RecordFile::wholeRecords() const
{
    // Integer division drops a partial last record: 300 bytes at 128 a record give 2 here and
    // 2.34375 from recordCount().
    return static_cast<int>(file_.size() / length_);
}

bool RecordFile::read(int n, QByteArray& out)
{
    // Widening to qint64 before multiplying keeps the offset of a far record from overflowing int.
    if (n < 1 || !file_.seek(static_cast<qint64>(n - 1) * length_)) {
        error_ = QStringLiteral("Record %1 is outside the file.").arg(n);
        return false;
    }
    out = file_.read(length_);
    // On a short read out already holds the partial bytes, so its old contents are gone although
    // the call fails.
    if (out.size() != length_) {
        error_ = QStringLiteral("The file ends inside record %1.").arg(n);
        return false;
    }
    return true;
}

bool RecordFile::write(int n, const QByteArray& record)
{
    if (n < 1 || record.size() != length_ || !file_.seek(static_cast<qint64>(n - 1) * length_)) {
        error_ = QStringLiteral("Record %1 cannot be written.").arg(n);
        return false;
    }
    if (file_.write(record) != length_) {
        error_ = file_.errorString();
        return false;
    }
    return true;
}

bool RecordFile::flush()
{
    if (!file_.flush()) {
        error_ = file_.errorString();
        return false;
    }
    return true;
}

double measureRecordFile(const QString& path, int recordLength)
{
    const qint64 size = fileSize(path);
    if (size <= 0)
        return 0.0;
    return static_cast<double>(size) / static_cast<double>(recordLength);
}

} // namespace tarvex
