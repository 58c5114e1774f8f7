#pragma once
// The program's number-to-text conversion for printed reports: a point as the decimal separator, no
// thousands separators, no trailing zeros, a minus sign for negative values and no digit before the
// point for values between -1 and 1 (0.25 is written ".25", -0.5 "-.5", 0 "0").
#include "platform/Currency.h"

#include <QString>

namespace tarvex {

QString printNumber(Currency value);

// A whole number printed on its own, as the printer writes a number between other items: the sign
// position (a blank, or "-"), the digits and a blank after them (7 is " 7 ").
QString printNumberOnItsOwn(int value);

} // namespace tarvex
