#pragma once
// The time-graph tables of a race entered by hand, built from what its horse form file holds of each
// runner: the last start and the start before. Every start becomes an adjusted run speed (distance per
// second, corrected for the lengths lost, the track condition of that start and the difference between
// its distance and this race's length), and every runner of status 0 or 9 with at least one start gets
// one row in each table, in the order of the records. Also the saved time-graph file ("<racebase>twz.TWZ")
// the tables are written to.
#include "platform/Currency.h"
#include "race/HorseRecord.h"
#include "race/TimeGraphTables.h"

#include <QString>
#include <vector>

namespace tarvex {

// One past start as the horse form holds it.
struct PastStart {
    int placing = 0;
    Currency lengthsLost;
    int distance = 0; // metres or yards, as the race
    int condition = 0;
    Currency weight;
    QString time; // the winner's time as typed: minutes, "-", seconds (1-10.25), or seconds alone
};

PastStart lastStartOf(const HorseRecord& h);
PastStart startBeforeOf(const HorseRecord& h);

// The winner's time T in seconds: minutes before the first "-" times 60, plus at most four characters
// of seconds after it (1-05.40 gives 65.4, 1-10.25 gives 70.2); without "-" the number of the whole
// text (70.25); 0 for a text without a number ("NTT", blank).
Currency winnerTime(const QString& time);

// The run speed S of one start in a race of `raceLength` (metres or yards). The last start takes time
// lost for lengths only when they are above 0; the start before whenever its distance is above 0. A
// start whose time plus time lost is 0 or less has no usable time and gets the default speed (16 metric,
// 17.5 imperial); any other speed is kept within 14.8 to 17.5 (metric) or 16 to 19.2 (imperial).
Currency runSpeed(const PastStart& start, bool lastStart, int raceLength, bool metric);

struct HandTimeData {
    TimeGraphTables tables; // rows, summary, rowCount, average (the sum of the runners' average speeds)
    double besttime = 30;   // the smallest summary column 2 number over the rows, from 30
};

// Builds the tables from the records of the horse form file (at most 30 rows).
HandTimeData makeTimeData(const std::vector<HorseRecord>& records, int raceLength, bool metric);

// The saved time-graph file of a race: the race base name followed by "twz" and ".TWZ".
QString savedTimeGraphPath(const QString& racebase);
// Its heading: "Data for: Race 3 at HILLVIEW over 1200 metres" ("yards" for an imperial race).
QString savedTimeGraphHeading(int raceNumber, const QString& venue, int raceLength, bool metric);
// Its text: the heading, the row count, the field total, then the 9 cells of each row of timerows and
// the 11 cells of each row of timesummary whose TAB cell's number is above 0; one quoted value a line.
QByteArray savedTimeGraphText(const TimeGraphTables& tables, const QString& heading);
// Replaces the file with that text; a failure is reported in a message naming the file.
bool saveTimeGraph(const QString& path, const TimeGraphTables& tables, const QString& heading);

} // namespace tarvex
