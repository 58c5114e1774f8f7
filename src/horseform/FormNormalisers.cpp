/*
 * Reads the texts of the form's boxes as numbers, dates and times, and prints numbers back in the
 * boxes' style. Surrounding blanks are trimmed before a text is read. The converters for dashed
 * weights and lengths and for dates return nullopt when the separators are missing, so a caller
 * can tell a plain entry from a converted one.
 */
#include "horseform/FormNormalisers.h"

#include "platform/RaceDates.h"
#include "platform/TextNumber.h"
#include "rating/PrintNumber.h"

namespace tarvex {

double boxValue(const QString& text) { return numberOfText(text.trimmed()); }

Currency boxCurrency(const QString& text) { return currencyOfText(text.trimmed()); }

bool boxEmpty(const QString& text) { return text.trimmed().isEmpty(); }

QString numberText(Currency value)
{
    // The printed number text, with the zero before the point that the boxes show (0.0005, -0.5).
    return withZeroBeforePoint(printNumber(value));
}

QString numberText(double value) { return numberText(Currency::fromDouble(value)); }

std::optional<QString> stonePoundsForm(const QString& text, bool capPounds)
{
    const QString t = text.trimmed();
    const qsizetype dash = t.indexOf(u'-');
    if (dash < 0)
        return std::nullopt;
    const double stone = numberOfText(t.left(dash));
    // At most two characters after the dash are read.
    double pounds = numberOfText(t.mid(dash + 1, 2));
    if (capPounds && pounds > 14)
        pounds = 13;
    return numberText(14 * stone + pounds);
}

std::optional<QString> furlongsYardsForm(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype dash = t.indexOf(u'-');
    if (dash < 0)
        return std::nullopt;
    double furlongs = numberOfText(t.left(dash));
    // Short distances are raised to 4 furlongs and the yards still added: 3-40 gives 220 * 4 + 40
    // = 920.
    if (furlongs < 3.75)
        furlongs = 4;
    const double yards = numberOfText(t.mid(dash + 1, 2));
    return numberText(220 * furlongs + yards);
}

std::optional<QDate> formDate(const QString& text)
{
    const QString t = text.trimmed();
    // The size test comes first because it makes positions 2 and 5 valid to read. 05_11_23 splits
    // into 05, 11 and 23.
    if (t.size() < 6 || t[2] != u'_' || t[5] != u'_')
        return std::nullopt;
    return dateOfParts(t.left(2), t.mid(3, 2), t.mid(6, 2));
}

bool isTimeForm(const QString& text)
{
    const QString t = text.trimmed();
    return t.contains(u'-') && t.contains(u'.');
}

Currency timeSeconds(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype dash = t.indexOf(u'-');
    const double minutes = numberOfText(t.left(dash < 0 ? 0 : dash));
    // Four characters follow the dash, so 1-12.3 gives 60 + 12.3 = 72.3. Without a dash no part of
    // the text is read, so isTimeForm belongs before this call.
    const Currency seconds = dash < 0 ? Currency() : currencyOfText(t.mid(dash + 1, 4));
    return Currency::fromDouble(minutes * 60) + seconds;
}

bool isNoTimeTaken(const QString& text)
{
    return text.trimmed().compare(QStringLiteral("NTT"), Qt::CaseInsensitive) == 0;
}

} // namespace tarvex
