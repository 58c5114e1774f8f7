/*
 * Checks that a path names an existing regular file, then hands its absolute path to one
 * replaceable opener, which is empty until setTextFileOpener() installs one.
 */
#include "platform/Launching.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace tarvex {
namespace {

TextFileOpener& opener()
{
    static TextFileOpener current;
    return current;
}

} // namespace

TextFileOpener setTextFileOpener(TextFileOpener next)
{
    TextFileOpener previous = std::move(opener());
    opener() = std::move(next);
    return previous;
}

bool openTextFile(const QString& path)
{
    const QFileInfo info(path);
    // Calling an empty std::function throws, so the opener is tested first.
    if (!info.exists() || !info.isFile() || !opener())
        return false;
    return opener()(info.absoluteFilePath());
}

bool openWithDesktop(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace tarvex
