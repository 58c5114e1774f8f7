#include "jockeytrainer/ListFiles.h"

#include "platform/Cp1252.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/TextNumber.h"

#include <QFile>
#include <cmath>

namespace tarvex {

JockeyTrainerList parseListFile(const QByteArray& bytes)
{
    JockeyTrainerList list;
    const qsizetype n = bytes.size();
    qsizetype pos = 0;
    for (int line = 1; line <= kMostListLines && pos < n; ++line) {
        qsizetype end = pos;
        while (end < n && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const QByteArray text = bytes.mid(pos, end - pos);
        // The line's end: CR LF, or a lone CR or LF.
        pos = end;
        if (pos < n && bytes[pos] == '\r')
            ++pos;
        if (pos < n && bytes[pos] == '\n')
            ++pos;
        if (line == 1) {
            list.names.append(QStringLiteral("Not listed"));
            list.codes.append(QStringLiteral("0"));
            continue;
        }
        const qsizetype comma = text.indexOf(',');
        if (comma < 0)
            continue;
        list.names.append(fromCp1252(text.left(comma)));
        list.codes.append(fromCp1252(text.mid(comma + 1)));
    }
    return list;
}

std::int16_t codeOfText(const QString& codeText)
{
    const double value = numberOfText(codeText);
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
    if (fileExists(path))
        return true;
    QFile file(resolveFileName(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        reportFileFailure(file.fileName(), QStringLiteral("create"), file.errorString());
        return false;
    }
    return true;
}

JockeyTrainerList readListFile(const QString& path)
{
    const QString name = resolveFileName(path);
    if (!fileExists(name))
        return {};
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        reportFileFailure(name, QStringLiteral("read"), file.errorString());
        return {};
    }
    if (file.size() > kLargestListFile) {
        reportFileFailure(name, QStringLiteral("read"),
                          QStringLiteral("The list is larger than %1 MB.").arg(kLargestListFile / (1024 * 1024)));
        return {};
    }
    return parseListFile(file.readAll());
}

} // namespace tarvex
