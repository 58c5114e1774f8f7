#pragma once
// One runner's jockey and trainer with their three strike-rate groups (the jockey's, the trainer's and
// the pair's): record n of the race's jockey/trainer file, 251 bytes on disk. Record n belongs to the
// runner whose TAB number is n. Counts and dividends are fixed-point values holding whole counts (one
// win is stored as 10000); the texts are the strike rates as the display worked them out.
#include "platform/Currency.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace tarvex {

// What was chosen for a runner (JockeyTrainerRecord::Choice).
namespace JTKind {
constexpr std::int16_t Nothing = 0;
constexpr std::int16_t Pair = 1;        // jockey and trainer
constexpr std::int16_t JockeyOnly = 2;
constexpr std::int16_t TrainerOnly = 3;
} // namespace JTKind

struct JockeyTrainerRecord {
    static constexpr int Length = 251;
    static constexpr int NameWidth = 25;
    static constexpr int PercentWidth = 6;
    static constexpr int PerWinWidth = 10;

    std::int16_t TabKey = 0;
    QString JockeyName;          // Text 25
    Currency JockeyWins;
    Currency JockeyPlaces;
    Currency JockeyRides;
    QString JockeyWinPct;        // Text 6
    QString JockeyPlacePct;      // Text 6
    Currency JockeyDividends;
    QString JockeyPerWin;        // Text 10
    QString TrainerName;         // Text 25
    Currency TrainerWins;
    Currency TrainerPlaces;
    Currency TrainerStarts;
    QString TrainerWinPct;       // Text 6
    QString TrainerPlacePct;     // Text 6
    QString TrainerPerWin;       // Text 10
    Currency TrainerDividends;
    Currency ComboWins;
    Currency ComboPlaces;
    Currency ComboStarts;
    QString ComboWinPct;         // Text 6
    QString ComboPlacePct;       // Text 6
    QString ComboPerWin;         // Text 10
    Currency ComboDividends;
    std::int16_t Choice = JTKind::Nothing;
    std::int16_t TrainerCode = 0;
    std::int16_t JockeyCode = 0;
    QByteArray Spare1;           // 8 bytes, written back as read
    QByteArray Spare2;           // 8 bytes
    QByteArray SpareText;        // 15 bytes

    QByteArray encode() const;
    static JockeyTrainerRecord decode(const QByteArray& bytes);
};

// The three strike-rate groups of a record.
enum class JTGroup { Jockey, Trainer, Combo };

// One group's fields of a record, by reference: its runs (the jockey's rides, the others' starts),
// wins, places (2nd and 3rd), the sum of its winners' dividends and its three texts.
struct StrikeGroup {
    Currency& runs;
    Currency& wins;
    Currency& places;
    Currency& dividends;
    QString& winPct;
    QString& placePct;
    QString& perWin;
};

StrikeGroup strikeGroup(JockeyTrainerRecord& record, JTGroup group);

// A group as the reports read it.
struct StrikeFigures {
    Currency runs;
    Currency wins;
    Currency places;
    Currency dividends;
    QString winPct;
    QString placePct;
    QString perWin;
};

StrikeFigures strikeFigures(const JockeyTrainerRecord& record, JTGroup group);

// Each resets one group: counts and dividends 0, texts blank; the pair's $ per win text becomes "0".
void clearjockeystats(JockeyTrainerRecord& record);
void cleartrainerstats(JockeyTrainerRecord& record);
void clearcombostats(JockeyTrainerRecord& record);
void clearStats(JockeyTrainerRecord& record, JTGroup group);

// A blank record of runner slot `tab`: nothing chosen, every group cleared, names blank, codes 0 and
// the reserved fields zero bytes.
JockeyTrainerRecord blankJockeyTrainerRecord(int tab);

// The sum of two counts or dividend sums, held at the largest (or smallest) value a field can store
// rather than overflowing (a file made elsewhere may hold any values).
Currency addCounts(Currency a, Currency b);

// A stored name without the blanks (and the zero bytes of a never-written name) at its ends.
QString trimmedName(const QString& stored);

} // namespace tarvex
