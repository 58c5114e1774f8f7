/*
 * Converts a runner's form between its in-memory fields and a fixed-length byte block. A table of
 * byte offsets is shared by both directions: encode puts each field at its offset, and decode
 * picks each field up from the same place. Text fields also carry a width, which is written out
 * separately in the two methods. An offset, a width and a field type therefore have to agree in
 * the table, in encode and in decode, or a record written by one would be misread by the other.
 */
#include "race/HorseRecord.h"

#include "platform/RecordCodec.h"

namespace tarvex {
namespace {

// Byte offsets of the fields on disk.
namespace Off {
// The fields lie end to end with no padding, so each offset is the previous offset plus the
// previous field's size: 2 bytes for a 16-bit integer, 8 for a currency, the stated width for a
// text. For example, Sex starts at 30 and is 15 wide, so WeightThisRace starts at 45 and
// WeightBeforeLast at 53. The last field, OneStart, takes bytes 381 and 382, which gives the
// record length of 383. Widening a field would move all that follow it and make existing files
// unreadable.
constexpr int HorseName = 0, Sex = 30, WeightThisRace = 45, WeightBeforeLast = 53, TrackLast = 61,
              TrackBeforeLast = 81, PrizeLast = 101, PrizeBeforeLast = 109, TimeLast = 117,
              TimeBeforeLast = 132, LengthsLast = 147, LengthsBeforeLast = 155, SavedStatus = 163,
              CareerPrize = 165, PlacingTyped = 173, PlacingLast = 175, PlacingBeforeLast = 177,
              TabNumber = 179, Barrier = 181, SpareText1 = 183, Jockey = 198, Trainer = 218,
              JockeyRating = 238, SpareText2 = 240, Starts = 255, WinsPlaces = 257, LastRaceDate = 259,
              WeightLast = 267, RaceLength = 275, LengthLast = 277, LengthBeforeLast = 279,
              ConditionLast = 281, ConditionBeforeLast = 283, Note = 285, NoForm = 325,
              SpareText3 = 327, FileMode = 347, Spare8 = 349, Status = 357, SpareText4 = 359,
              FirstUp = 379, OneStart = 381;
} // namespace Off

} // namespace

// Builds the whole record, spare fields included, so that a record decoded, changed in one field
// and encoded again carries its other fields along.
QByteArray HorseRecord::encode() const
{
    RecordWriter w(Length);
    // The width given here must equal the gap to the next offset (30 - 0 for the name); a larger
    // one would run into the field that follows.
    w.text(Off::HorseName, 30, HorseName);
    w.text(Off::Sex, 15, Sex);
    w.currency(Off::WeightThisRace, WeightThisRace);
    w.currency(Off::WeightBeforeLast, WeightBeforeLast);
    w.text(Off::TrackLast, 20, TrackLast);
    w.text(Off::TrackBeforeLast, 20, TrackBeforeLast);
    w.currency(Off::PrizeLast, PrizeLast);
    w.currency(Off::PrizeBeforeLast, PrizeBeforeLast);
    w.text(Off::TimeLast, 15, TimeLast);
    w.text(Off::TimeBeforeLast, 15, TimeBeforeLast);
    w.currency(Off::LengthsLast, LengthsLast);
    w.currency(Off::LengthsBeforeLast, LengthsBeforeLast);
    // SavedStatus and Status are separate fields far apart on disk (163 and 357); saveLaneStatus
    // sets the two together.
    w.int16(Off::SavedStatus, SavedStatus);
    w.currency(Off::CareerPrize, CareerPrize);
    w.int16(Off::PlacingTyped, PlacingTyped);
    w.int16(Off::PlacingLast, PlacingLast);
    w.int16(Off::PlacingBeforeLast, PlacingBeforeLast);
    w.int16(Off::TabNumber, TabNumber);
    w.int16(Off::Barrier, Barrier);
    w.text(Off::SpareText1, 15, SpareText1);
    w.text(Off::Jockey, 20, Jockey);
    w.text(Off::Trainer, 20, Trainer);
    w.int16(Off::JockeyRating, JockeyRating);
    w.text(Off::SpareText2, 15, SpareText2);
    w.int16(Off::Starts, Starts);
    w.int16(Off::WinsPlaces, WinsPlaces);
    w.text(Off::LastRaceDate, 8, LastRaceDate);
    w.currency(Off::WeightLast, WeightLast);
    w.int16(Off::RaceLength, RaceLength);
    w.int16(Off::LengthLast, LengthLast);
    w.int16(Off::LengthBeforeLast, LengthBeforeLast);
    w.int16(Off::ConditionLast, ConditionLast);
    w.int16(Off::ConditionBeforeLast, ConditionBeforeLast);
    w.text(Off::Note, 40, Note);
    w.int16(Off::NoForm, NoForm);
    w.text(Off::SpareText3, 20, SpareText3);
    w.int16(Off::FileMode, FileMode);
    // Spare8 is carried as raw bytes, with no text or number conversion.
    w.raw(Off::Spare8, Spare8, 8);
    w.int16(Off::Status, Status);
    w.text(Off::SpareText4, 20, SpareText4);
    w.int16(Off::FirstUp, FirstUp);
    w.int16(Off::OneStart, OneStart);
    return w.bytes();
}

// Mirrors encode field by field with the same offsets and widths. Since each read names its own
// offset, the order of the lines does not matter to the result; keeping it equal to encode's makes
// the two easy to compare.
HorseRecord HorseRecord::decode(const QByteArray& bytes)
{
    // The reader is given the expected record length as well as the bytes, the same Length that
    // encode sizes its writer with.
    const RecordReader r(bytes, Length);
    HorseRecord h;
    h.HorseName = r.text(Off::HorseName, 30);
    h.Sex = r.text(Off::Sex, 15);
    h.WeightThisRace = r.currency(Off::WeightThisRace);
    h.WeightBeforeLast = r.currency(Off::WeightBeforeLast);
    h.TrackLast = r.text(Off::TrackLast, 20);
    h.TrackBeforeLast = r.text(Off::TrackBeforeLast, 20);
    h.PrizeLast = r.currency(Off::PrizeLast);
    h.PrizeBeforeLast = r.currency(Off::PrizeBeforeLast);
    h.TimeLast = r.text(Off::TimeLast, 15);
    h.TimeBeforeLast = r.text(Off::TimeBeforeLast, 15);
    h.LengthsLast = r.currency(Off::LengthsLast);
    h.LengthsBeforeLast = r.currency(Off::LengthsBeforeLast);
    h.SavedStatus = r.int16(Off::SavedStatus);
    h.CareerPrize = r.currency(Off::CareerPrize);
    h.PlacingTyped = r.int16(Off::PlacingTyped);
    h.PlacingLast = r.int16(Off::PlacingLast);
    h.PlacingBeforeLast = r.int16(Off::PlacingBeforeLast);
    h.TabNumber = r.int16(Off::TabNumber);
    h.Barrier = r.int16(Off::Barrier);
    h.SpareText1 = r.text(Off::SpareText1, 15);
    h.Jockey = r.text(Off::Jockey, 20);
    h.Trainer = r.text(Off::Trainer, 20);
    h.JockeyRating = r.int16(Off::JockeyRating);
    h.SpareText2 = r.text(Off::SpareText2, 15);
    h.Starts = r.int16(Off::Starts);
    h.WinsPlaces = r.int16(Off::WinsPlaces);
    h.LastRaceDate = r.text(Off::LastRaceDate, 8);
    h.WeightLast = r.currency(Off::WeightLast);
    h.RaceLength = r.int16(Off::RaceLength);
    h.LengthLast = r.int16(Off::LengthLast);
    h.LengthBeforeLast = r.int16(Off::LengthBeforeLast);
    h.ConditionLast = r.int16(Off::ConditionLast);
    h.ConditionBeforeLast = r.int16(Off::ConditionBeforeLast);
    h.Note = r.text(Off::Note, 40);
    h.NoForm = r.int16(Off::NoForm);
    h.SpareText3 = r.text(Off::SpareText3, 20);
    h.FileMode = r.int16(Off::FileMode);
    h.Spare8 = r.raw(Off::Spare8, 8);
    h.Status = r.int16(Off::Status);
    h.SpareText4 = r.text(Off::SpareText4, 20);
    h.FirstUp = r.int16(Off::FirstUp);
    h.OneStart = r.int16(Off::OneStart);
    return h;
}

} // namespace tarvex
