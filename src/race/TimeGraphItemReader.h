#pragma once
// Reads the items of a time-graph data file one by one. Items are separated by commas or line ends
// (carriage return, line feed, or both); blanks before an item are skipped; an item that begins with a
// double quote runs to the next double quote (commas and line ends inside belong to it, the quotes are
// dropped) and whatever follows it up to the next comma or line end is skipped; any other item runs to
// the next comma or line end. Items are Windows-1252 text and are returned as they stand.
#include <QByteArray>
#include <QString>

namespace tarvex {

class TimeGraphItemReader {
public:
    explicit TimeGraphItemReader(QByteArray text) : text_(std::move(text)) {}

    // True when no item is left: the end of the text has been reached.
    bool atEnd() const { return pos_ >= text_.size(); }
    // The next item; "" at the end of the text.
    QString next();

private:
    bool isSeparator(qsizetype at) const;
    void skipSeparator();

    QByteArray text_;
    qsizetype pos_ = 0;
};

} // namespace tarvex
