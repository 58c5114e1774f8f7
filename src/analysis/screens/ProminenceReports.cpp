/*
 * Puts the winning-range figures and the runner table on a Report view, and supplies the
 * procedures that print them. Both show functions prepare the view completely before showModal,
 * which blocks until the user closes it. Printing takes a separate path:
 * registerProminencePrinting stores procedures in results.printers, and the view's Print button
 * picks one of them when clicked.
 */
#include "analysis/screens/ProminenceReports.h"

#include "analysis/AllRunnersList.h"
#include "analysis/FieldReportPrint.h"
#include "analysis/ProminenceReport.h"
#include "analysis/RaceReportPrint.h"
#include "analysis/ReportCaption.h"
#include "analysis/WinningRange.h"
#include "analysis/screens/Report.h"
#include "platform/Messages.h"
#include "platform/ui/PictureBox.h"

#include <QDate>

namespace tarvex {

void showFirstPlaceReport(RaceState& race, RatingState& rating, ResultsState& results, QWidget* parent)
{
    // Print looks up its procedure by this kind, so it is set before the view opens; it is not put
    // back afterwards.
    results.reportkind = ReportKind::FirstPlace;
    const WinningRangeProfile profile = buildWinningRangeProfile(race, results);
    showFileWarning(profile.fileWarning);
    Report view(race, results, parent);
    view.picture().surface().clear();
    view.setWindowTitle(firstPlaceCaption(race));
    view.picture2().show();
    drawFirstPlaceAverages(view.picture2().surface(), profile, race.thisrace.Venue, race.thisrace.Prize);
    drawFirstPlaceRunners(view.picture().surface(), rating.ratings, race.timegraph, profile);
    view.showModal();
}

void showAllRunnersList(RaceState& race, RatingState& rating, ResultsState& results, QWidget* parent)
{
    Report view(race, results, parent);
    view.picture().surface().clear();
    view.setSearchFileButtonsVisible(false);
    view.setSortOptionsVisible(true);
    // Positions are worked out again after each sort, before the table is drawn. The first drawing
    // passes 13, and a redraw from any sort option passes 15.
    auto redraw = [&](int lastTwoHeading) {
        settimegraphpos(rating.ratings, race.timegraph);
        view.setRaceCaption();
        drawrunnertable(view.picture().surface(), rating.ratings, lastTwoHeading);
    };
    view.setSortOptionHandler([&](int index) {
        sortForOption(rating.ratings, index);
        redraw(15);
    });
    sortByTab(rating.ratings);
    redraw(13);
    view.showModal();
}

// The stored procedures hold references, so race, rating and results must outlive their
// registration.
void registerProminencePrinting(RaceState& race, RatingState& rating, ResultsState& results)
{
    results.printers.registerKind(ReportKind::FirstPlace, [&race, &rating, &results](DrawingSurface& doc) {
        // Each copy reads the track's results again (a cut file was named when the view was shown).
        const WinningRangeProfile profile = buildWinningRangeProfile(race, results);
        printracereport(doc, race, rating.ratings, profile, QDate::currentDate());
    });
    results.printers.registerAllRunners([&race, &rating](DrawingSurface& doc) {
        printfield(doc, rating.ratings, reportRaceCaption(race));
    });
}

} // namespace tarvex
