/*
 * Lays out the result of one search as a criteria line and a two-row table, for screen or paper.
 * Both entry points take the criteria from searchRow and the figures from searchResultCells, then
 * share writeTable; they differ in page setup, opening lines and empty-cell mark.
 */
#include "results/SearchListing.h"

#include "platform/PrintedBanner.h"
#include "platform/RaceDates.h"
#include "platform/TableLayout.h"
#include "results/SearchResultCells.h"

namespace tarvex {
namespace {

const QString kDash = QStringLiteral(" -");

// Pairs each text with the column of the same index, so columns and texts must keep one order.
TableRow tableRow(const std::array<int, 9>& columns, const TallyCells& texts)
{
    TableRow row;
    for (std::size_t i = 0; i < texts.size(); ++i)
        row.push_back(TableCell{columns[i], texts[i]});
    return row;
}

TallyCells headings()
{
    TallyCells cells;
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = QString::fromLatin1(kSearchHeadings[i]);
    return cells;
}

// The underlined heading line, an empty line and the figures line, the columns giving way to wide figures.
void writeTable(DrawingSurface& s, const TallyCells& figures)
{
    writeHeadedTable(s, {tableRow(kSearchHeadingColumns, headings()), tableRow(kSearchFigureColumns, figures)}, true);
}

} // namespace

void drawSearchListing(DrawingSurface& surface, const ResultsState& results)
{
    surface.clear();
    // Set before the table is written, because its column numbers count digit widths.
    surface.setColumnUnit(DrawingSurface::ColumnUnit::Digit);
    surface.endLine();
    surface.print(searchCriteriaLine(searchRow(results), results.critchosen));
    surface.endLine();
    writeTable(surface, searchResultCells(results, kDash));
}

void printSearchResults(DrawingSurface& surface, const ResultsState& results, const QString& venue, const QDate& today)
{
    surface.setOrientation(PageOrientation::Landscape);
    surface.setColumnUnit(DrawingSurface::ColumnUnit::Digit);
    surface.setFontUnderline(false);
    surface.print(printedBanner());
    // The size changes after the banner, so it applies from the report line onwards.
    surface.setFontSize(12);
    surface.print(QStringLiteral("Report for: ") + venue + QStringLiteral(", printed on ")
                  + printedDate(today));
    surface.endLine();
    surface.print(searchCriteriaLine(searchRow(results), results.critchosen));
    writeTable(surface, searchResultCells(results, QStringLiteral("-")));
}

} // namespace tarvex
