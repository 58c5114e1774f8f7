#pragma once
// What the fuzz targets share: a check that stops the run with the broken rule named, one temporary
// folder per run for the files a target writes, writing the input to a file, reading a file back and
// comparing a file with it.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace tarvex::fuzz {

inline void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

inline QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Writes the bytes as the whole of the file, creating or emptying it first.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(), "the input is written");
}

// The file's bytes; none when it cannot be read.
inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether the file is there and holds exactly the bytes.
inline bool fileHolds(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.readAll() == bytes;
}

} // namespace tarvex::fuzz
