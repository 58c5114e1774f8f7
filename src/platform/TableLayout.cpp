/*
 * Places table cells by measuring where the visible text of each one begins and ends, then
 * shifting whole columns right until neighbours in a row are a blank apart. textInk() measures a
 * cell, columnShifts() turns the measurements into one shift for each column, and TableLayout
 * keeps those shifts for drawing. A layout is therefore good only for the rows, fonts and column
 * width it was built from.
 */
#include "platform/TableLayout.h"

#include <algorithm>
#include <limits>

namespace tarvex {

CellInk textInk(double x, const QString& text, const std::function<double(const QString&)>& width)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == u' ')
        ++first;
    qsizetype last = text.size();
    while (last > first && text.at(last - 1) == u' ')
        --last;
    // A text with no visible character keeps the default begin 0 and end -1, which any() reads as
    // no ink.
    if (first == last)
        return CellInk{x};
    // Both widths are measured from the start of the text, so end includes the leading blanks.
    // With 100 units a character, two blanks, 12 and one more blank give begin 200 and end 400.
    return CellInk{x, width(text.left(first)), width(text.left(last))};
}

std::vector<double> columnShifts(const std::vector<std::vector<CellInk>>& rows, double blank)
{
    std::size_t columns = 0;
    for (const std::vector<CellInk>& row : rows)
        columns = std::max(columns, row.size());
    std::vector<double> shifts(columns, 0.0);
    const auto hasInk = [&rows](std::size_t r, std::size_t c) { return c < rows[r].size() && rows[r][c].any(); };

    constexpr double kNone = std::numeric_limits<double>::lowest();
    // The right end of the ink placed so far in each row (none yet: lowest).
    std::vector<double> ends(rows.size(), kNone);
    // Columns go left to right because ends already includes the shifts of earlier columns, which
    // lets one wide text push several columns in turn.
    for (std::size_t c = 0; c < columns; ++c) {
        double need = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // If the ink before ends at 500, the blank is 50 and this ink would begin at 480, the
            // column needs 70. The largest need of the rows wins, and starting from 0 means that
            // no column moves left.
            if (hasInk(r, c) && ends[r] != kNone)
                need = std::max(need, ends[r] + blank - (rows[r][c].x + rows[r][c].begin));
        }
        shifts[c] = need;
        // The ends can be updated only now, since the shift is not final until every row has been
        // looked at.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (hasInk(r, c))
                ends[r] = std::max(ends[r], rows[r][c].x + need + rows[r][c].end);
        }
    }
    return shifts;
}

TableLayout::TableLayout(const DrawingSurface& surface, const std::vector<TableRow>& rows)
    : columnWidth_(surface.columnWidth())
{
    // The ink of every cell, in the font it is drawn in.
    std::vector<std::vector<CellInk>> inks;
    for (const TableRow& row : rows) {
        std::vector<CellInk>& line = inks.emplace_back();
        for (const TableCell& cell : row) {
            SurfaceFont font = surface.font();
            // Bold text is usually wider, so a bold cell is measured in bold even when the surface
            // is not.
            font.bold = font.bold || cell.bold;
            line.push_back(textInk(surface.columnX(cell.column), cell.text,
                                   [&font](const QString& t) { return font.textWidth(t); }));
        }
    }
    shifts_ = columnShifts(inks, surface.textWidth(QStringLiteral(" ")));
}

double TableLayout::shift(std::size_t index) const
{
    return index < shifts_.size() ? shifts_[index] : 0.0;
}

double TableLayout::cellX(const TableRow& row, std::size_t index) const
{
    // A column number below 1 is placed as column 1.
    return std::max(row.at(index).column - 1, 0) * columnWidth_ + shift(index);
}

void TableLayout::writeCell(DrawingSurface& surface, const TableRow& row, std::size_t index) const
{
    const TableCell& cell = row.at(index);
    // Returning before the move leaves the surface's position untouched for an empty cell.
    if (cell.text.isEmpty())
        return;
    surface.moveToCell(cell.column, cellX(row, index));
    const bool wasBold = surface.fontBold();
    if (cell.bold)
        surface.setFontBold(true);
    surface.write(cell.text);
    surface.setFontBold(wasBold);
}

void TableLayout::writeRow(DrawingSurface& surface, const TableRow& row) const
{
    for (std::size_t i = 0; i < row.size(); ++i)
        writeCell(surface, row, i);
    // The line ends even when the row has no cells, so an empty row gives an empty line.
    surface.endLine();
}

void writeHeadedTable(DrawingSurface& surface, const std::vector<TableRow>& rows, bool gapAfterHeading)
{
    if (rows.empty())
        return;
    const TableLayout layout(surface, rows);
    surface.setFontUnderline(true);
    layout.writeRow(surface, rows.front());
    surface.setFontUnderline(false);
    if (gapAfterHeading)
        surface.endLine();
    for (std::size_t i = 1; i < rows.size(); ++i)
        layout.writeRow(surface, rows[i]);
}

} // namespace tarvex
