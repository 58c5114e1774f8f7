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
    s.setFontUnderline(true);
    for (const ListCell& cell : runnerTableHeading(w, 15))
        s.writeAt(cell.column, cell.text);
    s.endLine();
    s.setFontUnderline(false);
    s.endLine();
    for (RunnerRecord& row : ratings) {
        for (const ListCell& cell : runnerTableRow(row, w))
            s.writeAt(cell.column, cell.text);
        s.endLine();
    }
}

} // namespace tarvex
