/*
 * Draws a race's jockey and trainer strike rates as a table, on screen or on paper. The report
 * kind steers all of it: which records become rows, which strike-rate group supplies the figures,
 * and what the titles and column positions are. The drawing gathers the header and the listed
 * records into table lines first and hands them to the table writer in one call. Printing adds a
 * banner and a heading, then calls that drawing.
 */
#include "jockeytrainer/JockeyTrainerReport.h"

#include "analysis/RaceLine.h"
#include "analysis/ReportCaption.h"
#include "platform/PrintedBanner.h"
#include "platform/RaceDates.h"
#include "platform/TableLayout.h"
#include "platform/TextNumber.h"
#include "jockeytrainer/StrikeRateTexts.h"
#include "results/StrikeRateTexts.h"

#include <algorithm>

namespace tarvex {

// A range test, so it relies on the three kinds being consecutive numbers with the pairs first and
// the trainers last: 9, 10 and 11 pass, 8 and 12 do not.
bool isJockeyTrainerReport(int reportKind)
{
    return reportKind >= ReportKind::JockeyTrainerPairs && reportKind <= ReportKind::AllTrainers;
}

// A runner with a pair chosen is a row of all three reports. A jockey-only or trainer-only choice
// is a row of its own report alone, and a record with nothing chosen is a row of none.
bool listedIn(int reportKind, std::int16_t choice)
{
    switch (reportKind) {
    case ReportKind::JockeyTrainerPairs: return choice == JTKind::Pair;
    case ReportKind::AllJockeys: return choice == JTKind::Pair || choice == JTKind::JockeyOnly;
    case ReportKind::AllTrainers: return choice == JTKind::Pair || choice == JTKind::TrainerOnly;
    default: return false;
    }
}

int reportNameWidth(int reportKind, const std::vector<JockeyTrainerRecord>& records)
{
    int jockeys = 0;
    int trainers = 0;
    for (const JockeyTrainerRecord& r : records) {
        // This skip is looser than the row test in listedIn: a jockey-only record gives no row in
        // the pairs report, yet its names still count towards the width.
        if (reportKind == ReportKind::JockeyTrainerPairs && r.Choice <= 0)
            continue;
        jockeys = std::max(jockeys, static_cast<int>(trimmedName(r.JockeyName).size()));
        trainers = std::max(trainers, static_cast<int>(trimmedName(r.TrainerName).size()));
    }
    switch (reportKind) {
    // The two longest names may belong to different runners. With 12 and 14 characters the width
    // is 12 + 14 + 5 = 31; three of the extra five are taken by the " / " that reportName puts
    // between the names.
    case ReportKind::JockeyTrainerPairs: return jockeys + trainers + 5;
    case ReportKind::AllJockeys: return jockeys;
    default: return trainers;
    }
}

QString reportName(int reportKind, const JockeyTrainerRecord& r)
{
    switch (reportKind) {
    case ReportKind::JockeyTrainerPairs: return trimmedName(r.JockeyName) + QStringLiteral(" / ") + trimmedName(r.TrainerName);
    case ReportKind::AllJockeys: return trimmedName(r.JockeyName);
    default: return trimmedName(r.TrainerName);
    }
}

namespace {

// What differs from one report kind to the next. nameColumn places just the heading: the names in
// the rows start at column 6 for each kind.
struct KindTexts {
    JTGroup group;
    QString title;
    QString nameHeading;
    int nameColumn;
    QString runsHeading;
};

KindTexts kindTexts(int reportKind)
{
    switch (reportKind) {
    case ReportKind::JockeyTrainerPairs:
        return {JTGroup::Combo, QStringLiteral("Win place strike rate for Jockey / Trainer combination"),
                QStringLiteral("Jockey / Trainer"), 10, QStringLiteral("Runs")};
    case ReportKind::AllJockeys:
        return {JTGroup::Jockey, QStringLiteral("Win place strike rate for all Jockeys"), QStringLiteral("Name"), 15,
                QStringLiteral("Runs")};
    // Trainers are the default here, as in the width and name functions; the drawing turns away
    // other kinds before it asks for these texts.
    default:
        return {JTGroup::Trainer, QStringLiteral("Win place strike rate for all Trainers."), QStringLiteral("Name"), 15,
                QStringLiteral("Starts")};
    }
}

// A figure in plain digits (a fraction, which only a file made elsewhere can hold, keeps its decimals).
QString figure(Currency value) { return value.raw() == 0 ? QStringLiteral("-") : decimalText(value.toDouble()); }

// Trimmed before the test, so a text of nothing but blanks also shows as a dash.
QString text(const QString& stored)
{
    const QString t = stored.trimmed();
    return t.isEmpty() ? QStringLiteral("-") : t;
}

} // namespace

// A kind outside the three returns 0 before anything is printed. With no listed records the title
// and header still go out and the result is 0 too.
int drawJockeyTrainerReport(DrawingSurface& s, int reportKind, const std::vector<JockeyTrainerRecord>& records,
                            double titleSize, double bodySize)
{
    if (!isJockeyTrainerReport(reportKind))
        return 0;
    const KindTexts k = kindTexts(reportKind);
    // Needed before any line is built, because the figure columns are offsets from it: with a
    // width of 20 the runs heading goes to column 33 and the wins to column 44.
    const int w = reportNameWidth(reportKind, records);

    s.setFontSize(titleSize);
    s.print(k.title);
    s.print();

    s.setFontSize(bodySize);
    std::vector<TableRow> lines{TableRow{{1, QStringLiteral("TAB")}, {k.nameColumn, k.nameHeading},
                                         {w + 13, k.runsHeading}, {w + 24, QStringLiteral("Wins")},
                                         {w + 33, QStringLiteral("Places")}, {w + 43, QStringLiteral("Win%")},
                                         {w + 53, QStringLiteral("Place%")}, {w + 62, QStringLiteral("[$Ave]")}}};
    for (const JockeyTrainerRecord& r : records) {
        if (!listedIn(reportKind, r.Choice))
            continue;
        // The group follows the report, not the runner's choice: a runner listed because of its
        // pair shows the jockey's own totals in the jockeys report.
        const StrikeFigures f = strikeFigures(r, k.group);
        // The last column follows the group's dividends alone: its stored $ per win when it has any.
        lines.push_back(TableRow{{1, QString::number(r.TabKey)}, {6, reportName(reportKind, r)},
                                 {w + 15, figure(f.runs)}, {w + 24, figure(f.wins)}, {w + 33, figure(f.places)},
                                 {w + 43, text(f.winPct)}, {w + 53, text(f.placePct)},
                                 {w + 63, f.dividends.raw() != 0 ? f.perWin.trimmed() : QStringLiteral("-")}});
    }
    // A long name or a wide figure moves the columns after it right, the header with them.
    writeHeadedTable(s, lines, true);
    // The header is one of the lines, so five lines mean four rows.
    const int rows = static_cast<int>(lines.size()) - 1;
    s.print();
    return rows;
}

QString jockeyTrainerPrintHeading(const RaceState& race, const QDate& today)
{
    return QStringLiteral("Report for: ") + reportRaceDescription(race) + QStringLiteral(" on ") + printedDate(today);
}

// The banner is printed before a size is set here, so it takes the size the surface already has.
// The drawing sets its own sizes and does not depend on the one used for the heading.
void printJockeyTrainerReport(DrawingSurface& p, int reportKind, const std::vector<JockeyTrainerRecord>& records,
                              const QString& heading)
{
    p.setOrientation(PageOrientation::Landscape);
    p.print(printedBanner());
    p.setFontSize(12);
    p.print(heading);
    p.print();
    drawJockeyTrainerReport(p, reportKind, records, 12, 12);
}

} // namespace tarvex
