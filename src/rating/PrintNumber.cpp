/*
 * Builds report texts from the sign, whole part and fraction separately, in integer arithmetic, so
 * no binary rounding creeps in.
 */
#include "rating/PrintNumber.h"

namespace tarvex {

QString printNumber(Currency value)
{
    const std::int64_t raw = value.raw();
    // Work on the magnitude as unsigned, so the most negative value has one too.
    const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    const std::uint64_t scale = static_cast<std::uint64_t>(Currency::Scale);
    const std::uint64_t whole = magnitude / scale;
    std::uint64_t fraction = magnitude % scale;

    QString text = raw < 0 ? QStringLiteral("-") : QString();
    if (whole != 0 || fraction == 0)
        text += QString::number(whole);
    if (fraction != 0) {
        // Padding to four digits keeps leading zeros: 12.05 leaves a fraction of 500, which
        // becomes "0500" and then "05".
        QString digits = QString::number(fraction).rightJustified(4, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return text;
}

QString printNumberOnItsOwn(int value)
{
    // Widened before the sign is turned, because negating the lowest int would overflow.
    const QString digits = QString::number(value < 0 ? -static_cast<qint64>(value) : static_cast<qint64>(value));
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + u' ';
}

} // namespace tarvex
