#pragma once
// A track's results file opened for reading: 161-byte ResultRecords numbered from 1, opened read-only
// so that a missing file stays missing. Records are reached by number through a memory map of the file
// (made at the first such access, never a copy), or all in order through scan(), which reads the file
// once in large chunks. The record count is the file length divided by 161, unrounded; only whole
// records are read, a partial one at the end never (the reader hands back a warning naming it).
#include "results/ResultRecord.h"

#include <QFile>
#include <algorithm>
#include <QString>

namespace tarvex {

class ResultsFile {
public:
    explicit ResultsFile(const QString& path);
    ~ResultsFile();
    ResultsFile(const ResultsFile&) = delete;
    ResultsFile& operator=(const ResultsFile&) = delete;

    // Opens the file for reading. False when it is missing (absent, not an error: errorString() is
    // empty) or cannot be opened or mapped (errorString() says why). An empty file opens with 0 records.
    bool open();
    bool isOpen() const { return open_; }
    bool missing() const { return missing_; }
    QString errorString() const { return error_; }
    const QString& path() const { return path_; }

    qint64 byteLength() const { return length_; }
    double recordCount() const { return static_cast<double>(length_) / ResultRecord::Length; }
    int wholeRecords() const { return static_cast<int>(length_ / ResultRecord::Length); }
    // The bytes after the last whole record (a cut or damaged file), which are never read, and the
    // warning that names the file and them for the user; empty when the file holds whole records only.
    int leftoverBytes() const { return static_cast<int>(length_ % ResultRecord::Length); }
    QString leftoverWarning() const;

    // The bytes of record n (1 to wholeRecords()), valid while the file is open (zeros when the file
    // cannot be mapped; errorString() then says why).
    const char* recordBytes(int n) const
    {
        if (!data_)
            map();
        return map_ ? data_ + static_cast<qint64>(n - 1) * ResultRecord::Length : data_;
    }
    ResultFields fields(int n) const { return ResultFields(recordBytes(n)); }
    ResultRecord record(int n) const;

    // Calls f(n, ResultFields) for every whole record in order, from the file's memory map (a file that
    // cannot be mapped is read once in large chunks). False (with errorString()) when the file
    // cannot be read to its end.
    template <class F>
    bool scan(F&& f) const
    {
        const int total = open_ ? wholeRecords() : 0;
        if (total == 0)
            return true;
        if (!data_)
            map();
        if (map_) {
            const char* p = data_;
            for (int n = 1; n <= total; ++n, p += ResultRecord::Length)
                f(n, ResultFields(p));
            return true;
        }
        constexpr qint64 kChunkRecords = 4096;
        QByteArray chunk(static_cast<qsizetype>(kChunkRecords * ResultRecord::Length), Qt::Uninitialized);
        int n = 1;
        while (n <= total) {
            const qint64 count = std::min<qint64>(kChunkRecords, total - n + 1);
            if (!readAt(static_cast<qint64>(n - 1) * ResultRecord::Length, chunk.data(), count * ResultRecord::Length))
                return false;
            const char* p = chunk.constData();
            for (qint64 i = 0; i < count; ++i, ++n, p += ResultRecord::Length)
                f(n, ResultFields(p));
        }
        return true;
    }

    // Maps the file now; false when it cannot be mapped (or has no whole record).
    bool ensureMapped() const
    {
        if (!data_)
            map();
        return map_ != nullptr;
    }
    // Calls f(n, ResultFields) for records first to last of a mapped file (ensureMapped() true). It only
    // reads the map, so several threads may scan parts of the file at once.
    template <class F>
    void scanMapped(int first, int last, F&& f) const
    {
        const char* p = data_ + static_cast<qint64>(first - 1) * ResultRecord::Length;
        for (int n = first; n <= last; ++n, p += ResultRecord::Length)
            f(n, ResultFields(p));
    }

private:
    void map() const;
    bool readAt(qint64 offset, char* buffer, qint64 length) const;

    QString path_;
    mutable QFile file_;
    mutable const char* data_ = nullptr;
    mutable uchar* map_ = nullptr;
    qint64 length_ = 0;
    bool open_ = false;
    bool missing_ = false;
    mutable QString error_;
};

} // namespace tarvex
