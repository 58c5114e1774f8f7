#pragma once
// The shorthands the horse form accepts and the number texts it shows: stone-pounds weights
// ("9-4" = 130 lb), furlongs-yards lengths ("5-10" = 1110 y), winners' times ("1-10.25"), and numbers
// written as plain decimal text without trailing zeros.
#include "platform/Currency.h"

#include <QDate>
#include <QString>
#include <optional>

namespace tarvex {

// The value of a box: the number at the start of its trimmed text, 0 when there is none.
double boxValue(const QString& text);
// The same number as a Currency, read digit by digit as typed.
Currency boxCurrency(const QString& text);
bool boxEmpty(const QString& text);

// Plain decimal text: no leading blank, no thousands separator, no trailing zeros (57.5, 1200, 0); unlike
// printed numbers, the zero before the point is shown (0.5).
QString numberText(Currency value);
QString numberText(double value);

// The stone-pounds form of a weight box whose trimmed text holds "-": 14 x stone + pounds, the
// pounds read from at most two characters after the "-". With capPounds (the weights of past starts)
// pounds above 14 count as 13. Nothing when the text holds no "-".
std::optional<QString> stonePoundsForm(const QString& text, bool capPounds);

// The furlongs-yards form of a length box whose trimmed text holds "-": 220 x furlongs + yards, a
// furlong figure below 3.75 counting as 4, the yards read from at most two characters after the "-".
std::optional<QString> furlongsYardsForm(const QString& text);

// The date of a date box whose trimmed text has "_" as its third and sixth characters: the month is the
// number before the first "_", the day the number of the two characters after it and the year that of
// the two characters after the second "_" (00 to 90 are 2000 to 2090, 91 to 99 are 1991 to 1999), so
// 04_05_2 is the 5th of April 2002. Nothing when a part holds no digit or the parts make no calendar day.
std::optional<QDate> formDate(const QString& text);

// A winner's time in time form holds both "-" and "." (minutes, "-", seconds with their fraction).
bool isTimeForm(const QString& text);
// Its length in seconds: 60 x minutes + the value of at most four characters after the "-".
Currency timeSeconds(const QString& text);
// "NTT" (no time taken) in any letter case.
bool isNoTimeTaken(const QString& text);

} // namespace tarvex
