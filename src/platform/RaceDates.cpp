#include "platform/RaceDates.h"

namespace tarvex {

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

QString formatRaceDate(const QDate& date)
{
    return QStringLiteral("%1_%2_%3")
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

} // namespace tarvex
