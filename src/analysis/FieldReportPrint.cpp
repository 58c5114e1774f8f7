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
    const std::vector<TableRow> lines = runnerTableLines(ratings, w, 15);
    const TableLayout layout(s, lines);
    s.setFontUnderline(true);
    layout.writeRow(s, lines.front());
    s.setFontUnderline(false);
    s.endLine();
    for (std::size_t r = 1; r < lines.size(); ++r)
        layout.writeRow(s, lines[r]);
}

} // namespace tarvex
