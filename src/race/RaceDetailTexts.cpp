/*
 * Formats a loaded race record as the texts of the detail boxes, and joins such texts into the
 * graph caption. The caption works from the texts and not from the record, so the length is parsed
 * back out of its box text before its unit is spelled out.
 */
#include "race/RaceDetailTexts.h"

#include "platform/TextNumber.h"
#include "race/RaceCodes.h"

namespace tarvex {
namespace {

// Money as the prize box shows it: whole dollars, and the cents only when there are any.
QString moneyText(Currency value)
{
    // Starts from four decimals and strips from the right: "1250.5000" becomes "1250.5", and
    // "50000.0000" becomes "50000." and then "50000". The loop stops once the point is gone, which
    // protects the zeros of the whole number.
    QString text = QString::number(value.toDouble(), 'f', 4);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text;
}

} // namespace

RaceDetailTexts raceDetailTextsOf(const RaceHeader& header, bool metric)
{
    RaceDetailTexts d;
    d.venue = header.Venue.trimmed();
    d.raceNumber = QString::number(header.RaceNumber);
    d.raceLength = QString::number(header.RaceLength) + (metric ? QStringLiteral(" m") : QStringLiteral(" y"));
    d.prize = moneyText(header.Prize);
    const QString word = trackConditionWord(header.Condition);
    // An unknown condition code is shown as "Good", so the box is not left empty.
    d.condition = word.isEmpty() ? trackConditionWord(1) : word;
    return d;
}

QString raceLengthWords(const QString& lengthBox, bool metric)
{
    // With 15 significant digits, "1200 m" gives "1200 metres" with no decimals or exponent.
    return QString::number(numberOfText(lengthBox.trimmed()), 'g', 15)
        + (metric ? QStringLiteral(" metres") : QStringLiteral(" yards"));
}

QString graphCaption(const RaceDetailTexts& d, bool metric)
{
    return d.venue.trimmed() + QStringLiteral(" race ") + d.raceNumber.trimmed() + QStringLiteral(" over ")
        + raceLengthWords(d.raceLength, metric) + (metric ? QStringLiteral(" for $") : QStringLiteral(" for "))
        + d.prize.trimmed() + QStringLiteral(", track is rated as ") + d.condition.trimmed();
}

} // namespace tarvex
