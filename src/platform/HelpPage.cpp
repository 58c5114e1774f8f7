/*
 * Builds the page shown for a help request. A given help file is resolved, read and decoded; if
 * its text can be shown it becomes the page, otherwise the topic from helpTopic() for the context
 * number is used. So a missing or unreadable file leads to a page and not to an error.
 */
#include "platform/HelpPage.h"

#include "platform/Cp1252.h"
#include "platform/FileNames.h"
#include "platform/HelpTopics.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <optional>

namespace tarvex {
namespace {

// The text of a help file we can show, or nothing.
std::optional<QString> readableText(const QString& path)
{
    const QFileInfo info(path);
    // Checked before reading, so a file over the limit is not loaded.
    if (!info.exists() || !info.isFile() || info.size() > kLargestHelpFile)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.contains('\0') || bytes.trimmed().isEmpty())
        return std::nullopt; // unreadable, a binary help file, or nothing to show
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // Bytes that are not valid UTF-8 are read as Windows-1252: E9 followed by a space fails as
    // UTF-8 and becomes é.
    if (utf8.hasError())
        text = fromCp1252(bytes);
    return text;
}

bool looksLikeHtml(const QString& path, const QString& text)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"htm" || suffix == u"html")
        return true;
    const QString start = text.left(1024).toLower();
    return start.contains(u"<html") || start.contains(u"<!doctype html") || start.contains(u"<body");
}

} // namespace

HelpPage helpPageFor(const QString& helpFile, int context)
{
    if (!helpFile.isEmpty()) {
        const QString path = resolveFileName(helpFile);
        if (const std::optional<QString> text = readableText(path)) {
            HelpPage page;
            page.title = QFileInfo(path).completeBaseName();
            page.content = *text;
            page.html = looksLikeHtml(path, *text);
            page.anchor = page.html ? QString::number(context) : QString();
            page.source = path;
            return page;
        }
    }
    const HelpTopic topic = helpTopic(context);
    HelpPage page;
    page.title = topic.title;
    // One arg() call fills both places, so a %2 inside the title is not taken for a placeholder.
    // The topic's html goes in unescaped, as markup.
    page.content = QStringLiteral("<h2>%1</h2>%2").arg(topic.title.toHtmlEscaped(), topic.html);
    return page;
}

} // namespace tarvex
