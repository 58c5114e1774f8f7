#include "results/SearchResultsFile.h"

#include "platform/Cp1252.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "results/SearchResultCells.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace tarvex {
namespace {

const QByteArray kLineEnd("\r\n");

// Text written at character columns (from 1): blanks fill up to a column; an item at a column the line
// has passed goes to that column of a new line.
class ColumnLine {
public:
    void at(int column, const QString& text)
    {
        if (position_ > column) {
            out_ += kLineEnd;
            position_ = 1;
        }
        out_ += QByteArray(column - position_, ' ');
        position_ = column;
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
    const TallyRow row = results.tally.empty() ? TallyRow() : results.row(1);
    QByteArray block = kLineEnd;
    block += toCp1252(QStringLiteral("Report for: ") + venue + QStringLiteral(", created  ") + saveMoment(when));
    block += kLineEnd;
    block += kLineEnd;
    block += toCp1252(searchCriteriaLine(row, results.critchosen)) + kLineEnd;

    ColumnLine heading;
    const std::array<std::pair<int, const char*>, 9> titles{{{1, "1st"}, {5, "2nd"}, {10, "3rd"}, {15, "Other"},
                                                             {22, "Total"}, {30, "Win%"}, {38, "Place%"},
                                                             {47, "AveWin $"}, {57, "AvePlace $"}}};
    for (const auto& [column, title] : titles)
        heading.at(column, QString::fromLatin1(title));
    heading.close(kClosingColumn);
    block += heading.bytes();
    block += kLineEnd;

    ColumnLine figures;
    const TallyCells cells = searchResultCells(results, QStringLiteral("-"));
    constexpr std::array<int, 9> columns{1, 5, 10, 15, 22, 30, 40, 50, 60};
    for (std::size_t i = 0; i < cells.size(); ++i)
        figures.at(columns[i], cells[i]);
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
