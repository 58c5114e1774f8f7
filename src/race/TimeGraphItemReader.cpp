/*
 * Walks once through the text with pos_, which only moves forward. Each call of next() takes one
 * item together with its separator, so two commas in a row give an empty item between them.
 */
#include "race/TimeGraphItemReader.h"

#include "platform/Cp1252.h"

namespace tarvex {

bool TimeGraphItemReader::isSeparator(qsizetype at) const
{
    const char c = text_.at(at);
    return c == ',' || c == '\r' || c == '\n';
}

void TimeGraphItemReader::skipSeparator()
{
    if (atEnd())
        return;
    const char c = text_.at(pos_++);
    // CR LF must count as one separator; otherwise the line feed would end an extra empty item
    // after every line and shift all later cells.
    if (c == '\r' && !atEnd() && text_.at(pos_) == '\n')
        ++pos_;
}

QString TimeGraphItemReader::next()
{
    while (!atEnd() && (text_.at(pos_) == ' ' || text_.at(pos_) == '\t'))
        ++pos_;
    if (atEnd())
        return QString();

    QByteArray item;
    if (text_.at(pos_) == '"') {
        const qsizetype start = pos_ + 1;
        // Without a closing quote the item runs to the end of the text.
        qsizetype close = text_.indexOf('"', start);
        if (close < 0)
            close = text_.size();
        item = text_.mid(start, close - start);
        pos_ = close < text_.size() ? close + 1 : close;
        while (!atEnd() && !isSeparator(pos_))
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (!atEnd() && !isSeparator(pos_))
            ++pos_;
        item = text_.mid(start, pos_ - start);
    }
    skipSeparator();
    return fromCp1252(item);
}

} // namespace tarvex
