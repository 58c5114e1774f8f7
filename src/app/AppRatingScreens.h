#pragma once
// What the rating run gets from the program's screens: the analysis screen shown modally, and the race
// screen's detail boxes for the printed heading.
#include "analysis/screens/PrPVHooks.h"
#include "race/RaceState.h"
#include "rating/RatingRunScreens.h"
#include "rating/RatingState.h"

namespace tarvex {

class AppRatingScreens : public RatingRunScreens {
public:
    AppRatingScreens(RaceState& race, RatingState& rating, PrPVHooks hooks = {})
        : race_(race), rating_(rating), hooks_(std::move(hooks))
    {
    }

    void showAnalysisScreen() override;
    RaceHeadingTexts raceHeadingTexts() const override;

private:
    RaceState& race_;
    RatingState& rating_;
    PrPVHooks hooks_; // the analysis screen's actions of the later subsystems
};

} // namespace tarvex
