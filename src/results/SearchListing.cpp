#include "results/SearchListing.h"

#include "platform/PrintedBanner.h"
#include "platform/RaceDates.h"
#include "results/SearchResultCells.h"

namespace tarvex {
namespace {

const QString kDash = QStringLiteral(" -");

constexpr std::array<int, 9> kHeadingColumns{1, 5, 10, 15, 22, 30, 38, 47, 57};
constexpr std::array<int, 9> kFigureColumns{1, 5, 10, 15, 22, 30, 40, 50, 60};
const std::array<const char*, 9> kHeadings{"1st", "2nd", "3rd", "Other", "Total", "Win%", "Place%", "AveWin $", "AvePlace $"};

void writeLine(DrawingSurface& s, const std::array<int, 9>& columns, const TallyCells& cells, int closing)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
        s.writeAt(columns[i], cells[i]);
    if (closing > 0)
        s.tab(closing);
    s.endLine();
}

TallyCells headings()
{
    TallyCells cells;
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = QString::fromLatin1(kHeadings[i]);
    return cells;
}

} // namespace

void drawSearchListing(DrawingSurface& surface, ResultsState& results)
{
    surface.clear();
    surface.setColumnUnit(DrawingSurface::ColumnUnit::Digit);
    surface.endLine();
    surface.print(searchCriteriaLine(results.row(1), results.critchosen));
    surface.endLine();
    surface.setFontUnderline(true);
    writeLine(surface, kHeadingColumns, headings(), 0);
    surface.setFontUnderline(false);
    surface.endLine();
    writeLine(surface, kFigureColumns, searchResultCells(results, kDash), 0);
}

void printSearchResults(DrawingSurface& surface, const ResultsState& results, const QString& venue, const QDate& today)
{
    surface.setOrientation(PageOrientation::Landscape);
    surface.setColumnUnit(DrawingSurface::ColumnUnit::Digit);
    surface.setFontUnderline(false);
    surface.print(printedBanner());
    surface.setFontSize(12);
    surface.print(QStringLiteral("Report for: ") + venue + QStringLiteral(", printed on ")
                  + printedDate(today));
    surface.endLine();
    const TallyRow row = results.tally.empty() ? TallyRow() : results.row(1);
    surface.print(searchCriteriaLine(row, results.critchosen));
    surface.setFontUnderline(true);
    writeLine(surface, kHeadingColumns, headings(), 70);
    surface.setFontUnderline(false);
    surface.endLine();
    writeLine(surface, kFigureColumns, searchResultCells(results, QStringLiteral("-")), 70);
}

} // namespace tarvex
