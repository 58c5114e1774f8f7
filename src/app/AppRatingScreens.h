#pragma once
// What the rating run gets from the program's screens: the analysis screen shown modally, and the race
// screen's detail boxes for the printed heading.
#include "race/RaceState.h"
#include "rating/RatingRunScreens.h"
#include "rating/RatingState.h"

namespace tarvex {

class AppRatingScreens : public RatingRunScreens {
public:
    AppRatingScreens(RaceState& race, RatingState& rating) : race_(race), rating_(rating) {}

    void showAnalysisScreen() override;
    RaceHeadingTexts raceHeadingTexts() const override;

private:
    RaceState& race_;
    RatingState& rating_;
};

} // namespace tarvex
