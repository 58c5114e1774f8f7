#pragma once
// A random-access file of fixed-length records. Record n (from 1) starts at (n - 1) x length. Opening
// for writing creates a missing file; opening read-only never does. Every failure is kept as an error
// text for the caller's message, which names the file.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace tarvex {

class RecordFile {
public:
    enum class Mode { ReadOnly, ReadWrite };

    RecordFile(const QString& path, int recordLength);
    ~RecordFile() = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    bool open(Mode mode);
    void close() { file_.close(); }
    bool isOpen() const { return file_.isOpen(); }

    const QString& path() const { return path_; }
    QString errorString() const { return error_; }

    qint64 byteLength() const { return file_.size(); }
    // File length / record length, unrounded.
    double recordCount() const;
    // The count of whole records only.
    int wholeRecords() const;

    // Reads record n; false (with an error) when the file does not hold all of it.
    bool read(int n, QByteArray& out);
    bool write(int n, const QByteArray& record);
    bool flush();

private:
    QString path_;
    int length_;
    QFile file_;
    QString error_;
};

// The length of a record file divided by its record length, unrounded; 0 for a missing file.
double measureRecordFile(const QString& path, int recordLength);

} // namespace tarvex
