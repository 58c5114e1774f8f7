#include "platform/Currency.h"

#include <limits>

namespace tarvex {

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    return std::nearbyint(value); // the default rounding mode is to nearest, ties to even
}

Currency Currency::fromDouble(double value)
{
    // The value decides: it is scaled in double precision and the product rounded to the nearest whole
    // number, an exact half to the even neighbour. A decimal written as text goes through
    // currencyOfText instead, digit by digit.
    const double scaled = roundHalfEven(value * static_cast<double>(Scale));
    constexpr double limit = 9.2e18;
    if (!std::isfinite(scaled))
        return fromRaw(0);
    if (scaled >= limit)
        return fromRaw(std::numeric_limits<std::int64_t>::max());
    if (scaled <= -limit)
        return fromRaw(std::numeric_limits<std::int64_t>::min());
    return fromRaw(static_cast<std::int64_t>(scaled));
}

bool toInt16(double value, std::int16_t& out)
{
    const double r = roundHalfEven(value);
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0)
        return false;
    out = static_cast<std::int16_t>(r);
    return true;
}

} // namespace tarvex
