#pragma once
// Numbers as the analysis views write them: the shortest decimal writing, "." as the point, no
// thousands separator, no trailing zeros, no zero before the point of a value between -1 and 1 (one half
// is ".5"), a minus sign for negatives. The short form carries one leading blank when the value is not
// negative; the trimmed short form is the same without it.
#include "platform/Currency.h"

#include <QString>
#include <cstdint>

namespace tarvex {

// A fixed-point value, up to its four decimals.
QString shortNumber(Currency value);
QString trimmedShortNumber(Currency value);
// A whole number.
QString trimmedShortNumber(std::int64_t value);
// A double, up to 15 significant digits.
QString trimmedShortNumber(double value);

} // namespace tarvex
