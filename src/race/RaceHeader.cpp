/*
 * Converts the race details to and from their fixed-length record, with both directions sharing
 * one table of offsets so that they cannot drift apart.
 */
#include "race/RaceHeader.h"

#include "platform/RecordCodec.h"

namespace tarvex {
namespace {
namespace Off {
// Each offset is the previous one plus that field's width: 20 + 8 = 28, 28 + 2 = 30, 30 + 8 = 38.
// The last field ends at 40 + 2 = 42, which must equal Length.
constexpr int Venue = 0, Prize = 20, Condition = 28, RaceDate = 30, RaceNumber = 38, RaceLength = 40;
}
} // namespace

QByteArray RaceHeader::encode() const
{
    RecordWriter w(Length);
    w.text(Off::Venue, 20, Venue);
    w.currency(Off::Prize, Prize);
    w.int16(Off::Condition, Condition);
    w.text(Off::RaceDate, 8, RaceDate);
    w.int16(Off::RaceNumber, RaceNumber);
    w.int16(Off::RaceLength, RaceLength);
    return w.bytes();
}

RaceHeader RaceHeader::decode(const QByteArray& bytes)
{
    const RecordReader r(bytes, Length);
    RaceHeader h;
    h.Venue = r.text(Off::Venue, 20);
    h.Prize = r.currency(Off::Prize);
    h.Condition = r.int16(Off::Condition);
    h.RaceDate = r.text(Off::RaceDate, 8);
    h.RaceNumber = r.int16(Off::RaceNumber);
    h.RaceLength = r.int16(Off::RaceLength);
    return h;
}

} // namespace tarvex
