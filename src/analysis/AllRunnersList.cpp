/*
 * Builds the table of all runners and puts its rows in order. An option index picks a list of sort
 * keys, and the shared Shell sort applies it to the caller's vector in place. For output, the
 * longest name sets how far right the later columns start, the heading and rows become table
 * lines, and the drawing routine lays those lines out and colours them cell by cell. Building the
 * lines changes the rows, since each row is cut before its text is made, so the functions take the
 * ratings as non-const.
 */
#include "analysis/AllRunnersList.h"

#include "analysis/ShortNumber.h"
#include "analysis/RunnerSortKeys.h"
#include "analysis/TimeGraphLink.h"
#include "race/RaceCodes.h"
#include "rating/PrintNumber.h"

#include <algorithm>
#include <array>

namespace tarvex {
namespace {

using Keys = RunnerKeys;

const Keys& optionKeys(int index)
{
    // Built once, on first use. In each entry the first key decides and the later ones only break
    // ties; true sorts from high to low, false from low to high.
    static const std::array<Keys, kSortOptionCount> keys{
        Keys{runnerKey(&RunnerRecord::PlaceStrikeRate, true), tabKey(false)},
        Keys{runnerKey(&RunnerRecord::LastTwoFinish, false), runnerKey(&RunnerRecord::Rating, true),
             runnerKey(&RunnerRecord::FinishCalc, true), runnerKey(&RunnerRecord::Speed, true)},
        Keys{runnerKey(&RunnerRecord::Rating, true), runnerKey(&RunnerRecord::LastTwoFinish, false),
             runnerKey(&RunnerRecord::FinishCalc, true), runnerKey(&RunnerRecord::Speed, true)},
        Keys{runnerKey(&RunnerRecord::DollarAverage, true), runnerKey(&RunnerRecord::PlaceStrikeRate, false), tabKey(true)},
        Keys{tabKey(false)},
    };
    // An index outside 0 to 4 takes the nearest option instead of failing: -1 sorts as 0, 9 as 4.
    return keys.at(static_cast<std::size_t>(std::clamp(index, 0, kSortOptionCount - 1)));
}

QString numberItem(Currency value)
{
    // The blank after the number is part of the cell's text.
    return shortNumber(value) + u' ';
}

} // namespace

void sortForOption(std::vector<RunnerRecord>& ratings, int index)
{
    shellSortByKeys(ratings, optionKeys(index));
}

void settimegraphpos(std::vector<RunnerRecord>& ratings, const TimeGraphTables& timegraph)
{
    // The callback runs once per match, so a later match overwrites an earlier one. Position 7
    // gives "T7", fitted to the field's width.
    forEachTimeGraphLink(ratings, timegraph, [](RunnerRecord& row, int position, int) {
        row.TimeGraphPos = fitText(u'T' + QString::number(position), RunnerRecord::TimeGraphPosWidth);
    });
}

int longestName(const std::vector<RunnerRecord>& ratings)
{
    // Names are measured trimmed because the rows print them trimmed; padding would push the later
    // columns right.
    int m = 0;
    for (const RunnerRecord& row : ratings)
        m = std::max(m, static_cast<int>(row.Name.trimmed().size()));
    return m;
}

std::vector<ListCell> runnerTableHeading(int m, int lastTwoHeading)
{
    // With m = 12 and lastTwoHeading = 13, "Last 2" stands at 25 and "F/Calc" at 36.
    return {{1, QStringLiteral("TAB")},          {15, QStringLiteral("Name")},
            {m + lastTwoHeading, QStringLiteral("Last 2")}, {m + 24, QStringLiteral("F/Calc")},
            {m + 33, QStringLiteral("Dist+/-")},  {m + 43, QStringLiteral("Place%")},
            {m + 53, QStringLiteral("(Runs)")},   {m + 62, QStringLiteral("[$Ave]")},
            {m + 73, QStringLiteral("Rating")},   {m + 81, QStringLiteral("TimeG pos")}};
}

std::vector<ListCell> runnerTableRow(RunnerRecord& row, int m)
{
    // The cut has to come first, because the cells below read the fields it shortens.
    row.cutForLists();
    return {{1, printNumberOnItsOwn(row.TabNumber)},
            {6, row.Name.trimmed()},
            {m + 15, numberItem(row.LastTwoFinish)},
            {m + 24, numberItem(row.FinishCalc)},
            {m + 33, row.DistanceChange.trimmed()},
            {m + 43, trimmedShortNumber(row.PlaceStrikeRate) + u'%'},
            {m + 53, QStringLiteral(" (") + QString::number(row.Runs) + u')'},
            {m + 62, QStringLiteral("[$") + trimmedShortNumber(row.DollarAverage) + u']'},
            {m + 73, u'R' + trimmedShortNumber(row.Rating)},
            {m + 81, row.TimeGraphPos.trimmed()}};
}

std::vector<TableRow> runnerTableLines(std::vector<RunnerRecord>& ratings, int m, int lastTwoHeading)
{
    std::vector<TableRow> lines{runnerTableHeading(m, lastTwoHeading)};
    for (RunnerRecord& row : ratings)
        lines.push_back(runnerTableRow(row, m));
    return lines;
}

void drawrunnertable(DrawingSurface& s, std::vector<RunnerRecord>& ratings, int lastTwoHeading)
{
    using namespace PaletteIndex;
    s.clear();
    s.setFontSize(6);
    const std::vector<TableRow> lines = runnerTableLines(ratings, longestName(ratings), lastTwoHeading);
    // The layout needs all the lines at once, so that heading and rows share the same column
    // positions.
    const TableLayout layout(s, lines);
    s.setFontUnderline(true);
    layout.writeRow(s, lines.front());
    s.setFontUnderline(false);
    s.endLine();
    for (std::size_t r = 1; r < lines.size(); ++r) {
        for (std::size_t c = 0; c < lines[r].size(); ++c) {
            // Cell 8 is the rating and cell 9 the graph position, counted from 0 in the order
            // runnerTableRow builds them; reordering the cells there means changing these indexes.
            if (c == 8)
                s.setForeColor(paletteColor(kLightGreen));
            else if (c == 9)
                s.setForeColor(paletteColor(kLightCyan));
            layout.writeCell(s, lines[r], c);
        }
        s.endLine();
        // Without this reset the next row would start in the light cyan of cell 9.
        s.setForeColor(paletteColor(kWhite));
    }
    s.endLine();
}

} // namespace tarvex
