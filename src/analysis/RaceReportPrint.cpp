/*
 * Draws the race report on a print surface from the race, the rating rows and a ready profile. The
 * profile's FromFile flag chooses between two layouts that share the heading and runnersTable but
 * rank the rows at different points: after the table with the track's results, before it with the
 * fixed averages. Weight, underline and size are state of the surface, so the order of the set and
 * print calls decides how each text looks.
 */
#include "analysis/RaceReportPrint.h"

#include "analysis/ProminenceRanking.h"
#include "analysis/ProminenceReport.h"
#include "analysis/RaceLine.h"
#include "analysis/ReportCaption.h"
#include "analysis/ShortNumber.h"
#include "platform/RaceDates.h"


namespace tarvex {
namespace {

void underlined(DrawingSurface& s, const QString& text)
{
    s.setFontUnderline(true);
    s.print(text);
    s.setFontUnderline(false);
}

// Each line: the label in normal weight and the value in bold; bold stays on after the last value.
void boldValues(DrawingSurface& s, const std::vector<ProfileLine>& lines)
{
    for (const ProfileLine& line : lines) {
        // Set for each line, because the value of the line before left the surface in bold.
        s.setFontBold(false);
        s.write(line.label);
        s.setFontBold(true);
        s.print(line.value);
    }
}

// The header in normal weight and the runners' rows, the marked cells bold; the columns are counted in
// normal weight, so that a bold cell stands in line with the rest.
void runnersTable(DrawingSurface& s, const std::vector<RunnerRecord>& ratings, const WinningRangeProfile& profile,
                  RowForm form)
{
    s.setFontBold(false);
    const std::vector<TableRow> lines = runnersTableLines(runnersTableCells(ratings, profile, form), true);
    // The layout takes the surface and all the rows before the first one is written, so normal
    // weight must already be set here.
    const TableLayout layout(s, lines);
    for (const TableRow& line : lines)
        layout.writeRow(s, line);
}

} // namespace

QString raceReportTitle(const RaceState& race, const QDate& today)
{
    return QStringLiteral("Report for: ") + reportRaceDescription(race) + QStringLiteral(" on ") + printedDate(today)
        + QStringLiteral(" For $")
        + trimmedShortNumber(race.thisrace.Prize);
}

void printracereport(DrawingSurface& s, const RaceState& race, std::vector<RunnerRecord>& ratings,
                     const WinningRangeProfile& profile, const QDate& today)
{
    // Everything the document relies on is set before its first text, so nothing depends on how
    // the surface was left.
    s.setOrientation(PageOrientation::Landscape);
    s.setFontBold(false);
    s.setFontUnderline(false);
    s.setFontSize(8);
    s.endLine();
    s.print(QStringLiteral("Tarvex* for Horses V2001"));
    s.setFontSize(12);
    s.print(raceReportTitle(race, today));
    s.endLine();

    if (profile.FromFile) {
        s.endLine();
        s.write(prominenceLegend());
        s.setFontBold(true);
        s.print(winningRangeLegend());
        s.setFontBold(false);
        // Writes the rows as the caller ordered them; the ranking below comes too late to affect
        // this table.
        runnersTable(s, ratings, profile, RowForm{true, false});
        s.write(QStringLiteral("Historical"));
        s.setFontBold(true);
        s.print(QStringLiteral(" averages."));
        s.setFontBold(false);
        s.print(QStringLiteral("For."));
        underlined(s, race.thisrace.Venue.trimmed());
        s.print(QStringLiteral("7 + starters."));
        s.print(purseLine(race.thisrace.Prize));
        boldValues(s, averageLines(profile.sums));
        // Reorders the caller's own vector after its rows are printed, so whoever uses the rows
        // next finds them in the new order.
        sortprominence(ratings, race.timegraph);
    } else {
        s.endLine();
        s.setFontBold(false);
        writeNoDataHeading(s);
        // Leaves bold on, so the prominence legend that follows comes out bold here, while in the
        // other branch it is in normal weight.
        boldValues(s, fixedLines());
        // Has to run before runnersTable, which prints the rows in the order they stand.
        sortprominence(ratings, race.timegraph);
        s.write(prominenceLegend());
        s.setFontBold(true);
        s.print(winningRangeLegend());
        s.setFontBold(false);
        s.endLine();
        runnersTable(s, ratings, profile, RowForm{true, true});
    }
}

} // namespace tarvex
