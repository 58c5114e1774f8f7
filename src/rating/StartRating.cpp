/*
 * Sends the rated list to one of two raters by its size, or warns when it is too short. The
 * minimum of three is written into both functions, so it must change in both to keep enoughrated
 * in step with startrating.
 */
#include "rating/StartRating.h"

#include "platform/Messages.h"
#include "rating/BigFieldRater.h"
#include "rating/RatedList.h"
#include "rating/SmallFieldRater.h"

namespace tarvex {

void startrating(const RaceState& race, RatingState& rating)
{
    const int n = ratedcount(race);
    if (n >= 7)
        ratebigfield(race, rating, n);
    else if (n >= 3)
        ratesmallfield(race, rating, n);
    else
        showMessage(QStringLiteral("Need to rate 3 horses (minimum, 6 ideal)"), QStringLiteral("Tarvex for horses"),
                    MsgButtons::Ok, MsgIcon::Warning);
}

bool enoughrated(const RaceState& race)
{
    return ratedcount(race) > 2;
}

} // namespace tarvex
