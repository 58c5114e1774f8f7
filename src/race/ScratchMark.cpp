/*
 * Finds, adds and cuts the mark of a scratched runner's TAB cell, all by one search whose
 * positions count from 1 so that 0 can mean no mark.
 */
#include "race/ScratchMark.h"

namespace tarvex {

int scratchMarkPosition(const QString& cell)
{
    const qsizetype at = cell.indexOf(QStringLiteral("_S"), 0, Qt::CaseInsensitive);
    return at < 0 ? 0 : static_cast<int>(at) + 1;
}

QString withScratchMark(const QString& cell)
{
    if (hasScratchMark(cell))
        return cell;
    return cell.trimmed() + QStringLiteral("_S");
}

QString withoutScratchMark(const QString& cell)
{
    const int p = scratchMarkPosition(cell);
    // In 7_S the mark is at position 2, so one character is kept: 7.
    return p > 0 ? cell.left(p - 1) : cell;
}

} // namespace tarvex
