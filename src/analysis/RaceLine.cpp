/*
 * Joins the race screen's box texts, the race date and, when there is a track condition, the
 * printing date into one line.
 */
#include "analysis/RaceLine.h"

#include <QLocale>

namespace tarvex {

QString raceLine(const RaceState& race, const QDate& today)
{
    const RaceDetailTexts boxes = race.raceDetails();
    QString line = boxes.venue + QStringLiteral(" Race ") + boxes.raceNumber.trimmed() + QStringLiteral(" on ")
        + race.racedatelong + QStringLiteral(" over ") + raceLengthWords(boxes.raceLength.trimmed(), race.metric)
        + u' ';
    const QString condition = trackConditionPart(race);
    // An empty condition drops the printing date as well; the line then ends in the blank added
    // after the length.
    if (!condition.isEmpty())
        line += QStringLiteral("Printed on ") + QLocale::c().toString(today, QStringLiteral("d-MMMM-yyyy")) + condition;
    return line;
}

} // namespace tarvex
