/*
 * Reads files of names and codes into two parallel lists and turns a code's text into a number. A
 * list's lines are read first, then converted, with "Not listed" put in front so that a position
 * in one list finds its partner in the other. Failures are reported here, and the caller just gets
 * false or empty lists.
 */
#include "jockeytrainer/ListFiles.h"

#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/TextNumber.h"
#include "results/ListFile.h"

#include <cmath>

namespace tarvex {

JockeyTrainerList listFromLines(const QStringList& lines)
{
    JockeyTrainerList list;
    // A file with only its heading gives the one "Not listed" entry; a file without lines gives
    // none.
    if (!lines.isEmpty()) {
        list.names.append(QStringLiteral("Not listed"));
        list.codes.append(QStringLiteral("0"));
    }
    appendNameCodeLines(lines, kMostListLines, list.names, list.codes);
    return list;
}

std::int16_t codeOfText(const QString& codeText)
{
    const double value = numberOfText(codeText);
    // Checked before the cast, so 40000 or 12.5 becomes 0 instead of a wrapped or shortened code.
    if (value < 1.0 || value > 32767.0 || std::floor(value) != value)
        return 0;
    return static_cast<std::int16_t>(value);
}

ListFileNames listFileNames(const QString& resultbase)
{
    return {resultbase + QStringLiteral("JL.csv"), resultbase + QStringLiteral("TL.csv"),
            resultbase + QStringLiteral("HL.csv")};
}

bool createListFileIfMissing(const QString& path)
{
    QString error;
    if (createEmptyWhenMissing(path, error))
        return true;
    reportFileFailure(resolveFileName(path), QStringLiteral("create"), error);
    return false;
}

JockeyTrainerList readJockeyTrainerList(const QString& path)
{
    const ListFileLines file = readListFile(path, kMostListLines);
    if (!file.error.isEmpty()) {
        reportFileFailure(resolveFileName(path), QStringLiteral("read"), file.error);
        return {};
    }
    return listFromLines(file.lines);
}

} // namespace tarvex
