#pragma once
// A track's results file opened for reading: 161-byte ResultRecords numbered from 1, mapped into memory
// (never copied), opened read-only so that a missing file stays missing. The record count is the file
// length divided by 161, unrounded; only whole records are read, a partial one at the end never.
#include "results/ResultRecord.h"

#include <QFile>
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

    // The bytes of record n (1 to wholeRecords()), valid while the file is open.
    const char* recordBytes(int n) const { return data_ + static_cast<qint64>(n - 1) * ResultRecord::Length; }
    ResultFields fields(int n) const { return ResultFields(recordBytes(n)); }
    ResultRecord record(int n) const;

private:
    QString path_;
    QFile file_;
    const char* data_ = nullptr;
    uchar* map_ = nullptr;
    qint64 length_ = 0;
    bool open_ = false;
    bool missing_ = false;
    QString error_;
};

} // namespace tarvex
