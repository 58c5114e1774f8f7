#include "analysis/RaceLine.h"

#include "analysis/ShortNumber.h"
#include "platform/TextNumber.h"

#include <QLocale>

namespace tarvex {

QString raceLengthWords(const QString& lengthBox, bool metric)
{
    return trimmedShortNumber(numberOfText(lengthBox)) + (metric ? QStringLiteral(" metres") : QStringLiteral(" yards"));
}

QString trackConditionPart(const RaceState& race)
{
    QString word;
    if (race.condfast)
        word = QStringLiteral(":Track is Fast");
    if (race.condgood)
        word = QStringLiteral(":Track is Good");
    if (race.condslow)
        word = QStringLiteral(":Track is Slow");
    if (race.conddead)
        word = QStringLiteral(":Track is Dead");
    if (race.condheavy)
        word = QStringLiteral(":Track is Heavy");
    return word;
}

QString raceLine(const RaceState& race, const QDate& today)
{
    const RaceDetailTexts boxes = race.raceDetails();
    QString line = boxes.venue + QStringLiteral(" Race ") + boxes.raceNumber.trimmed() + QStringLiteral(" on ")
        + race.racedatelong + QStringLiteral(" over ") + raceLengthWords(boxes.raceLength.trimmed(), race.metric)
        + u' ';
    const QString condition = trackConditionPart(race);
    if (!condition.isEmpty())
        line += QStringLiteral("Printed on ") + QLocale::c().toString(today, QStringLiteral("d-MMMM-yyyy")) + condition;
    return line;
}

} // namespace tarvex
