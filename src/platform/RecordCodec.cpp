/*
 * Writes and reads the fields of a fixed-length binary record at byte offsets given by the caller.
 * Numbers are stored lowest byte first by shifting, so the result does not depend on the machine's
 * byte order. The offset plus the width of a field must lie within the record.
 */
#include "platform/RecordCodec.h"

#include "platform/Cp1252.h"

namespace tarvex {
namespace {

// 0x1234 with width 2 at offset 4 puts 0x34 at 4 and 0x12 at 5.
void putLittle(QByteArray& bytes, int offset, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
}

std::uint64_t getLittle(const QByteArray& bytes, int offset, int width)
{
    std::uint64_t v = 0;
    for (int i = 0; i < width; ++i)
        v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return v;
}

} // namespace

void RecordWriter::int16(int offset, std::int16_t value)
{
    putLittle(bytes_, offset, static_cast<std::uint16_t>(value), 2);
}

void RecordWriter::int32(int offset, std::int32_t value)
{
    putLittle(bytes_, offset, static_cast<std::uint32_t>(value), 4);
}

void RecordWriter::currency(int offset, Currency value)
{
    putLittle(bytes_, offset, static_cast<std::uint64_t>(value.raw()), 8);
}

void RecordWriter::text(int offset, int width, const QString& value)
{
    // One byte a character: cutting the bytes cuts the text to its first `width` characters.
    const QByteArray b = toCp1252(value).leftJustified(width, ' ', true);
    // Exactly width bytes replace width bytes; any other count would shift the fields behind this
    // one.
    bytes_.replace(offset, width, b);
}

void RecordWriter::raw(int offset, const QByteArray& value, int width)
{
    QByteArray b = value.left(width);
    b = b.leftJustified(width, '\0', true);
    bytes_.replace(offset, width, b);
}

RecordReader::RecordReader(const QByteArray& bytes, int length) : bytes_(bytes.left(length))
{
    // A short record is filled up with zero bytes, so numbers missing from its end read as 0.
    if (bytes_.size() < length)
        bytes_.append(QByteArray(length - bytes_.size(), '\0'));
}

std::int16_t RecordReader::int16(int offset) const
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(getLittle(bytes_, offset, 2)));
}

std::int32_t RecordReader::int32(int offset) const
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(getLittle(bytes_, offset, 4)));
}

Currency RecordReader::currency(int offset) const
{
    return Currency::fromRaw(static_cast<std::int64_t>(getLittle(bytes_, offset, 8)));
}

QString RecordReader::text(int offset, int width) const
{
    // The padding spaces are handed to the decoder untrimmed.
    return fromCp1252(bytes_.mid(offset, width));
}

QByteArray RecordReader::raw(int offset, int width) const
{
    return bytes_.mid(offset, width);
}

} // namespace tarvex
