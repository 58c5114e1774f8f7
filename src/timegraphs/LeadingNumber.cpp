/*
 * Reads numbers out of table cells and typed text, and formats values back to text. Both readers
 * first drop the ignored characters. leadingNumber then branches on an "&" prefix or scans for the
 * longest decimal beginning, which it hands to Qt for conversion. leadingCurrency runs
 * leadingNumber as a check before it decides between converting the value and converting the
 * written digits.
 */
#include "timegraphs/LeadingNumber.h"

#include "platform/TextNumber.h"

#include <cmath>

namespace tarvex {
namespace {

bool isIgnored(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// Ignored characters go from inside the text too, so "1 6.5" reads as 16.5.
QString withoutIgnored(const QString& text)
{
    QString t;
    t.reserve(text.size());
    for (const QChar c : text)
        if (!isIgnored(c))
            t += c;
    return t;
}

// Reads until the first character that is no digit of the radix: "1FG" in radix 16 gives 1 * 16 +
// 15 = 31. No digits at all gives 0. The sum is kept in a double, so a long text cannot overflow
// an integer.
double radixNumber(const QString& digits, int radix)
{
    double value = 0;
    for (const QChar c : digits) {
        const int d = c.isDigit() ? c.unicode() - u'0'
                                  : (radix == 16 && c.toUpper() >= u'A' && c.toUpper() <= u'F' ? c.toUpper().unicode() - u'A' + 10 : -1);
        if (d < 0 || d >= radix)
            break;
        value = value * radix + d;
    }
    return value;
}

} // namespace

double leadingNumber(const QString& text)
{
    const QString t = withoutIgnored(text);
    if (t.size() >= 2 && t[0] == u'&') {
        const QChar kind = t[1].toUpper();
        if (kind == u'H')
            return radixNumber(t.mid(2), 16);
        if (kind == u'O')
            return radixNumber(t.mid(2), 8);
        return 0;
    }
    // The longest beginning that is a decimal number: sign, digits, one point, an exponent with digits.
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    // Counts digits on both sides of the point, so ".5" and "5." are numbers while a lone sign or
    // point gives 0.
    qsizetype digits = 0;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) { ++i; ++digits; }
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) { ++i; ++digits; }
    }
    if (digits == 0)
        return 0;
    // The end moves past the exponent letter only when digits follow it: "12E" gives 12, "1.5D2"
    // gives 150.
    qsizetype end = i;
    if (i < n && (t[i].toUpper() == u'E' || t[i].toUpper() == u'D')) {
        qsizetype j = i + 1;
        if (j < n && (t[j] == u'+' || t[j] == u'-'))
            ++j;
        const qsizetype expStart = j;
        while (j < n && t[j].isDigit() && t[j].unicode() < 128)
            ++j;
        if (j > expStart)
            end = j;
    }
    QString number = t.left(end);
    for (QChar& c : number)
        if (c.toUpper() == u'D')
            c = u'E';
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

Currency leadingCurrency(const QString& text)
{
    const QString t = withoutIgnored(text);
    const double value = leadingNumber(t);
    // A hexadecimal, octal or exponent form has no decimal digits to convert: it goes by its value.
    if (t.startsWith(u'&') || value != numberOfText(t))
        return Currency::fromDouble(value);
    return currencyOfText(t);
}

QString numberTextOf(double value)
{
    const QString text = decimalText(value);
    return text.startsWith(u'-') ? text : u' ' + text;
}

} // namespace tarvex
