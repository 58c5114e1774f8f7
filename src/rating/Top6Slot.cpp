/*
 * Makes the text and whole-number forms that a top-six slot holds, and marks a slot without a
 * runner by a fixed name that the check for empty slots looks for.
 */
#include "rating/Top6Slot.h"

#include <limits>

namespace tarvex {

QString Top6Slot::tabText(int tabNumber)
{
    return fitText(QString::number(tabNumber), TabWidth);
}

std::int16_t Top6Slot::wholeRating(Currency total)
{
    // Integer division drops the fraction toward zero, so the rest decides on a step away from
    // zero. For -13.5 the whole part is -13, which is odd, and the half moves it to -14; -12.5
    // stays at -12.
    const std::int64_t raw = total.raw();
    std::int64_t whole = raw / Currency::Scale;
    const std::int64_t rest = raw % Currency::Scale; // same sign as raw
    const std::int64_t half = Currency::Scale / 2;
    if (rest > half || (rest == half && whole % 2 != 0))
        ++whole;
    else if (rest < -half || (rest == -half && whole % 2 != 0))
        --whole;
    // Totals beyond 16 bits stop at the nearest limit, because the cast below would change their
    // value.
    if (whole > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (whole < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(whole);
}

void Top6Slot::makeEmpty()
{
    Tab = fitText(QString(), TabWidth);
    Name = fitText(QStringLiteral("Not Given"), NameWidth);
    Speed = Currency();
}

bool Top6Slot::namesNoRunner() const
{
    return Name.contains(QStringLiteral("Not Given"), Qt::CaseInsensitive);
}

} // namespace tarvex
