#include "results/screens/FixedReportButtons.h"

#include "analysis/screens/Report.h"
#include "platform/Messages.h"
#include "platform/ui/PictureBox.h"
#include "results/ResultsFile.h"
#include "results/StrikeRateListing.h"
#include "results/StrikeRateReports.h"

#include <QDate>

namespace tarvex {

bool reports_Click(int index, RaceState& race, ResultsState& results, QWidget* parent)
{
    results.tally.clear();
    if (race.resultfile.isEmpty() || index < 0 || index >= kStrikeRateReportCount)
        return false;
    const int report = index + 1;
    {
        ResultsFile file(race.resultfile);
        if (!file.open() && !file.missing()) {
            reportFileFailure(file.path(), QStringLiteral("read"), file.errorString());
            return false;
        }
        // A cut or damaged file is named once; the report counts its whole records.
        showFileWarning(file.leftoverWarning());
        results.tally = strikeRateTally(report, file);
    }
    results.reportkind = report;

    Report view(race, results, parent);
    DrawingSurface& picture = view.picture().surface();
    picture.clear();
    view.setRaceCaption();
    const Currency top6 = drawStrikeRateListing(picture, report, results.tally);
    // Only the seed report works out the strike rate for the winner being in the top 6; the other
    // reports leave the last one as it was.
    if (report == 5)
        results.top6strikerate = top6;
    view.showModal();
    return true;
}

void registerStrikeRatePrinting(const RaceState& race, ResultsState& results)
{
    results.printers.registerKinds(ReportKind::FirstFixed, ReportKind::LastFixed, [&race, &results](DrawingSurface& printer) {
        results.top6strikerate =
            printstrikerates(printer, results.reportkind, results.tally, race.raceDetails().venue, QDate::currentDate());
    });
}

} // namespace tarvex
