/*
 * Reads the race's jockey/trainer file, draws the chosen report on a report view and shows it, and
 * prints the same kind of report on request. The two paths share results.reportkind: showing a
 * report stores the kind there, and the registered print procedure looks it up at each copy.
 * Either path reads the file for itself, so no records are held between them.
 */
#include "jockeytrainer/screens/JockeyTrainerReports.h"

#include "analysis/screens/Report.h"
#include "jockeytrainer/JockeyTrainerFile.h"
#include "jockeytrainer/JockeyTrainerReport.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ui/PictureBox.h"
#include "results/ReportKind.h"

namespace tarvex {
namespace {

constexpr int kNothingSavedHelp = 300;

QString nothingSavedText(int reportKind)
{
    const QString what = reportKind == ReportKind::JockeyTrainerPairs ? QStringLiteral("Jockey/Trainer")
                         : reportKind == ReportKind::AllJockeys      ? QStringLiteral("Jockey")
                                                                      : QStringLiteral("Trainer");
    return QStringLiteral("You have not selected and saved any ") + what +
           QStringLiteral(".\rSuggest you select all of them, then do a report.");
}

} // namespace

bool showJockeyTrainerReport(RaceState& race, ResultsState& results, int reportKind, ReportFrom from, QWidget* parent)
{
    if (!isJockeyTrainerReport(reportKind))
        return false;
    // Stored before the view is made, and it stays set even when the file cannot be read or no
    // report is shown.
    results.reportkind = reportKind;
    QString fileWarning;
    const auto records = readJockeyTrainerRecords(jockeyTrainerFilePath(race), race.horsecount, &fileWarning);
    if (!records)
        return false;
    showFileWarning(fileWarning);
    Report view(race, results, parent);
    view.setSearchFileButtonsVisible(false);
    view.setRaceCaption();
    DrawingSurface& s = view.picture().surface();
    s.clear();
    // The rows are drawn before the view opens, so an empty report can still be dropped: from the
    // horse form 0 rows end in the message, from the analysis screen the view is shown all the
    // same.
    const int rows = drawJockeyTrainerReport(s, reportKind, *records, 8, 6);
    if (rows == 0 && from == ReportFrom::HorseForm) {
        showMessageWithHelp(nothingSavedText(reportKind), kProductTitle, MsgButtons::Ok, MsgIcon::Information,
                            helpFileIn(race.appfolder), kNothingSavedHelp);
        return false;
    }
    view.showModal();
    return true;
}

void printjtreport(DrawingSurface& printer, const RaceState& race, int reportKind, const QDate& today)
{
    if (!isJockeyTrainerReport(reportKind))
        return;
    const QString heading = jockeyTrainerPrintHeading(race, today);
    // A cut file was named when the report was shown: each copy reads it again without a word.
    const auto records = readJockeyTrainerRecords(jockeyTrainerFilePath(race), race.horsecount);
    // An unreadable file prints as a report without records, under the same heading.
    printJockeyTrainerReport(printer, reportKind, records ? *records : std::vector<JockeyTrainerRecord>{}, heading);
}

void registerJockeyTrainerPrinting(const RaceState& race, ResultsState& results)
{
    results.printers.registerKinds(ReportKind::JockeyTrainerPairs, ReportKind::AllTrainers,
                                   [&race, &results](DrawingSurface& printer) {
                                       // The callback keeps references, so race and results must
                                       // live as long as the registration.
                                       printjtreport(printer, race, results.reportkind, QDate::currentDate());
                                   });
}

} // namespace tarvex
