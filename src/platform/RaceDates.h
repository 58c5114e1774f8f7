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

// A date from the texts of its month, day and two-digit year as typed: each part counts when it holds a
// digit and its number (numberOfText) is whole and within 1 to 12, 1 to 31 and 0 to 99 in turn.
// Nothing when a part does not count or the parts make no calendar day.
std::optional<QDate> dateOfParts(const QString& month, const QString& day, const QString& year);

// "MM_DD_YY" for a date.
QString formatRaceDate(const QDate& date);

// The date printed on reports: two-digit day, the month's full English name, four-digit year
// ("05-April-2002").
QString printedDate(const QDate& date);

} // namespace tarvex
