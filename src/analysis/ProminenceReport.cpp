/*
 * Turns ranked runners and past winners' averages into the two boxes of the first-place report.
 * The runners go through two forms: report cells, which know whether a figure is in the winning
 * range, and table lines, which the layout can place. Both keep the same row and cell order, so
 * the drawing code takes the position from one and the colour from the other. The averages box is
 * plain lines of label and value, and its content depends on whether the profile came from a
 * results file.
 */
#include "analysis/ProminenceReport.h"

#include "analysis/ProminenceRanking.h"
#include "analysis/ReportCaption.h"
#include "analysis/ShortNumber.h"
#include "race/RaceCodes.h"

namespace tarvex {
namespace {

using namespace PaletteIndex;

void setColour(DrawingSurface& s, int colour)
{
    s.setForeColor(paletteColor(colour));
}

// Label in white and value in the given colour, one line.
void drawLines(DrawingSurface& s, const std::vector<ProfileLine>& lines, int valueColour)
{
    // write leaves the line open and print ends it, so label and value share a line in two
    // colours.
    for (const ProfileLine& line : lines) {
        setColour(s, kWhite);
        s.write(line.label);
        setColour(s, valueColour);
        s.print(line.value);
    }
    setColour(s, kWhite);
}

void underlined(DrawingSurface& s, const QString& text)
{
    s.setFontUnderline(true);
    s.print(text);
    s.setFontUnderline(false);
}

} // namespace

QString prominenceLegend()
{
    // The blank at the end separates this text from the winning range legend, which is drawn on
    // the same line.
    return QStringLiteral("Horses shown by prominence, scored is out of 10, 10 being best. ");
}

QString winningRangeLegend()
{
    return QStringLiteral(" Winning range.");
}

QString firstPlaceCaption(const RaceState& race)
{
    // The trimmed form keeps the amount directly behind the dollar sign.
    return reportRaceCaption(race) + QStringLiteral(" for $") + trimmedShortNumber(race.thisrace.Prize);
}

void writeNoDataHeading(DrawingSurface& s)
{
    s.print(QStringLiteral("No Data file."));
    s.print(QStringLiteral("Using"));
    s.write(QStringLiteral("historical"));
    s.print(QStringLiteral(" averages."));
    s.print(QStringLiteral("For."));
    underlined(s, QStringLiteral("4000 races"));
    s.endLine();
    s.print(QStringLiteral("7 + starters."));
}

std::vector<ReportCell> prominenceHeader()
{
    return {{1, QStringLiteral("Tab")},        {5, QStringLiteral("      Name")}, {35, QStringLiteral("  Prominence")},
            {50, QStringLiteral("Last2")},     {60, QStringLiteral("Place%")},     {70, QStringLiteral("Rating")},
            {80, QStringLiteral("TGraph")},    {90, QStringLiteral("Wght+/-")}};
}

std::vector<ReportCell> prominenceRow(const RunnerRecord& runner, const RangeMarks& marks, RowForm form)
{
    // A change of 1.5 shows as "+1.5". Zero and losses get no plus sign, and the form decides
    // between a number with a blank after it and the trimmed text.
    const Currency change = weightChange(runner);
    QString weight;
    if (change > Currency())
        weight = u'+' + trimmedShortNumber(change);
    else
        weight = form.weightAsItem ? shortNumber(change) + u' ' : trimmedShortNumber(change);
    // The name and the prominence score are never marked, as the winning range has no test for
    // them. The order of the cells must match prominenceHeader.
    return {
        {1, trimmedShortNumber(std::int64_t{runner.TabNumber}), marks.tab},
        {5, runner.Name.trimmed(), false},
        {40, shortNumber(prominenceScore(runner.ProminenceSum)) + u' ', false},
        {50, shortNumber(runner.LastTwoFinish), marks.lastTwo},
        {60, shortNumber(runner.PlaceStrikeRate), marks.place},
        {70, shortNumber(runner.Rating), marks.rating},
        {80, form.timeGraphTrimmed ? QString(runner.TimeGraphPos).remove(u' ') : runner.TimeGraphPos, marks.timeGraph},
        {90, weight, marks.weight},
    };
}

std::vector<std::vector<ReportCell>> runnersTableCells(const std::vector<RunnerRecord>& ratings,
                                                       const WinningRangeProfile& profile, RowForm form)
{
    std::vector<std::vector<ReportCell>> cells{prominenceHeader()};
    // The graph limit depends on the size of the field, so it is worked out once for all rows.
    const int bound = timeGraphLimit(static_cast<int>(ratings.size()));
    for (const RunnerRecord& row : ratings)
        cells.push_back(prominenceRow(row, rangeTest(row, profile, bound), form));
    return cells;
}

std::vector<TableRow> runnersTableLines(const std::vector<std::vector<ReportCell>>& cells, bool boldMarks)
{
    std::vector<TableRow> lines;
    // One table row per line and one table cell per report cell, with nothing skipped;
    // drawFirstPlaceRunners relies on equal indexes in both.
    for (const std::vector<ReportCell>& line : cells) {
        TableRow row;
        for (const ReportCell& cell : line)
            row.push_back(TableCell{cell.column, cell.text, boldMarks && cell.marked});
        lines.push_back(std::move(row));
    }
    return lines;
}

void drawFirstPlaceAverages(DrawingSurface& s, const WinningRangeProfile& profile, const QString& venue, Currency prize)
{
    setColour(s, kWhite);
    // With a results file the venue's own averages come first in yellow, and the fixed ones follow
    // in white for comparison. Without one, the fixed lines are the only figures and take the
    // yellow; venue and prize are then not used.
    if (profile.FromFile) {
        s.write(QStringLiteral("Historical"));
        setColour(s, kYellow);
        s.print(QStringLiteral(" averages."));
        setColour(s, kWhite);
        s.print(QStringLiteral("For."));
        // The underline covers the text itself, so padding around the venue is removed first.
        underlined(s, venue.trimmed());
        s.print(QStringLiteral("7 + starters."));
        s.print(purseLine(prize));
        drawLines(s, averageLines(profile.sums), kYellow);
        s.endLine();
        s.endLine();
        s.endLine();
        s.write(QStringLiteral("Historical"));
        s.print(QStringLiteral(" averages."));
        s.print(QStringLiteral("For."));
        underlined(s, QStringLiteral("4000 races"));
        s.print(QStringLiteral("7 + starters."));
        drawLines(s, fixedLines(), kWhite);
        return;
    }
    s.endLine();
    writeNoDataHeading(s);
    drawLines(s, fixedLines(), kYellow);
}

void drawFirstPlaceRunners(DrawingSurface& s, std::vector<RunnerRecord>& ratings, const TimeGraphTables& timegraph,
                           const WinningRangeProfile& profile)
{
    setColour(s, kWhite);
    s.write(prominenceLegend());
    setColour(s, kYellow);
    s.print(winningRangeLegend());
    setColour(s, kWhite);
    // Must run before the cells are built: it sets the rank totals and graph positions they show,
    // and the row order. The caller's vector stays in that order afterwards.
    sortprominence(ratings, timegraph);
    s.endLine();
    // The screen form: the graph position as stored, and a weight change of zero or less as a
    // number item.
    const std::vector<std::vector<ReportCell>> cells = runnersTableCells(ratings, profile, RowForm{false, true});
    // No bold here, as colour shows the marks on the screen.
    const std::vector<TableRow> lines = runnersTableLines(cells, false);
    const TableLayout layout(s, lines);
    layout.writeRow(s, lines.front());
    for (std::size_t r = 1; r < lines.size(); ++r) {
        for (std::size_t c = 0; c < lines[r].size(); ++c) {
            // Set for each cell, so a marked figure does not colour the one after it.
            setColour(s, cells[r][c].marked ? kYellow : kWhite);
            layout.writeCell(s, lines[r], c);
        }
        s.endLine();
        setColour(s, kWhite);
    }
}

} // namespace tarvex
