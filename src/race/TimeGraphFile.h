#pragma once
// The time-graph data file of a race prepared elsewhere (the race base name followed by "twz") and
// the readers that fill the time-graph tables from it.
//
// The file is text, one byte a character: a sequence of items (see TimeGraphItemReader), in order a
// heading that readers skip, the row count (a whole number 0 to 30), the field time total, the 9 cells
// of each row of timerows, then the 11 cells of each row of timesummary. Anything after the last
// summary cell is ignored. The program writes each item on a line of its own in double quotes.
//
// Reading never creates or deletes the file. A missing file, or one of 100 bytes or less, counts as
// absent (the race has no time-graph data). The row count and the total are read as the numbers their
// items begin with: a count that is no number, or is negative, gives no rows. A file whose row count is
// above 30 or not whole, whose total is too large to hold, that ends before its tables are complete, or
// that cannot be read, is refused. In both cases the tables are left exactly as they were.
#include "race/RaceState.h"
#include "race/TimeGraphTables.h"

#include <QByteArray>
#include <QString>

namespace tarvex {

// Missing and Short both mean the file is absent; they are told apart for the messages of callers that
// name the two cases differently.
enum class TimeGraphFileState { Read, Missing, Short, Unreadable };

// The fewest bytes a file must hold to count as present.
constexpr qint64 kTimeGraphMinimumBytes = 101;
// The most bytes a file may hold (a full file is a few kilobytes).
constexpr qint64 kTimeGraphMaximumBytes = 1024 * 1024;

// Reads a file's text into `tables` (all cells replaced, each item with blanks trimmed). Returns false
// with the reason in `problem`, leaving `tables` unchanged, when the text cannot be read. The size rules
// are the file reader's; this reads any text.
bool parseTimeGraphText(const QByteArray& text, TimeGraphTables& tables, QString& problem);

// Reads the file at `path` (found without regard to letter case) into `tables`; on any other result
// `tables` is unchanged and, for Unreadable, `problem` says why.
TimeGraphFileState readTimeGraphFile(const QString& path, TimeGraphTables& tables, QString& problem);

// The message for a refused file (named in it), with the reason readTimeGraphFile gave.
QString unreadableTimeGraphText(const QString& path, const QString& problem);
void reportUnreadableTimeGraph(const QString& path, const QString& problem);

// Reads the race's time-graph data file (state.timedatafile := the race base name followed by "twz")
// into state.timegraph. A refused file is reported in a message naming it; a missing or short one is
// left to the caller to name. On any result but Read the tables are unchanged.
TimeGraphFileState readRaceTimeGraph(RaceState& state);

// The text of a time-graph data file for rows 1 to rowCount of the tables: each item on a line of its
// own in double quotes, lines ending in CR LF; cells written with blanks trimmed. A double quote inside
// a cell, which the format cannot hold, is written as an apostrophe, and a line end inside one as a
// blank, so every value keeps a line of its own.
QByteArray timeGraphFileText(const TimeGraphTables& tables, const QString& heading);
// Writes that text to `path`, replacing the file whole only once all of it is written; a failure is
// reported in a message naming the file and returned as false.
bool saveTimeData(const QString& path, const TimeGraphTables& tables, const QString& heading);
// One value's line of that text.
QByteArray timeGraphItemLine(const QString& item);
// Writes a time-graph file's text to `path` as saveTimeData does.
bool writeTimeGraphText(const QString& path, const QByteArray& text);

// Loading a prepared race: reads the race's time-graph data file (state.timedatafile := the race base
// name followed by "twz") into state.timegraph, puts both tables in TAB order, brings the scratched
// marks in line with the field (see markRunnersRows), and copies each runner's figures into its entry
// (RunTime1..5, PlaceLengthsText, AverageWeightText, MoneyText, DistanceAverage, StartsValue,
// AverageWeight; zeros and blanks for a runner with form that has no row). Sets state.rungraphaverage
// to the file's field time total and state.timedrunners to the number of runners with form.
//
// Returns true when the tables were filled. False when the file is absent (no message) or refused (a
// message naming the file); the tables, the entries and the run-graph numbers are then unchanged, and
// the race screen hides its "Show &run graph" entry, since the race has no run-graph data.
//
// Runners are paired with rows by TAB number, so one call once the whole field is loaded gives the
// same result as a call after each runner; a refused file is reported at each call.
bool loadTimeData(RaceState& state);

} // namespace tarvex
