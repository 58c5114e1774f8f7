#include "app/AppRatingScreens.h"

#include "analysis/screens/PrPV.h"
#include "platform/ui/Modal.h"

namespace tarvex {

void AppRatingScreens::showAnalysisScreen()
{
    // The screen lives for one show: loaded, shown modally, and gone once it has closed.
    PrPV screen(race_, rating_, hooks_);
    runModal(screen);
}

RaceHeadingTexts AppRatingScreens::raceHeadingTexts() const
{
    const RaceDetailTexts d = race_.raceDetails();
    return RaceHeadingTexts{d.venue, d.raceNumber, d.raceLength, d.startTime};
}

} // namespace tarvex
