#pragma once
// "The number of a text": the decimal number written at the start of a text. Leading blanks are
// skipped; an optional sign, digits and at most one point are read up to the first other character;
// a text without such a number gives 0 ("1200m" gives 1200, "7_S" gives 7).
#include <QString>

namespace tarvex {

double numberOfText(const QString& text);

// The value of a text's leading digits only (no sign, no point), 0 when there are none.
double leadingDigitsValue(const QString& text);

} // namespace tarvex
