#include "results/ListFile.h"

#include "platform/Cp1252.h"
#include "platform/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
        QByteArray line = file.readLine(kMostLineBytes + 1);
        if (line.endsWith('\n')) {
            line.chop(1);
        } else {
            // An overlong line keeps its beginning; the rest of it is passed over.
            while (!file.atEnd() && !file.readLine(kMostLineBytes + 1).endsWith('\n')) {
            }
        }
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
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace tarvex
