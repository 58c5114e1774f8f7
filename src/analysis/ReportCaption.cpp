#include "analysis/ReportCaption.h"

#include "analysis/RaceLine.h"

namespace tarvex {

QString reportRaceCaption(const RaceState& race)
{
    const RaceDetailTexts boxes = race.raceDetails();
    return QStringLiteral("Current track: ") + boxes.venue + QStringLiteral(" Race ") + boxes.raceNumber.trimmed()
        + QStringLiteral(" on ") + race.racedatelong + QStringLiteral(" over ")
        + raceLengthWords(boxes.raceLength, race.metric);
}

} // namespace tarvex
