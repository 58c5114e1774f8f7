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
#include <functional>
#include <vector>

namespace tarvex {

struct TableCell {
    int column = 1;    // the character column (from 1) the table puts the cell at
    QString text;      // an empty text draws nothing, and blanks alone take no room
    bool bold = false; // drawn in bold; the columns are still counted in the normal weight
};

// The cells of one line, one for each column of the table in order (a shorter row leaves the rest empty).
using TableRow = std::vector<TableCell>;

// Where a cell's text stands before any column moves (x, from the left edge) and where its ink begins
// and ends from there, in any one unit; a cell without ink (begin > end) takes no room.
struct CellInk {
    double x = 0;
    double begin = 0;
    double end = -1;
    bool any() const { return begin <= end; }
};

// The ink of `text` standing at x, its widths measured by `width`: blanks before and after it are room,
// not ink, and a text of blanks alone has none.
CellInk textInk(double x, const QString& text, const std::function<double(const QString&)>& width);

// The rule of the layout below, in the unit of `rows` (twips on a surface, characters in a text file):
// how far each column moves right so that every ink stands at least `blank` right of the ink before it
// in its row. A column moves in every row alike, and no further than the widest of its rows needs.
std::vector<double> columnShifts(const std::vector<std::vector<CellInk>>& rows, double blank);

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
