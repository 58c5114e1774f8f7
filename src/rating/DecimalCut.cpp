#include "rating/DecimalCut.h"

namespace tarvex {

Currency cutToDecimals(Currency value, int decimals)
{
    if (decimals >= 4)
        return value;
    std::int64_t step = 1;
    for (int i = decimals < 0 ? 0 : decimals; i < 4; ++i)
        step *= 10;
    // Integer division truncates toward zero, as cutting the decimal text does.
    return Currency::fromRaw(value.raw() / step * step);
}

} // namespace tarvex
