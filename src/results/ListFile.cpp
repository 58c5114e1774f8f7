/*
 * Reads the track's list files into decoded lines and splits "name,code" lines into two parallel
 * lists. readListFile tells a missing file from an unreadable one, so callers that want the file
 * to exist call createEmptyWhenMissing first. appendNameCodeLines then works on the lines already
 * read and touches no file.
 */
#include "results/ListFile.h"

#include "platform/Cp1252.h"
#include "platform/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tarvex {

ListFileLines readListFile(const QString& path, int maxLines)
{
    ListFileLines out;
    const QString name = resolveFileName(path);
    const QFileInfo info(name);
    if (!info.exists()) {
        out.missing = true;
        return out;
    }
    QFile file(name);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        out.error = info.isFile() ? file.errorString() : QStringLiteral("it is not a file");
        return out;
    }
    while (out.lines.size() < maxLines && !file.atEnd()) {
        // The extra byte leaves room for the line feed, so a line of exactly 4096 characters is
        // still read whole.
        QByteArray line = file.readLine(kMostLineBytes + 1);
        if (line.endsWith('\n')) {
            line.chop(1);
        } else {
            // An overlong line keeps its beginning; the rest of it is passed over.
            while (!file.atEnd() && !file.readLine(kMostLineBytes + 1).endsWith('\n')) {
            }
        }
        // The carriage return can be seen at the end only once the line feed has been taken off.
        if (line.endsWith('\r'))
            line.chop(1);
        out.lines.append(fromCp1252(line));
    }
    return out;
}

bool createEmptyWhenMissing(const QString& path, QString& error)
{
    const QString name = resolveFileName(path);
    if (QFileInfo::exists(name))
        return true;
    if (!QDir().mkpath(QFileInfo(name).absolutePath())) {
        error = QStringLiteral("its folder cannot be made");
        return false;
    }
    QFile file(name);
    // Append keeps Qt from truncating, so a file that appears after the check above keeps its
    // contents.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        error = file.errorString();
        return false;
    }
    return true;
}

void appendNameCodeLines(const QStringList& lines, qsizetype most, QStringList& names, QStringList& codes)
{
    const qsizetype count = std::min(lines.size(), most);
    // Starting at 1 passes over the heading, and an empty list gives no turns. A line "A,B,C"
    // yields the name "A" and the code "B,C".
    for (qsizetype i = 1; i < count; ++i) {
        const QString& line = lines.at(i);
        const qsizetype comma = line.indexOf(u',');
        if (comma < 0)
            continue;
        names.append(line.left(comma));
        codes.append(line.mid(comma + 1));
    }
}

} // namespace tarvex
