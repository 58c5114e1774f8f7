#pragma once
// Dates as the race files write them: "MM_DD_YY" with a two-digit year, where 00 to 90 are 2000 to
// 2090 and 91 to 99 are 1991 to 1999.
#include <QDate>
#include <QString>
#include <optional>

namespace tarvex {

int fullYear(int twoDigitYear);

// Month, day and two-digit year from "MM_DD_YY" (exactly 8 characters, "_" at 3 and 6, digits
// elsewhere), checked as a real calendar date.
std::optional<QDate> parseRaceDate(const QString& text);

// "MM_DD_YY" for a date.
QString formatRaceDate(const QDate& date);

} // namespace tarvex
