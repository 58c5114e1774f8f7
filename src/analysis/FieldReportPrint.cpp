/*
 * Prints the all-runners table under a title, setting orientation and type style before any text
 * and leaving the table itself to writeHeadedTable.
 */
#include "analysis/FieldReportPrint.h"

#include "analysis/AllRunnersList.h"

namespace tarvex {

void printfield(DrawingSurface& s, std::vector<RunnerRecord>& ratings, const QString& title)
{
    const int w = longestName(ratings);
    s.setOrientation(PageOrientation::Landscape);
    s.setFontBold(false);
    s.setFontUnderline(false);
    s.endLine();
    s.setFontSize(12);
    s.print(title);
    s.endLine();
    // The 15 puts "Last 2" at the column where its figures start.
    writeHeadedTable(s, runnerTableLines(ratings, w, 15), true);
}

} // namespace tarvex
