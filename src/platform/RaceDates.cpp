/*
 * Converts race dates between text and QDate. Both parsers check the parts, widen the year with
 * fullYear() and leave it to QDate to refuse days such as 02_30_02. Formatting keeps two digits of
 * the year, so a date outside 1991 to 2090 does not survive a round trip.
 */
#include "platform/RaceDates.h"

#include <QLocale>

#include "platform/TextNumber.h"

#include <algorithm>
#include <cmath>

namespace tarvex {

// Expects 0 to 99 and does not check it.
int fullYear(int twoDigitYear)
{
    return twoDigitYear <= 90 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

std::optional<QDate> parseRaceDate(const QString& text)
{
    if (text.size() != 8 || text[2] != u'_' || text[5] != u'_')
        return std::nullopt;
    auto twoDigits = [&](int at) -> int {
        const QChar a = text[at];
        const QChar b = text[at + 1];
        // isDigit() also accepts the digits of other scripts; the upper bound leaves just 0 to 9.
        if (!a.isDigit() || !b.isDigit() || a.unicode() > u'9' || b.unicode() > u'9')
            return -1;
        return (a.unicode() - u'0') * 10 + (b.unicode() - u'0');
    };
    const int month = twoDigits(0);
    const int day = twoDigits(3);
    const int year = twoDigits(6);
    if (month < 0 || day < 0 || year < 0)
        return std::nullopt;
    const QDate date(fullYear(year), month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QDate> dateOfParts(const QString& month, const QString& day, const QString& year)
{
    // One part: its number, when it holds a digit and is a whole number from low to high.
    auto part = [](const QString& p, int low, int high) -> std::optional<int> {
        // Zero is a valid year, so a text without digits is refused before its number is looked
        // at.
        if (!std::any_of(p.cbegin(), p.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        const double v = numberOfText(p);
        // A NaN fails the first comparison, and the range test keeps the cast to int within
        // bounds.
        if (v != std::floor(v) || v < low || v > high)
            return std::nullopt;
        return static_cast<int>(v);
    };
    const std::optional<int> m = part(month, 1, 12);
    const std::optional<int> d = part(day, 1, 31);
    const std::optional<int> y = part(year, 0, 99);
    if (!m || !d || !y)
        return std::nullopt;
    const QDate date(fullYear(*y), *m, *d);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString formatRaceDate(const QDate& date)
{
    return QStringLiteral("%1_%2_%3")
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

QString printedDate(const QDate& date)
{
    // The C locale gives English month names whatever the user's language.
    return QLocale::c().toString(date, QStringLiteral("dd-MMMM-yyyy"));
}

} // namespace tarvex
