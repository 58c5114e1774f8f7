/*
 * Builds the program's folder paths from an environment variable or the home directory, looking
 * them up afresh on each call.
 */
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QtGlobal>

namespace tarvex {

QString withTrailingSlash(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder;
    return folder + u'/';
}

QString programFolder()
{
    const QString home = qEnvironmentVariable("TARVEX_HOME");
    // A relative value is resolved against the current directory.
    if (!home.isEmpty())
        return withTrailingSlash(QDir::cleanPath(QDir(home).absolutePath()));
    return withTrailingSlash(QDir::homePath() + QStringLiteral("/Tarvex V2001"));
}

QString dataFolder()
{
    return programFolder() + QStringLiteral("Data/");
}

} // namespace tarvex
