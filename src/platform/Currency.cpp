#include "platform/Currency.h"

#include <algorithm>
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
    // Scale first, then round a half to the even neighbour. A value that is a half only in its decimal
    // form (0.00015 is 1.4999999999999998 ten-thousandths in binary) counts as the half it was written as.
    // The allowance is a few units of the last place of the scaled value: enough for the binary error of
    // a decimal value, and never so wide that a large amount with a whole last ten-thousandth counts as
    // a half.
    double scaled = value * static_cast<double>(Scale);
    const double floor = std::floor(scaled);
    const double allowance = 8.0 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(scaled));
    if (std::fabs(scaled - floor - 0.5) < allowance)
        scaled = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    else
        scaled = roundHalfEven(scaled);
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
