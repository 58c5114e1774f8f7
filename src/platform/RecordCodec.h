#pragma once
// Reading and writing the fields of one fixed-length record: little-endian integers, Currency as a
// signed 64-bit count of ten-thousandths, text blank-padded to its width. Each record type keeps its
// byte offsets in one table and moves its fields through these helpers, never by copying a struct.
#include "platform/Currency.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace tarvex {

class RecordWriter {
public:
    explicit RecordWriter(int length) : bytes_(length, '\0') {}
    void int16(int offset, std::int16_t value);
    void int32(int offset, std::int32_t value);
    void currency(int offset, Currency value);
    void text(int offset, int width, const QString& value); // left-justified, blank-padded or cut
    void raw(int offset, const QByteArray& value, int width); // copied as is, zero-filled or cut
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

class RecordReader {
public:
    // A shorter buffer reads as if zero-filled past its end.
    explicit RecordReader(const QByteArray& bytes, int length);
    std::int16_t int16(int offset) const;
    std::int32_t int32(int offset) const;
    Currency currency(int offset) const;
    QString text(int offset, int width) const; // all characters, blanks kept
    QByteArray raw(int offset, int width) const;

private:
    QByteArray bytes_;
};

} // namespace tarvex
