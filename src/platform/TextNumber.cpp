/*
 * Converts between text and numbers without failing: reading stops at the first character that
 * does not fit, and a text with no leading number gives 0. Currency is built in integer
 * arithmetic, so its decimals never pass through a double. The remaining functions write a double
 * as plain decimal text and adjust the part around its point.
 */
#include "platform/TextNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvex {

double numberOfText(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    double sign = 1.0;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            sign = -1.0;
        ++i;
    }
    double value = 0.0;
    bool point = false;
    double scale = 0.1;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            const double d = c.unicode() - u'0';
            if (point) {
                value += d * scale;
                scale /= 10.0;
            } else {
                value = value * 10.0 + d;
            }
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // Without a point the digits were gathered by whole-number steps, which are exact up to 2^53,
    // so no second reading is needed.
    if (!point)
        return sign * value;
    // Re-read the digits as one decimal text so that 3.14 is the nearest double, not a sum of tenths.
    qsizetype start = 0;
    while (start < n && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    const QString lit = text.mid(start, i - start);
    bool ok = false;
    const double exact = lit.toDouble(&ok);
    // A lone point has no digits to convert, so the gathered value of 0 is used instead.
    return ok ? exact : sign * value;
}

Currency currencyOfText(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // The magnitude in ten-thousandths, as unsigned so that the smallest Currency fits too.
    constexpr std::uint64_t cap = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1u;
    std::uint64_t mag = 0;
    bool over = false;
    auto addDigit = [&](unsigned d) {
        // The test comes before the multiplication, because an unsigned overflow would wrap
        // unnoticed. Once over is set it stays set, whatever digits follow.
        if (mag > (cap - d) / 10u)
            over = true;
        else
            mag = mag * 10u + d;
    };
    bool point = false;
    int decimals = 0;
    int firstDropped = -1; // the first digit beyond the fourth decimal
    bool restNonZero = false; // any non-zero digit after that one
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            const unsigned d = static_cast<unsigned>(c - u'0');
            if (!point || decimals < 4) {
                addDigit(d);
                decimals += point ? 1 : 0;
            } else if (firstDropped < 0) {
                firstDropped = static_cast<int>(d);
            } else if (d != 0) {
                restNonZero = true;
            }
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // Missing decimals are filled with zeros to reach ten-thousandths: 1.5 arrives as 15 with one
    // decimal and becomes 15000.
    for (; decimals < 4; ++decimals)
        addDigit(0);
    // Rounds to the nearest ten-thousandth, with exact halves going to the even one. 0.00005 gives
    // 0 and 0.00015 gives 2, but 0.000051 gives 1 because a non-zero digit follows the 5.
    if (firstDropped > 5 || (firstDropped == 5 && (restNonZero || mag % 2u == 1u))) {
        if (mag >= cap)
            over = true;
        else
            ++mag;
    }
    // The negative range reaches one further than the positive, so the limit is 2^63 with a minus
    // sign and 2^63 - 1 without. Anything beyond is held at the nearest end.
    if (over || mag > cap - (negative ? 0u : 1u))
        return Currency::fromRaw(negative ? std::numeric_limits<std::int64_t>::min()
                                          : std::numeric_limits<std::int64_t>::max());
    // Negating while still unsigned lets a magnitude of 2^63 become the smallest int64, which
    // negating a signed value could not do.
    if (negative)
        return Currency::fromRaw(static_cast<std::int64_t>(~mag + 1u));
    return Currency::fromRaw(static_cast<std::int64_t>(mag));
}

// Neither blanks nor a sign are skipped, so 12ab gives 12 but a text starting with a blank gives
// 0.
double leadingDigitsValue(const QString& text)
{
    double value = 0.0;
    for (const QChar c : text) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            break;
        value = value * 10.0 + (c.unicode() - u'0');
    }
    return value;
}

QString decimalText(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("0");
    // Fifteen significant digits, written out in full.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // For 123.45 the magnitude is 2, which leaves 12 decimals; for 0.05 it is -2, which leaves 16.
    // From 1e15 up there are no decimals and the whole part is written in full.
    const int decimals = std::clamp(14 - magnitude, 0, 340);
    QString text = QString::number(value, 'f', decimals);
    // Zeros are trimmed only behind a point, since those of a whole number such as 1e15 are part
    // of its value.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // The zero before the point is dropped, so 0.5 becomes .5 and -0.5 becomes -.5;
    // withZeroBeforePoint() puts it back.
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("-0.")))
        text.remove(1, 1);
    return text;
}

QString cutAfterPoint(const QString& text, int digits)
{
    const qsizetype point = text.indexOf(u'.');
    // Digits are cut, not rounded: 2.789 with 2 digits gives 2.78, and with 0 digits the point
    // itself stays.
    return point < 0 ? text : text.left(point + 1 + digits);
}

QString withZeroBeforePoint(QString text)
{
    if (text.startsWith(u'.'))
        text.prepend(u'0');
    else if (text.startsWith(QStringLiteral("-.")))
        text.insert(1, u'0');
    return text;
}

} // namespace tarvex
