#include "analysis/ShortNumber.h"

namespace tarvex {

QString trimmedShortNumber(Currency value)
{
    const std::int64_t raw = value.raw();
    // The magnitude as unsigned, so that the most negative value has one too.
    const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    const std::uint64_t scale = static_cast<std::uint64_t>(Currency::Scale);
    const std::uint64_t whole = magnitude / scale;
    const std::uint64_t fraction = magnitude % scale;

    QString text = raw < 0 ? QStringLiteral("-") : QString();
    if (whole != 0 || fraction == 0)
        text += QString::number(whole);
    if (fraction != 0) {
        QString digits = QString::number(fraction).rightJustified(4, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return text;
}

QString shortNumber(Currency value)
{
    const QString text = trimmedShortNumber(value);
    return value.raw() < 0 ? text : u' ' + text;
}

QString trimmedShortNumber(std::int64_t value)
{
    return QString::number(value);
}

QString trimmedShortNumber(double value)
{
    QString text = QString::number(value, 'g', 15);
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("-0.")))
        text.remove(1, 1);
    return text;
}

} // namespace tarvex
