/*
 * Opens a results file read-only and gives access to its whole records by number. open records the
 * length, from which the record counts are worked out; the first access then calls map, which sets
 * the shared data pointer. When mapping fails, scan falls back on readAt, while recordBytes hands
 * out a block of zeros.
 */
#include "results/ResultsFile.h"

#include "platform/FileNames.h"
#include "platform/Messages.h"

#include <QFileInfo>

namespace tarvex {

// path_ is declared before file_, so it is already resolved when file_ is built from it.
ResultsFile::ResultsFile(const QString& path) : path_(resolveFileName(path)), file_(path_) {}

ResultsFile::~ResultsFile()
{
    if (map_)
        file_.unmap(map_);
}

bool ResultsFile::open()
{
    if (open_)
        return true;
    const QFileInfo info(path_);
    if (!info.exists()) {
        missing_ = true;
        return false;
    }
    if (!info.isFile()) {
        error_ = QStringLiteral("it is not a file");
        return false;
    }
    if (!file_.open(QIODevice::ReadOnly)) {
        error_ = file_.errorString();
        return false;
    }
    length_ = file_.size();
    open_ = true;
    return true;
}

// This changes mutable members, so it must have run before several threads share the file through
// scanMapped.
void ResultsFile::map() const
{
    // Only whole records are mapped; a file that cannot be mapped reads as zeros, with its error kept.
    static const QByteArray zeros(ResultRecord::Length, '\0');
    if (open_ && wholeRecords() > 0) {
        // Widened before multiplying, since 14 million records already exceed a 32-bit int. A
        // 400-byte file has 2 whole records, so 322 bytes are mapped.
        const qint64 length = static_cast<qint64>(wholeRecords()) * ResultRecord::Length;
        map_ = file_.map(0, length);
    }
    if (map_) {
        data_ = reinterpret_cast<const char*>(map_);
        return;
    }
    if (open_ && wholeRecords() > 0)
        error_ = file_.errorString();
    // Setting the pointer here also stops later accesses from trying to map again.
    data_ = zeros.constData();
}

bool ResultsFile::readAt(qint64 offset, char* buffer, qint64 length) const
{
    // A short read counts as a failure, so scan never passes on a partly filled chunk.
    if (!file_.seek(offset) || file_.read(buffer, length) != length) {
        error_ = file_.errorString();
        return false;
    }
    return true;
}

QString ResultsFile::leftoverWarning() const
{
    return open_ ? partialRecordText(QStringLiteral("results file"), path_, length_, ResultRecord::Length) : QString();
}

ResultRecord ResultsFile::record(int n) const
{
    return ResultRecord::decode(QByteArray::fromRawData(recordBytes(n), ResultRecord::Length));
}

} // namespace tarvex
