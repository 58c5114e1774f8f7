#pragma once
// Cutting a value to fewer decimals the way the views do before they show or print it: the value's
// decimal text is cut short and read back, so digits are dropped toward zero, never rounded.
#include "platform/Currency.h"

namespace tarvex {

// The value with every decimal after the first `decimals` (0 to 4) dropped: 12.9999 cut to 0 decimals
// is 12, -2.519 cut to 2 decimals is -2.51. A value without such decimals is unchanged.
Currency cutToDecimals(Currency value, int decimals);

} // namespace tarvex
