/*
 * Converts a past-race result between its 161-byte stored form and a ResultRecord. encode and
 * decode both take their positions from ResultOffset and name the fields in the same order, so
 * each line of one has its counterpart in the other. Field widths are not in that table: they
 * follow from the type or are given as a number in both methods. A change to a field therefore has
 * to be made in the struct, the table, encode and decode together.
 */
#include "results/ResultRecord.h"

#include "platform/RecordCodec.h"

namespace tarvex {

QByteArray ResultRecord::encode() const
{
    namespace O = ResultOffset;
    RecordWriter w(Length);
    w.int16(O::HashNumber, HashNumber);
    w.int16(O::Notation, Notation);
    w.int16(O::TimeGraphPos, TimeGraphPos);
    w.int16(O::Rating, Rating);
    w.int16(O::Seed, Seed);
    w.int16(O::Place, Place);
    w.int16(O::Condition, Condition);
    // A Currency takes 8 bytes, so this one fills bytes 14 to 21 and Starters follows at 22.
    w.currency(O::StartingPrice, StartingPrice);
    w.int16(O::Starters, Starters);
    w.int16(O::Distance, Distance);
    w.raw(O::Spare1, Spare1, 2);
    w.int16(O::DistanceChange, DistanceChange);
    w.int16(O::RaceType, RaceType);
    w.raw(O::Spare2, Spare2, 2);
    // The width of 8 must fit the gap in the offset table: 34 + 8 = 42, where Purse begins.
    w.text(O::RaceDate, 8, RaceDate);
    w.currency(O::Purse, Purse);
    w.int16(O::TabNumber, TabNumber);
    w.raw(O::Spare3, Spare3, 2);
    w.int16(O::Runs, Runs);
    w.raw(O::Spare4, Spare4, 2);
    w.currency(O::DollarStrikeRate, DollarStrikeRate);
    w.currency(O::Weight, Weight);
    w.raw(O::Spare5, Spare5, 2);
    // Spare fields are written back so that their bytes survive a round trip; this one covers 76
    // to 83, up to StrikeRate at 84.
    w.raw(O::Spare6, Spare6, 8);
    w.currency(O::StrikeRate, StrikeRate);
    w.currency(O::FinishCalc, FinishCalc);
    w.currency(O::LastTwoFinish, LastTwoFinish);
    w.raw(O::Spare7, Spare7, 8);
    w.raw(O::Spare8, Spare8, 8);
    w.raw(O::Spare9, Spare9, 2);
    w.int16(O::JockeyCode, JockeyCode);
    w.int16(O::TrainerCode, TrainerCode);
    w.raw(O::Spare10, Spare10, 2);
    w.raw(O::Spare11, Spare11, 4);
    w.raw(O::Spare12, Spare12, 8);
    w.raw(O::Spare13, Spare13, 2);
    // The last field ends the record exactly: 146 + 15 = 161, which is Length.
    w.text(O::SpareText, 15, SpareText);
    return w.bytes();
}

ResultRecord ResultRecord::decode(const QByteArray& bytes)
{
    namespace O = ResultOffset;
    // The reader is given the full record length as well as the bytes, because the buffer may be
    // shorter than a record.
    const RecordReader r(bytes, Length);
    ResultRecord x;
    x.HashNumber = r.int16(O::HashNumber);
    x.Notation = r.int16(O::Notation);
    x.TimeGraphPos = r.int16(O::TimeGraphPos);
    x.Rating = r.int16(O::Rating);
    x.Seed = r.int16(O::Seed);
    x.Place = r.int16(O::Place);
    x.Condition = r.int16(O::Condition);
    x.StartingPrice = r.currency(O::StartingPrice);
    x.Starters = r.int16(O::Starters);
    x.Distance = r.int16(O::Distance);
    // The widths of the raw fields must equal those in encode, or the bytes would not come back
    // unchanged.
    x.Spare1 = r.raw(O::Spare1, 2);
    x.DistanceChange = r.int16(O::DistanceChange);
    x.RaceType = r.int16(O::RaceType);
    x.Spare2 = r.raw(O::Spare2, 2);
    x.RaceDate = r.text(O::RaceDate, 8);
    x.Purse = r.currency(O::Purse);
    x.TabNumber = r.int16(O::TabNumber);
    x.Spare3 = r.raw(O::Spare3, 2);
    x.Runs = r.int16(O::Runs);
    x.Spare4 = r.raw(O::Spare4, 2);
    x.DollarStrikeRate = r.currency(O::DollarStrikeRate);
    x.Weight = r.currency(O::Weight);
    x.Spare5 = r.raw(O::Spare5, 2);
    x.Spare6 = r.raw(O::Spare6, 8);
    x.StrikeRate = r.currency(O::StrikeRate);
    x.FinishCalc = r.currency(O::FinishCalc);
    x.LastTwoFinish = r.currency(O::LastTwoFinish);
    x.Spare7 = r.raw(O::Spare7, 8);
    x.Spare8 = r.raw(O::Spare8, 8);
    x.Spare9 = r.raw(O::Spare9, 2);
    x.JockeyCode = r.int16(O::JockeyCode);
    x.TrainerCode = r.int16(O::TrainerCode);
    x.Spare10 = r.raw(O::Spare10, 2);
    x.Spare11 = r.raw(O::Spare11, 4);
    x.Spare12 = r.raw(O::Spare12, 8);
    x.Spare13 = r.raw(O::Spare13, 2);
    x.SpareText = r.text(O::SpareText, 15);
    return x;
}

} // namespace tarvex
