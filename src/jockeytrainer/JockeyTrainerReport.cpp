#include "jockeytrainer/JockeyTrainerReport.h"

#include "analysis/RaceLine.h"
#include "analysis/ReportCaption.h"
#include "platform/PrintedBanner.h"
#include "platform/RaceDates.h"
#include "platform/TextNumber.h"
#include "jockeytrainer/StrikeRateTexts.h"
#include "results/StrikeRateTexts.h"

#include <algorithm>

namespace tarvex {

bool isJockeyTrainerReport(int reportKind)
{
    return reportKind >= ReportKind::JockeyTrainerPairs && reportKind <= ReportKind::AllTrainers;
}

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
        if (reportKind == ReportKind::JockeyTrainerPairs && r.Choice <= 0)
            continue;
        jockeys = std::max(jockeys, static_cast<int>(trimmedName(r.JockeyName).size()));
        trainers = std::max(trainers, static_cast<int>(trimmedName(r.TrainerName).size()));
    }
    switch (reportKind) {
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
    default:
        return {JTGroup::Trainer, QStringLiteral("Win place strike rate for all Trainers."), QStringLiteral("Name"), 15,
                QStringLiteral("Starts")};
    }
}

// A figure in plain digits (a fraction, which only a file made elsewhere can hold, keeps its decimals).
QString figure(Currency value) { return value.raw() == 0 ? QStringLiteral("-") : decimalText(value.toDouble()); }

QString text(const QString& stored)
{
    const QString t = stored.trimmed();
    return t.isEmpty() ? QStringLiteral("-") : t;
}

} // namespace

int drawJockeyTrainerReport(DrawingSurface& s, int reportKind, const std::vector<JockeyTrainerRecord>& records,
                            double titleSize, double bodySize)
{
    if (!isJockeyTrainerReport(reportKind))
        return 0;
    const KindTexts k = kindTexts(reportKind);
    const int w = reportNameWidth(reportKind, records);

    s.setFontSize(titleSize);
    s.print(k.title);
    s.print();

    s.setFontUnderline(true);
    s.setFontSize(bodySize);
    s.writeAt(1, QStringLiteral("TAB"));
    s.writeAt(k.nameColumn, k.nameHeading);
    s.writeAt(w + 13, k.runsHeading);
    s.writeAt(w + 24, QStringLiteral("Wins"));
    s.writeAt(w + 33, QStringLiteral("Places"));
    s.writeAt(w + 43, QStringLiteral("Win%"));
    s.writeAt(w + 53, QStringLiteral("Place%"));
    s.writeAt(w + 62, QStringLiteral("[$Ave]"));
    s.endLine();
    s.setFontUnderline(false);
    s.print();

    int rows = 0;
    for (const JockeyTrainerRecord& r : records) {
        if (!listedIn(reportKind, r.Choice))
            continue;
        const StrikeFigures f = strikeFigures(r, k.group);
        s.writeAt(1, QString::number(r.TabKey));
        s.writeAt(6, reportName(reportKind, r));
        s.writeAt(w + 15, figure(f.runs));
        s.writeAt(w + 24, figure(f.wins));
        s.writeAt(w + 33, figure(f.places));
        s.writeAt(w + 43, text(f.winPct));
        s.writeAt(w + 53, text(f.placePct));
        // The last column follows the group's dividends alone: its stored $ per win when it has any.
        s.writeAt(w + 63, f.dividends.raw() != 0 ? f.perWin.trimmed() : QStringLiteral("-"));
        s.endLine();
        ++rows;
    }
    s.print();
    return rows;
}

QString jockeyTrainerPrintHeading(const RaceState& race, const QDate& today)
{
    return QStringLiteral("Report for: ") + reportRaceDescription(race) + QStringLiteral(" on ") + printedDate(today);
}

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
