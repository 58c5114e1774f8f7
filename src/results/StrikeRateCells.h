#pragma once
// The cells of a strike-rate table row: 1st, 2nd, 3rd, Other, Total, Win%, Place%, AveWin $ and
// AvePlace $, as the fixed strike-rate reports show and print them (and the printed search results
// print them). A rate or an average is worked out in double precision, written as decimal text of at
// most 15 significant digits, and then cut on that text, never rounded: two winners in three results
// read 66%, 7.10 over three winners reads $2.36, 57 in 100 reads 57%.
#include "platform/Currency.h"

#include <QString>
#include <array>

namespace tarvex {

// A double as decimal text of at most 15 significant digits: "." as the point, no exponent, no
// trailing zeros, no zero before the point of a value between -1 and 1 (0.75 is ".75").
QString decimalText15(double value);
// A percentage: the whole-number part of the value's 15-digit text and "%" ("0%" below one).
QString percentText(double value);
// An amount: "$" and the value's 15-digit text cut two characters after the point ($4.56, $4.5, $7).
QString amountText(double value);

// The mark of a cell with nothing to show.
inline const QString kNoFigure = QStringLiteral("-");

using StrikeRateCells = std::array<QString, 9>;

// The nine cells of a row from its counts and dividend sums.
StrikeRateCells strikeRateCells(Currency firsts, Currency seconds, Currency thirds, Currency others,
                                Currency winDividends, Currency placeDividends);

// A row's win fraction, firsts / total, rounded to the nearest ten-thousandth (an exact half to the
// even digit); 0 when the row has no total or no winner. The strike rate for the winner being in the
// top 6 is the sum of these over the seed rows.
Currency roundedWinFraction(Currency firsts, Currency total);
// The line that closes the seed report: " The strike rate for the winner being in the top 6 is ", the
// whole part of 100 times the sum (0 below one), and " %.".
QString top6StrikeRateLine(Currency top6strikerate);

} // namespace tarvex
