/*
 * Converts a jockey/trainer record to and from its fixed 251-byte disk form and gives the jockey,
 * trainer and pair statistics one common shape. Encoding and decoding share a single table of
 * offsets and widths, so both directions follow the same layout. strikeGroup maps a group to the
 * record's own fields, and the clearing and copying functions work through it instead of repeating
 * the field names. Small helpers add counts without wrapping and trim stored names.
 */
#include "jockeytrainer/JockeyTrainerRecord.h"

#include "platform/RecordCodec.h"

#include <limits>

namespace tarvex {
namespace {

// Byte offsets of the fields on disk. The jockey group keeps its dividends before its $ per win text;
// the trainer and pair groups keep them after it.
namespace Off {
// Each offset is the previous one plus that field's width, with no padding: JockeyName at 2 is 25
// bytes, so JockeyWins is at 27, and a currency takes 8, so JockeyPlaces is at 35. SpareText at
// 236 with 15 bytes ends at 251. Moving an offset makes existing files unreadable.
constexpr int TabKey = 0, JockeyName = 2, JockeyWins = 27, JockeyPlaces = 35, JockeyRides = 43, JockeyWinPct = 51,
              JockeyPlacePct = 57, JockeyDividends = 63, JockeyPerWin = 71, TrainerName = 81, TrainerWins = 106,
              TrainerPlaces = 114, TrainerStarts = 122, TrainerWinPct = 130, TrainerPlacePct = 136,
              TrainerPerWin = 142, TrainerDividends = 152, ComboWins = 160, ComboPlaces = 168, ComboStarts = 176,
              ComboWinPct = 184, ComboPlacePct = 190, ComboPerWin = 196, ComboDividends = 206, Choice = 214,
              TrainerCode = 216, JockeyCode = 218, Spare1 = 220, Spare2 = 228, SpareText = 236;
} // namespace Off

constexpr int kName = JockeyTrainerRecord::NameWidth;
constexpr int kPct = JockeyTrainerRecord::PercentWidth;
constexpr int kPerWin = JockeyTrainerRecord::PerWinWidth;

} // namespace

// Each field is placed by its offset, not by the order of the calls. A field added here needs its
// counterpart in decode, or it is lost when a record is read and written back.
QByteArray JockeyTrainerRecord::encode() const
{
    RecordWriter w(Length);
    w.int16(Off::TabKey, TabKey);
    w.text(Off::JockeyName, kName, JockeyName);
    w.currency(Off::JockeyWins, JockeyWins);
    w.currency(Off::JockeyPlaces, JockeyPlaces);
    w.currency(Off::JockeyRides, JockeyRides);
    w.text(Off::JockeyWinPct, kPct, JockeyWinPct);
    w.text(Off::JockeyPlacePct, kPct, JockeyPlacePct);
    w.currency(Off::JockeyDividends, JockeyDividends);
    w.text(Off::JockeyPerWin, kPerWin, JockeyPerWin);
    w.text(Off::TrainerName, kName, TrainerName);
    w.currency(Off::TrainerWins, TrainerWins);
    w.currency(Off::TrainerPlaces, TrainerPlaces);
    w.currency(Off::TrainerStarts, TrainerStarts);
    w.text(Off::TrainerWinPct, kPct, TrainerWinPct);
    w.text(Off::TrainerPlacePct, kPct, TrainerPlacePct);
    w.text(Off::TrainerPerWin, kPerWin, TrainerPerWin);
    w.currency(Off::TrainerDividends, TrainerDividends);
    w.currency(Off::ComboWins, ComboWins);
    w.currency(Off::ComboPlaces, ComboPlaces);
    w.currency(Off::ComboStarts, ComboStarts);
    w.text(Off::ComboWinPct, kPct, ComboWinPct);
    w.text(Off::ComboPlacePct, kPct, ComboPlacePct);
    w.text(Off::ComboPerWin, kPerWin, ComboPerWin);
    w.currency(Off::ComboDividends, ComboDividends);
    w.int16(Off::Choice, Choice);
    w.int16(Off::TrainerCode, TrainerCode);
    w.int16(Off::JockeyCode, JockeyCode);
    // The spare areas are carried as raw bytes, so whatever a file holds there survives a read
    // followed by a write.
    w.raw(Off::Spare1, Spare1, 8);
    w.raw(Off::Spare2, Spare2, 8);
    w.raw(Off::SpareText, SpareText, 15);
    return w.bytes();
}

// The mirror of encode: same offsets, same widths and same kind of value for every field.
JockeyTrainerRecord JockeyTrainerRecord::decode(const QByteArray& bytes)
{
    const RecordReader r(bytes, Length);
    JockeyTrainerRecord j;
    j.TabKey = r.int16(Off::TabKey);
    j.JockeyName = r.text(Off::JockeyName, kName);
    j.JockeyWins = r.currency(Off::JockeyWins);
    j.JockeyPlaces = r.currency(Off::JockeyPlaces);
    j.JockeyRides = r.currency(Off::JockeyRides);
    j.JockeyWinPct = r.text(Off::JockeyWinPct, kPct);
    j.JockeyPlacePct = r.text(Off::JockeyPlacePct, kPct);
    j.JockeyDividends = r.currency(Off::JockeyDividends);
    j.JockeyPerWin = r.text(Off::JockeyPerWin, kPerWin);
    j.TrainerName = r.text(Off::TrainerName, kName);
    j.TrainerWins = r.currency(Off::TrainerWins);
    j.TrainerPlaces = r.currency(Off::TrainerPlaces);
    j.TrainerStarts = r.currency(Off::TrainerStarts);
    j.TrainerWinPct = r.text(Off::TrainerWinPct, kPct);
    j.TrainerPlacePct = r.text(Off::TrainerPlacePct, kPct);
    j.TrainerPerWin = r.text(Off::TrainerPerWin, kPerWin);
    j.TrainerDividends = r.currency(Off::TrainerDividends);
    j.ComboWins = r.currency(Off::ComboWins);
    j.ComboPlaces = r.currency(Off::ComboPlaces);
    j.ComboStarts = r.currency(Off::ComboStarts);
    j.ComboWinPct = r.text(Off::ComboWinPct, kPct);
    j.ComboPlacePct = r.text(Off::ComboPlacePct, kPct);
    j.ComboPerWin = r.text(Off::ComboPerWin, kPerWin);
    j.ComboDividends = r.currency(Off::ComboDividends);
    j.Choice = r.int16(Off::Choice);
    j.TrainerCode = r.int16(Off::TrainerCode);
    j.JockeyCode = r.int16(Off::JockeyCode);
    j.Spare1 = r.raw(Off::Spare1, 8);
    j.Spare2 = r.raw(Off::Spare2, 8);
    j.SpareText = r.raw(Off::SpareText, 15);
    return j;
}

// The result refers to the fields of j itself, so assigning through it changes the record, and it
// must not outlive j. The order is runs, wins, places, dividends, then the three texts, which
// differs from the order on disk; swapping two of the same type would compile and silently mix up
// figures.
StrikeGroup strikeGroup(JockeyTrainerRecord& j, JTGroup group)
{
    switch (group) {
    case JTGroup::Jockey:
        return {j.JockeyRides, j.JockeyWins, j.JockeyPlaces, j.JockeyDividends, j.JockeyWinPct, j.JockeyPlacePct,
                j.JockeyPerWin};
    case JTGroup::Trainer:
        return {j.TrainerStarts, j.TrainerWins, j.TrainerPlaces, j.TrainerDividends, j.TrainerWinPct,
                j.TrainerPlacePct, j.TrainerPerWin};
    // Leaves the switch for the return below it, which gives the pair's fields and also ensures
    // that every path returns a value.
    case JTGroup::Combo:
        break;
    }
    return {j.ComboStarts, j.ComboWins, j.ComboPlaces, j.ComboDividends, j.ComboWinPct, j.ComboPlacePct, j.ComboPerWin};
}

StrikeFigures strikeFigures(const JockeyTrainerRecord& record, JTGroup group)
{
    // strikeGroup needs a record it may modify, so a copy stands in for the const one. The copy
    // ends with this function, so the figures are handed back as values, not as references into
    // it.
    JockeyTrainerRecord copy = record;
    const StrikeGroup g = strikeGroup(copy, group);
    return {g.runs, g.wins, g.places, g.dividends, g.winPct, g.placePct, g.perWin};
}

void clearStats(JockeyTrainerRecord& record, JTGroup group)
{
    // const fixes the group, not the fields it refers to, so the assignments below reach the
    // record. Names, Choice and the codes are untouched.
    const StrikeGroup g = strikeGroup(record, group);
    g.runs = g.wins = g.places = g.dividends = Currency();
    g.winPct.clear();
    g.placePct.clear();
    // The pair's $ per win text is the digit 0; the other two groups' are blank.
    g.perWin = group == JTGroup::Combo ? QStringLiteral("0") : QString();
}

void clearjockeystats(JockeyTrainerRecord& record) { clearStats(record, JTGroup::Jockey); }
void cleartrainerstats(JockeyTrainerRecord& record) { clearStats(record, JTGroup::Trainer); }
void clearcombostats(JockeyTrainerRecord& record) { clearStats(record, JTGroup::Combo); }

// The names stay empty, and the clear calls are needed even on a new record because they put the
// pair's "0" in place.
JockeyTrainerRecord blankJockeyTrainerRecord(int tab)
{
    JockeyTrainerRecord j;
    j.TabKey = static_cast<std::int16_t>(tab);
    j.Choice = JTKind::Nothing;
    clearjockeystats(j);
    cleartrainerstats(j);
    clearcombostats(j);
    return j;
}

Currency addCounts(Currency a, Currency b)
{
    std::int64_t sum = 0;
    // On overflow sum holds a wrapped value, so it is replaced by the nearest limit. Overflow
    // requires both operands to have the same sign, so the sign of b alone tells which limit: the
    // maximum plus 1 stays the maximum.
    if (__builtin_add_overflow(a.raw(), b.raw(), &sum))
        sum = b.raw() > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return Currency::fromRaw(sum);
}

QString trimmedName(const QString& stored)
{
    qsizetype start = 0;
    qsizetype end = stored.size();
    // Null characters count as blank as well, which QString::trimmed would not remove.
    auto blank = [](QChar c) { return c.isSpace() || c.isNull(); };
    // The start < end bound stops the scan on an all-blank name, which gives an empty string. For
    // two spaces, "J LEE" and two nulls, start becomes 2 and end 7, so mid takes 5 characters; the
    // inner space is kept.
    while (start < end && blank(stored.at(start)))
        ++start;
    while (end > start && blank(stored.at(end - 1)))
        --end;
    return stored.mid(start, end - start);
}

} // namespace tarvex
