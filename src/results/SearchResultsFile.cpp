#include "results/SearchResultsFile.h"

#include "platform/Cp1252.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/TableLayout.h"
#include "results/SearchResultCells.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvex {
namespace {

const QByteArray kLineEnd("\r\n");

// Text written at character columns (from 1): blanks fill up to a column the line has not passed yet.
class ColumnLine {
public:
    void at(int column, const QString& text)
    {
        if (position_ < column)
            out_ += QByteArray(column - position_, ' ');
        position_ = std::max(position_, column);
        append(text);
    }
    void append(const QString& text)
    {
        out_ += toCp1252(text);
        position_ += static_cast<int>(text.size());
    }
    // Blanks up to the closing column, then the line end.
    void close(int column)
    {
        if (position_ < column)
            out_ += QByteArray(column - position_, ' ');
        out_ += kLineEnd;
    }
    void end() { out_ += kLineEnd; }
    const QByteArray& bytes() const { return out_; }

private:
    QByteArray out_;
    int position_ = 1;
};

constexpr int kClosingColumn = 70;

// A text at a character column (from 1) as the table layout sees it, in characters.
CellInk charInk(int column, const QString& text)
{
    return textInk(column - 1, text, [](const QString& t) { return static_cast<double>(t.size()); });
}

// The columns of the heading and figures lines for these figures, laid out as the report view's tables
// are, in characters: a column moves right, on both lines, only when a text before it would come closer
// than one blank. Figures that fit keep every column as given.
std::pair<std::array<int, 9>, std::array<int, 9>> searchFileColumns(const TallyCells& cells)
{
    std::vector<std::vector<CellInk>> rows(2);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        rows[0].push_back(charInk(kSearchHeadingColumns[i], QString::fromLatin1(kSearchHeadings[i])));
        rows[1].push_back(charInk(kSearchFigureColumns[i], cells[i]));
    }
    const std::vector<double> shifts = columnShifts(rows, 1);
    std::array<int, 9> titles = kSearchHeadingColumns;
    std::array<int, 9> figures = kSearchFigureColumns;
    for (std::size_t i = 0; i < shifts.size(); ++i) {
        const int shift = static_cast<int>(std::lround(shifts[i]));
        titles[i] += shift;
        figures[i] += shift;
    }
    return {titles, figures};
}

QString saveMoment(const QDateTime& when)
{
    // "dd-mmmm-yyyy hh:mm", the month's full English name.
    return QLocale(QLocale::English).toString(when, QStringLiteral("dd-MMMM-yyyy HH:mm"));
}

} // namespace

QString searchResultsFilePath()
{
    return dataFolder() + kSearchResultsFile;
}

QByteArray searchResultsBlock(const QString& venue, const QDateTime& when, const ResultsState& results)
{
    QByteArray block = kLineEnd;
    block += toCp1252(QStringLiteral("Report for: ") + venue + QStringLiteral(", created  ") + saveMoment(when));
    block += kLineEnd;
    block += kLineEnd;
    block += toCp1252(searchCriteriaLine(searchRow(results), results.critchosen)) + kLineEnd;

    const TallyCells cells = searchResultCells(results, QStringLiteral("-"));
    const auto [headingColumns, figureColumns] = searchFileColumns(cells);
    ColumnLine heading;
    for (std::size_t i = 0; i < kSearchHeadings.size(); ++i)
        heading.at(headingColumns[i], QString::fromLatin1(kSearchHeadings[i]));
    heading.close(kClosingColumn);
    block += heading.bytes();
    block += kLineEnd;

    ColumnLine figures;
    for (std::size_t i = 0; i < cells.size(); ++i)
        figures.at(figureColumns[i], cells[i]);
    if (cells[8] == QStringLiteral("$1.1"))
        figures.end();
    else
        figures.close(kClosingColumn);
    block += figures.bytes();
    return block;
}

bool appendSearchResults(const QString& path, const QByteArray& block)
{
    const QString name = resolveFileName(path);
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile file(name);
    if (QFileInfo(name).exists() && !QFileInfo(name).isFile()) {
        reportFileFailure(name, QStringLiteral("write to"), QStringLiteral("it is not a file"));
        return false;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(block) != block.size() || !file.flush()) {
        reportFileFailure(name, QStringLiteral("write to"), file.errorString());
        return false;
    }
    return true;
}

bool clearSearchResultsFile(const QString& path)
{
    const QString name = resolveFileName(path);
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile file(name);
    if (QFileInfo(name).exists() && !QFileInfo(name).isFile()) {
        reportFileFailure(name, QStringLiteral("clear"), QStringLiteral("it is not a file"));
        return false;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        reportFileFailure(name, QStringLiteral("clear"), file.errorString());
        return false;
    }
    return true;
}

} // namespace tarvex
