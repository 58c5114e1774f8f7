/*
 * Builds the race description in one place, for the caption to prefix and for printed headings to
 * use as it is.
 */
#include "analysis/ReportCaption.h"

#include "analysis/RaceLine.h"

namespace tarvex {

QString reportRaceDescription(const RaceState& race)
{
    const RaceDetailTexts boxes = race.raceDetails();
    // The race number is trimmed, but the length text goes to raceLengthWords just as its box
    // holds it.
    return boxes.venue + QStringLiteral(" Race ") + boxes.raceNumber.trimmed() + QStringLiteral(" on ")
        + race.racedatelong + QStringLiteral(" over ") + raceLengthWords(boxes.raceLength, race.metric);
}

QString reportRaceCaption(const RaceState& race)
{
    return QStringLiteral("Current track: ") + reportRaceDescription(race);
}

} // namespace tarvex
