#pragma once
// The leading number of a text, as the time-graph tables, the times typed on the horse form and the
// data view read their cells: blanks, tabs and line feeds anywhere in the text are ignored, and the
// number at its start (a sign, digits, one decimal point, an exponent "E" or "D"; or a hexadecimal or
// octal number after "&H" or "&O") is read as far as it goes. A text that does not begin with a number
// gives 0, and so does a number too large to hold.
#include "platform/Currency.h"
#include "platform/TextNumber.h"

#include <QString>

namespace tarvex {

double leadingNumber(const QString& text);
// The same taken to four decimal places (rounded, a half to even); a plain decimal is converted digit
// by digit as written, never through a double.
Currency leadingCurrency(const QString& text);

// The number text of a value: its decimalText (platform/TextNumber.h) with one leading blank when it
// is not negative (16.8303 gives " 16.8303", 0.5 gives " .5"). The trimmed form is decimalText itself.
QString numberTextOf(double value);

} // namespace tarvex
