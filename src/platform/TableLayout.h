#pragma once
// A table of text at character columns whose columns give way to wide contents. Each column of the
// table stands at the character column its table gives it, unless a text before it in some row would
// then come closer to it than one blank; the whole column (in every row, its heading included) then
// moves right just far enough for the widest of those texts. Blanks at either end of a text count as
// room between texts, not as text (a number item's trailing blank, a heading's leading ones). Columns whose contents fit keep their
// places exactly, every cell stays on its row (where tab() would take a cell at a passed column to the
// next line), and a heading keeps its place over its cells.
//
// The layout is worked out from all the rows before the first is drawn, in the surface's font and
// column unit of that moment, which the table is then drawn in.
#include "platform/DrawingSurface.h"

#include <QString>
#include <cstddef>
#include <vector>

namespace tarvex {

struct TableCell {
    int column = 1;    // the character column (from 1) the table puts the cell at
    QString text;      // an empty text draws nothing, and blanks alone take no room
    bool bold = false; // drawn in bold; the columns are still counted in the normal weight
};

// The cells of one line, one for each column of the table in order (a shorter row leaves the rest empty).
using TableRow = std::vector<TableCell>;

class TableLayout {
public:
    TableLayout(const DrawingSurface& surface, const std::vector<TableRow>& rows);

    // How far column `index` stands right of its character columns, in twips (0 when its contents fit).
    double shift(std::size_t index) const;
    // The x position of cell `index` of `row`.
    double cellX(const TableRow& row, std::size_t index) const;

    // Writes cell `index` of `row` at its place on the current line, in bold when the cell says so (the
    // surface's weight is as before afterwards). Colours and the rest of the font are the caller's.
    void writeCell(DrawingSurface& surface, const TableRow& row, std::size_t index) const;
    // Writes every cell of `row`, then ends the line.
    void writeRow(DrawingSurface& surface, const TableRow& row) const;

private:
    double columnWidth_ = 0;
    std::vector<double> shifts_;
};

// Lays out `rows` (TableLayout) and writes them: the first, the heading, underlined (underlining is off
// afterwards), an empty line when `gapAfterHeading`, then the others, each on its line.
void writeHeadedTable(DrawingSurface& surface, const std::vector<TableRow>& rows, bool gapAfterHeading);

} // namespace tarvex
