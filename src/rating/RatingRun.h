#pragma once
// The rating run behind the race screen's button "S&how  rating(s) , search data, print.": rebuilds
// the rated list from the horse form file, works out the field-relative points, rates and seeds the
// field, shows the analysis screen, and, when that screen was left by "&Print top 6", prints the rating
// view of the whole field and of the top six once per copy chosen in the printer dialog, each copy a
// print job of its own and rated afresh.
#include "race/RaceState.h"
#include "rating/RatingRunScreens.h"
#include "rating/RatingState.h"

#include <QDate>
#include <functional>

namespace tarvex {

class RatingRun {
public:
    RatingRun(RaceState& race, RatingState& rating, RatingRunScreens& screens);

    // The button's click: the whole run. Every message it shows goes through the platform's message
    // boxes, the printer dialog and the print jobs through the platform's printing.
    void Comother_Click();

    // The date printed on the rating view (today, unless a test sets another clock).
    std::function<QDate()> today = [] { return QDate::currentDate(); };

private:
    // Steps 1 to 6 of the run: false when the details check or the horse form file stopped it.
    bool rebuildRatedList();
    // The printer dialog and the copies: false when Cancel or a printer failure ended the printing.
    bool printRatingView();

    RaceState& race_;
    RatingState& rating_;
    RatingRunScreens& screens_;
};

} // namespace tarvex
