// Fuzzes the checks the race loader makes on the records of a horse form file. For now it drives the
// record codec the loader reads through: every whole 383-byte record of the input decodes to a
// HorseRecord that encodes back to the same bytes, and a short last piece decodes as if zero-filled.
#include "race/HorseRecord.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace tarvex;

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (qsizetype at = 0; at < input.size(); at += HorseRecord::Length) {
        const QByteArray chunk = input.mid(at, HorseRecord::Length);
        const HorseRecord record = HorseRecord::decode(chunk);
        const QByteArray encoded = record.encode();
        check(encoded.size() == HorseRecord::Length, "a record encodes to 383 bytes");
        const QByteArray zeroFilled = chunk + QByteArray(HorseRecord::Length - chunk.size(), '\0');
        check(encoded == zeroFilled, "decode then encode gives the record's bytes back");
        check(HorseRecord::decode(encoded).encode() == encoded, "a second round trip changes nothing");
    }
    return 0;
}
