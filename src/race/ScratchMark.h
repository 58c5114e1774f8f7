#pragma once
// The scratched mark of the time-graph tables: "_S" (either case) in a runner's TAB cell, as in 7_S.
// Adding it writes the cell's text with blanks trimmed followed by "_S"; removing it cuts the cell
// before the mark, dropping anything after it.
#include <QString>

namespace tarvex {

// Position of the first mark in the cell, counted from 1; 0 when the cell carries none.
int scratchMarkPosition(const QString& cell);
inline bool hasScratchMark(const QString& cell) { return scratchMarkPosition(cell) > 0; }

QString withScratchMark(const QString& cell);    // unchanged when the cell already carries the mark
QString withoutScratchMark(const QString& cell); // unchanged when the cell carries no mark

} // namespace tarvex
