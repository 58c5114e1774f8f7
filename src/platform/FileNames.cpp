/*
 * Finds files by name without regard to letter case and checks typed name parts. fileExists() and
 * fileSize() resolve the name first, so they look at the same file that resolveFileName() would
 * return.
 */
#include "platform/FileNames.h"

#include <QDir>
#include <QFileInfo>

namespace tarvex {

QString resolveFileName(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return path;
    const QDir dir = info.dir();
    if (!dir.exists())
        return path;
    const QString wanted = info.fileName();
    QString found;
    int matches = 0;
    const QStringList names = dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
            found = name;
            ++matches;
        }
    }
    // With A.txt and A.TXT side by side, a.txt is ambiguous and comes back unchanged, so
    // fileExists() then says false.
    if (matches != 1)
        return path;
    return dir.filePath(found);
}

bool fileExists(const QString& path)
{
    const QFileInfo info(resolveFileName(path));
    return info.exists() && info.isFile();
}

qint64 fileSize(const QString& path)
{
    const QFileInfo info(resolveFileName(path));
    if (!info.exists() || !info.isFile())
        return -1;
    return info.size();
}

bool isPlainFileNamePart(const QString& text)
{
    // Two dots in a row are refused anywhere, so v1..2 fails, while blanks around other text pass.
    if (text.trimmed().isEmpty() || text.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : text) {
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
        if (QStringLiteral("<>:\"/\\|?*").contains(c))
            return false;
    }
    return !QDir::isAbsolutePath(text);
}

} // namespace tarvex
