#include "platform/TableLayout.h"

#include <algorithm>
#include <limits>

namespace tarvex {

namespace {

// Where a text's ink begins and ends, in twips from where it is drawn: blanks before and after it are
// room, not ink. A text of blanks alone has no ink (begin > end).
struct Ink {
    double begin = 0;
    double end = -1;
};

Ink inkOf(const SurfaceFont& font, const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == u' ')
        ++first;
    qsizetype last = text.size();
    while (last > first && text.at(last - 1) == u' ')
        --last;
    if (first == last)
        return {};
    return Ink{font.textWidth(text.left(first)), font.textWidth(text.left(last))};
}

} // namespace

TableLayout::TableLayout(const DrawingSurface& surface, const std::vector<TableRow>& rows)
    : columnWidth_(surface.columnWidth())
{
    std::size_t columns = 0;
    for (const TableRow& row : rows)
        columns = std::max(columns, row.size());
    shifts_.assign(columns, 0.0);

    // The ink of every cell, in the font it is drawn in.
    std::vector<std::vector<Ink>> inks;
    for (const TableRow& row : rows) {
        std::vector<Ink>& line = inks.emplace_back();
        for (const TableCell& cell : row) {
            SurfaceFont font = surface.font();
            font.bold = font.bold || cell.bold;
            line.push_back(inkOf(font, cell.text));
        }
    }
    const auto hasInk = [&inks](std::size_t r, std::size_t c) {
        return c < inks[r].size() && inks[r][c].begin <= inks[r][c].end;
    };

    const double blank = surface.textWidth(QStringLiteral(" "));
    constexpr double kNone = std::numeric_limits<double>::lowest();
    // The right end of the ink placed so far in each row (none yet: lowest).
    std::vector<double> ends(rows.size(), kNone);
    for (std::size_t c = 0; c < columns; ++c) {
        double need = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (hasInk(r, c) && ends[r] != kNone)
                need = std::max(need, ends[r] + blank - (surface.columnX(rows[r][c].column) + inks[r][c].begin));
        }
        shifts_[c] = need;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (hasInk(r, c))
                ends[r] = std::max(ends[r], cellX(rows[r], c) + inks[r][c].end);
        }
    }
}

double TableLayout::shift(std::size_t index) const
{
    return index < shifts_.size() ? shifts_[index] : 0.0;
}

double TableLayout::cellX(const TableRow& row, std::size_t index) const
{
    return std::max(row.at(index).column - 1, 0) * columnWidth_ + shift(index);
}

void TableLayout::writeCell(DrawingSurface& surface, const TableRow& row, std::size_t index) const
{
    const TableCell& cell = row.at(index);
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
