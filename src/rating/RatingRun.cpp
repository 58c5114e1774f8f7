#include "rating/RatingRun.h"

#include "platform/Messages.h"
#include "platform/Printing.h"
#include "platform/RecordFile.h"
#include "race/RaceFiles.h"
#include "rating/FieldScores.h"
#include "rating/RatedList.h"
#include "rating/RatingViewPrint.h"
#include "rating/StartRating.h"

namespace tarvex {

namespace {

const QString kRunTitle = QStringLiteral("Tarvex*  For Horses");

} // namespace

RatingRun::RatingRun(RaceState& race, RatingState& rating, RatingRunScreens& screens)
    : race_(race)
    , rating_(rating)
    , screens_(screens)
{
}

bool RatingRun::rebuildRatedList()
{
    rating_.jockeyout = false;
    rating_.searchdone = false;
    rating_.ratedadded = 0;
    if (!race_.runRaceDetailsCheck())
        return false;

    rating_.ratedadded = 0;
    race_.rated.clear();
    const QString path = horseFilePath(race_);
    const auto records = readHorseFile(path); // a file that cannot be read has been reported
    if (!records)
        return false;
    race_.horsecount = measureRecordFile(path, HorseRecord::Length);

    addRatedRecords(race_, rating_, *records);
    if (!race_.rated.empty())
        otherscores(race_);
    return true;
}

void RatingRun::Comother_Click()
{
    if (!rebuildRatedList())
        return;

    // The number of rated runners is the size of the rebuilt list, whatever an earlier run counted.
    if (!enoughrated(race_)) {
        showMessage(QStringLiteral("You need to rate 3 horses to do calculations"), kRunTitle, MsgButtons::Ok,
                    MsgIcon::Information);
        rating_.printtop6 = false;
        return;
    }

    rating_.ratingview = RatingView::WholeField;
    startrating(race_, rating_);
    rating_.ratingview = RatingView::TopSix;
    startrating(race_, rating_);

    rating_.printtop6 = false;
    screens_.showAnalysisScreen();

    // Cancel or a printer failure ends the run at once and leaves the flag as the screen set it; the
    // next run clears it before it shows the analysis screen.
    if (rating_.printtop6 && !printRatingView())
        return;
    rating_.printtop6 = false;
}

bool RatingRun::printRatingView()
{
    // Cancel ends the printing without a word; a dialog that fails has named its failure itself.
    const std::optional<int> copies = choosePrinter();
    if (!copies)
        return false;

    for (int copy = 1; copy <= *copies; ++copy) {
        if (race_.rated.empty()) {
            showMessage(QStringLiteral("You have to select Horses first"), kRunTitle, MsgButtons::Ok, MsgIcon::None);
            continue;
        }
        if (!enoughrated(race_)) {
            showMessage(QStringLiteral("You need to Rate 3 horses (suggest 7) to print"), kProductTitle,
                        MsgButtons::Ok, MsgIcon::Information);
            rating_.ratingview = RatingView::None;
            continue;
        }

        // Each copy is rated afresh from the rated list as the analysis screen left it.
        otherscores(race_);
        rating_.ratingview = RatingView::WholeField;
        startrating(race_, rating_);

        // A job that fails has shown a message naming the failure; no further copy is printed.
        const std::shared_ptr<DrawingSurface> job = startPrintJob();
        if (job->failed())
            return false;
        const RaceHeadingTexts boxes = screens_.raceHeadingTexts();
        const QDate date = today();
        printratingview(*job, race_, rating_, boxes, date);
        if (job->failed())
            return false;
        rating_.ratingview = RatingView::TopSix;
        startrating(race_, rating_);
        printratingview(*job, race_, rating_, boxes, date);
        if (job->failed() || !job->ended())
            return false;
    }
    return true;
}

} // namespace tarvex
