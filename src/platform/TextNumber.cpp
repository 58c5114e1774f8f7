#include "platform/TextNumber.h"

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
    if (!point)
        return sign * value;
    // Re-read the digits as one decimal text so that 3.14 is the nearest double, not a sum of tenths.
    qsizetype start = 0;
    while (start < n && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    const QString lit = text.mid(start, i - start);
    bool ok = false;
    const double exact = lit.toDouble(&ok);
    return ok ? exact : sign * value;
}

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

} // namespace tarvex
