#pragma once
// "The number of a text": the decimal number written at the start of a text. Leading blanks are
// skipped; an optional sign, digits and at most one point are read up to the first other character;
// a text without such a number gives 0 ("1200m" gives 1200, "7_S" gives 7).
#include "platform/Currency.h"

#include <QString>

namespace tarvex {

double numberOfText(const QString& text);

// The number of a text as a Currency, converted digit by digit as written (never through a double):
// digits beyond the fourth decimal round to the nearest ten-thousandth, an exact half to the even
// neighbour. An amount beyond what a Currency holds stops at its largest or smallest value.
Currency currencyOfText(const QString& text);

// The value of a text's leading digits only (no sign, no point), 0 when there are none.
double leadingDigitsValue(const QString& text);

// A double as decimal text: plain notation (no exponent), at most 15 significant digits, no trailing
// zeros, no zero before the point of a value between -1 and 1 (0.5 gives ".5", -0.5 "-.5"); "0" for
// zero and for a value that is not finite.
QString decimalText(double value);

// A number text cut `digits` characters after its point, never rounded ("2.3666" cut after 2 is "2.36");
// a text without a point stays whole.
QString cutAfterPoint(const QString& text, int digits);

// A number text with the zero before the point that decimalText and the printed numbers leave out
// (".5" gives "0.5", "-.5" "-0.5").
QString withZeroBeforePoint(QString text);

} // namespace tarvex
