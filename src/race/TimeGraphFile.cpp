/*
 * Converts the time-graph tables to and from their quoted text file and carries the figures of a
 * loaded file into the runners' entries. Reading passes the size checks, then fills a fresh set of
 * tables item by item, which replaces the caller's only after the last cell has been read.
 * loadTimeData then sorts both tables, brings the marks into line and copies the figures by TAB
 * number, so the entries must be in the state before it is called. Writing builds the whole text
 * in memory first and hands it to QSaveFile, so a failed write leaves the old file in place.
 */
#include "race/TimeGraphFile.h"

#include "platform/Cp1252.h"
#include "platform/Currency.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/TextNumber.h"
#include "race/RaceFiles.h"
#include "race/TimeGraphItemReader.h"
#include "race/TimeGraphPairing.h"
#include "race/TimeGraphSorts.h"

#include <QFile>
#include <QSaveFile>
#include <cmath>

namespace tarvex {
namespace {

// The row count: the number of its item, as every number of the file is read, so an item that is no
// number (an empty one too) gives 0 and the tables stay empty, and a negative count reads no cells.
// A count above the 30 rows of the tables, or one that is not whole, names no number of rows: -1.
int rowCountOf(const QString& item)
{
    const double value = numberOfText(item);
    // The test for a whole number comes before the one for the sign, so -3 gives 0 rows but -2.5
    // is refused with -1, as are 2.5 and 31.
    if (!std::isfinite(value) || value > TimeGraphTables::MaxRows || value != std::floor(value))
        return -1;
    return value < 0 ? 0 : static_cast<int>(value);
}

// A number as the file writes it: no exponent, no trailing zeros after the point. Not decimalText:
// the file keeps ten decimals and the zero before the point.
QString numberText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    QString text = QString::number(value, 'f', 10);
    // 62.5000000000 is cut to 62.5, and 100.0000000000 loses its zeros and then the point. The
    // loop ends once the point is gone, which keeps the zeros of 100 itself.
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    // A tiny negative value such as -0.00000000001 rounds to -0.0000000000 and is cut to -0, which
    // is written as plain 0.
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

std::int16_t wholeNumberOf(const QString& cell)
{
    std::int16_t out = 0;
    // A number that toInt16 refuses is stored as 0 rather than cut to fit.
    return toInt16(numberOfText(cell), out) ? out : std::int16_t{0};
}

// Copies the figures of the runner's rows (0 = none) into its entry.
void copyFigures(const TimeGraphTables& t, int rowsRow, int summaryRow, EntryRecord& e)
{
    // Row 0 must not reach row() or sum(): they subtract 1 for the array index, and at() would
    // throw.
    auto rowNumber = [&](int c) { return rowsRow > 0 ? currencyOfText(t.row(rowsRow, c)) : Currency(); };
    auto sumText = [&](int c) { return summaryRow > 0 ? t.sum(summaryRow, c).trimmed() : QString(); };
    e.RunTime1 = rowNumber(2);
    e.RunTime2 = rowNumber(3);
    e.RunTime3 = rowNumber(4);
    e.RunTime4 = rowNumber(5);
    e.RunTime5 = rowNumber(6);
    e.PlaceLengthsText = fitText(sumText(3), 10);
    e.AverageWeightText = fitText(sumText(8), 6);
    e.MoneyText = fitText(sumText(10), 10);
    e.DistanceAverage = wholeNumberOf(sumText(4));
    e.StartsValue = wholeNumberOf(sumText(6));
    e.AverageWeight = currencyOfText(sumText(8));
}

} // namespace

QByteArray timeGraphItemLine(const QString& item)
{
    // Trimming comes before the replacements, so a line end at either edge of the cell disappears
    // and only one inside it turns into a blank.
    QString text = item.trimmed();
    text.replace(u'"', u'\'');
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return '"' + toCp1252(text) + "\"\r\n";
}

bool parseTimeGraphText(const QByteArray& text, TimeGraphTables& tables, QString& problem)
{
    TimeGraphItemReader items(text);
    // Filled apart from the caller's tables, so a text that breaks off halfway leaves those
    // untouched.
    TimeGraphTables read;
    // Takes the next item with blanks trimmed; false, with the reason, when the text has ended.
    auto next = [&](QString& item) {
        if (items.atEnd()) {
            problem = QStringLiteral("it ends before its tables are complete");
            return false;
        }
        item = items.next().trimmed();
        return true;
    };

    QString item;
    if (!next(item)) // the heading
        return false;
    if (!next(item))
        return false;
    const int n = rowCountOf(item);
    if (n < 0) {
        problem = QStringLiteral("its row count is not a whole number up to %1").arg(TimeGraphTables::MaxRows);
        return false;
    }
    if (!next(item))
        return false;
    const double total = numberOfText(item);
    if (!std::isfinite(total)) {
        problem = QStringLiteral("its field time total is too large");
        return false;
    }
    read.rowCount = n;
    read.average = total;
    // All rows of the first table come before any row of the second. With a count of 2 the text
    // must hold 3 leading items, 18 row cells and 22 summary cells, 43 in all.
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= TimeGraphTables::RowColumns; ++c) {
            if (!next(read.row(r, c)))
                return false;
        }
    }
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= TimeGraphTables::SummaryColumns; ++c) {
            if (!next(read.sum(r, c)))
                return false;
        }
    }
    tables = std::move(read);
    return true;
}

TimeGraphFileState readTimeGraphFile(const QString& path, TimeGraphTables& tables, QString& problem)
{
    const QString name = resolveFileName(path);
    const qint64 size = fileSize(name);
    if (size < 0)
        return TimeGraphFileState::Missing;
    if (size < kTimeGraphMinimumBytes)
        return TimeGraphFileState::Short;
    if (size > kTimeGraphMaximumBytes) {
        problem = QStringLiteral("it is larger than a time-graph data file can be");
        return TimeGraphFileState::Unreadable;
    }
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("it could not be opened (%1)").arg(f.errorString());
        return TimeGraphFileState::Unreadable;
    }
    // Asks for one byte more than the limit, so a file that grew after its size was taken is still
    // caught below.
    const QByteArray text = f.read(kTimeGraphMaximumBytes + 1);
    if (f.error() != QFileDevice::NoError) {
        problem = QStringLiteral("it could not be read (%1)").arg(f.errorString());
        return TimeGraphFileState::Unreadable;
    }
    if (text.size() > kTimeGraphMaximumBytes) {
        problem = QStringLiteral("it is larger than a time-graph data file can be");
        return TimeGraphFileState::Unreadable;
    }
    return parseTimeGraphText(text, tables, problem) ? TimeGraphFileState::Read : TimeGraphFileState::Unreadable;
}

QString unreadableTimeGraphText(const QString& path, const QString& problem)
{
    return QStringLiteral("The time-graph data file\n%1\ncannot be read: %2.\n\nThe time-graph data were left as they were.")
        .arg(path, problem);
}

void reportUnreadableTimeGraph(const QString& path, const QString& problem)
{
    showMessage(unreadableTimeGraphText(path, problem), kProductTitle, MsgButtons::Ok, MsgIcon::Warning);
}

QByteArray timeGraphFileText(const TimeGraphTables& tables, const QString& heading)
{
    // The clamped count is both written as the count item and used for the loops, so the count in
    // the text matches the cells that follow it, even if rowCount is out of range.
    const int n = std::clamp(tables.rowCount, 0, TimeGraphTables::MaxRows);
    QByteArray text = timeGraphItemLine(heading) + timeGraphItemLine(QString::number(n)) + timeGraphItemLine(numberText(tables.average));
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= TimeGraphTables::RowColumns; ++c)
            text += timeGraphItemLine(tables.row(r, c));
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= TimeGraphTables::SummaryColumns; ++c)
            text += timeGraphItemLine(tables.sum(r, c));
    return text;
}

bool saveTimeData(const QString& path, const TimeGraphTables& tables, const QString& heading)
{
    return writeTimeGraphText(path, timeGraphFileText(tables, heading));
}

bool writeTimeGraphText(const QString& path, const QByteArray& text)
{
    const QString target = resolveFileName(path);
    QSaveFile f(target);
    if (!f.open(QIODevice::WriteOnly)) {
        reportFileFailure(target, QStringLiteral("write"), f.errorString());
        return false;
    }
    // commit() is reached only after every byte was accepted. Until it succeeds the target keeps
    // its old content, and returning without it drops the new text.
    if (f.write(text) != text.size() || !f.commit()) {
        reportFileFailure(target, QStringLiteral("write"), f.errorString());
        return false;
    }
    return true;
}

TimeGraphFileState readRaceTimeGraph(RaceState& state)
{
    // The path is set before reading and stays set when the file turns out missing, short or
    // refused.
    state.timedatafile = timeGraphFilePath(state);
    TimeGraphTables read;
    QString problem;
    const TimeGraphFileState result = readTimeGraphFile(state.timedatafile, read, problem);
    if (result == TimeGraphFileState::Unreadable)
        reportUnreadableTimeGraph(state.timedatafile, problem);
    else if (result == TimeGraphFileState::Read)
        state.timegraph = std::move(read);
    return result;
}

bool loadTimeData(RaceState& state)
{
    if (readRaceTimeGraph(state) != TimeGraphFileState::Read)
        return false;
    // From here on the tables hold the new file; the early return above keeps the average, the
    // runner count and the entries as they were.
    state.rungraphaverage = state.timegraph.average;
    sortRowsToTABNos(state.timegraph);
    sortDataToTABNos(state.timegraph);
    // Marking does not disturb the lookups below, since a cell's number is read from its start:
    // 7_S is still TAB 7.
    state.timedrunners = markRunnersRows(state.timegraph, state.entries);
    for (EntryRecord& runner : state.entries) {
        // A first starter is passed over, so its entry keeps the figures it had.
        if (!ownsTimeGraphRow(runner))
            continue;
        // Each table is searched on its own, so a runner found in only one gets zeros and blanks
        // for the figures of the other. If a TAB number is repeated, the first row supplies the
        // figures.
        copyFigures(state.timegraph, timeGraphRowOfTab(state.timegraph, TimeGraphTable::Rows, runner.TabNumber),
                    timeGraphRowOfTab(state.timegraph, TimeGraphTable::Summary, runner.TabNumber), runner);
    }
    return true;
}

} // namespace tarvex
