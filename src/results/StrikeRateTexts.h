#pragma once
// The texts of the strike-rate figures, the same on screen, on paper and in the search results file:
// counts as plain digits; a percentage as the whole part of the quotient written with at most 15
// significant digits, then "%" (a rate below 1 % reads "0%"); a dividend average as "$" and the
// quotient cut two places after its point (7 / 3 gives $2.33, 8 / 2 gives $4).
//
// The cells of a tally row follow one rule set: "-" for a count of 0, for a rate or average whose
// divisor or dividend is not above 0, and "$1.1" for an average place dividend below 1.
#include "platform/Currency.h"
#include "results/TallyRow.h"

#include <QString>
#include <array>

namespace tarvex {

// A whole count: its digits ("12").
QString countText(Currency count);
// The whole part of a percentage, then "%": "0%" below 1.
QString percentText(double percentage);
// "$" and the value cut two places after the point.
QString amountText(double value);
// An average place dividend: "$1.1" below 1, otherwise amountText.
QString placeAmountText(double value);

// The nine cells of a tally row, in the order 1st, 2nd, 3rd, Other, Total, Win%, Place%, AveWin $,
// AvePlace $.
using TallyCells = std::array<QString, 9>;
TallyCells tallyCells(const TallyRow& row, const QString& dash = QStringLiteral("-"));

// The criteria in the order their labels are written: 1, 2, 4, 3, then 5 to 20.
constexpr std::array<int, Criterion::Count> kCriteriaWritingOrder{1, 2, 4, 3, 5, 6, 7, 8, 9, 10,
                                                                  11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
// "Search results for: " and the trimmed label of every chosen criterion in writing order, each but
// the # number's preceded by "_".
QString searchCriteriaLine(const TallyRow& row, const CriteriaFlags& chosen);

} // namespace tarvex
