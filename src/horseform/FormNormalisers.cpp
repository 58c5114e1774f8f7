#include "horseform/FormNormalisers.h"

#include "platform/RaceDates.h"
#include "platform/TextNumber.h"

namespace tarvex {

double boxValue(const QString& text) { return numberOfText(text.trimmed()); }

Currency boxCurrency(const QString& text) { return currencyOfText(text.trimmed()); }

bool boxEmpty(const QString& text) { return text.trimmed().isEmpty(); }

QString numberText(Currency value)
{
    const std::int64_t raw = value.raw();
    const bool negative = raw < 0;
    // The magnitude as unsigned, so that the smallest value has one too.
    const std::uint64_t mag = negative ? (~static_cast<std::uint64_t>(raw) + 1u) : static_cast<std::uint64_t>(raw);
    const std::uint64_t whole = mag / static_cast<std::uint64_t>(Currency::Scale);
    std::uint64_t frac = mag % static_cast<std::uint64_t>(Currency::Scale);
    QString text = QString::number(whole);
    if (frac != 0) {
        QString digits = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    if (negative && mag != 0)
        text.prepend(u'-');
    return text;
}

QString numberText(double value) { return numberText(Currency::fromDouble(value)); }

std::optional<QString> stonePoundsForm(const QString& text, bool capPounds)
{
    const QString t = text.trimmed();
    const qsizetype dash = t.indexOf(u'-');
    if (dash < 0)
        return std::nullopt;
    const double stone = numberOfText(t.left(dash));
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
    if (furlongs < 3.75)
        furlongs = 4;
    const double yards = numberOfText(t.mid(dash + 1, 2));
    return numberText(220 * furlongs + yards);
}

std::optional<QDate> formDate(const QString& text)
{
    const QString t = text.trimmed();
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
    const Currency seconds = dash < 0 ? Currency() : currencyOfText(t.mid(dash + 1, 4));
    return Currency::fromDouble(minutes * 60) + seconds;
}

bool isNoTimeTaken(const QString& text)
{
    return text.trimmed().compare(QStringLiteral("NTT"), Qt::CaseInsensitive) == 0;
}

} // namespace tarvex
