#pragma once
// What the rating run needs of the screens around it: the analysis screen, shown modally, and the
// texts of the race screen's detail boxes for the printed heading. The window controller gives the
// run an implementation that shows the real screens; tests give it a double.
#include "rating/RaceHeadingTexts.h"

namespace tarvex {

class RatingRunScreens {
public:
    virtual ~RatingRunScreens() = default;

    // Loads the analysis screen and shows it modally; returns when the screen has been closed. While it
    // is shown the screen may re-rate the field and change jockeyout, ratingview, searchdone and the
    // rated list; its "&Print top 6" button sets printtop6 before it closes the screen.
    virtual void showAnalysisScreen() = 0;

    // The race screen's venue, race number, race length and start time boxes as they read now.
    virtual RaceHeadingTexts raceHeadingTexts() const = 0;

protected:
    RatingRunScreens() = default;
    RatingRunScreens(const RatingRunScreens&) = default;
    RatingRunScreens& operator=(const RatingRunScreens&) = default;
};

} // namespace tarvex
