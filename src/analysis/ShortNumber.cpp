/*
 * Turns fixed-point, whole and double values into text for the analysis views, each through its
 * own converter.
 */
#include "analysis/ShortNumber.h"

#include "platform/TextNumber.h"
#include "rating/PrintNumber.h"

namespace tarvex {

QString trimmedShortNumber(Currency value)
{
    // The same writing as the printed reports use.
    return printNumber(value);
}

QString shortNumber(Currency value)
{
    const QString text = trimmedShortNumber(value);
    // The blank stands where a minus sign would: 2.5 gives " 2.5", -2.5 gives "-2.5", and zero
    // gets the blank too.
    return value.raw() < 0 ? text : u' ' + text;
}

QString trimmedShortNumber(std::int64_t value)
{
    return QString::number(value);
}

QString trimmedShortNumber(double value)
{
    return decimalText(value);
}

} // namespace tarvex
