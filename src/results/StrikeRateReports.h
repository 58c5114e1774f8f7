#pragma once
// The eight fixed strike-rate reports of the analysis screen's report buttons: what each groups a
// track's stored results by (its key), its rows and their labels, its wording on the report view and on
// paper, and the counting of the results file into its rows. Report n is button n - 1 and report kind n.
//
// The keys: report 1 the notation group and the # number (24 rows), 2 the # number, 3 the time-graph
// position, 4 the rating, 5 the seed, 6 the last-two-finishes points in bands, 7 the finish calculation
// in bands, 8 the TAB number (10 and above together). Only results of races with 7 or more starters
// count; a result whose key has no row is counted nowhere, not even as Other.
#include "platform/Currency.h"
#include "results/ResultRecord.h"
#include "results/ResultsFile.h"
#include "results/TallyRow.h"

#include <QString>

namespace tarvex {

constexpr int kStrikeRateReportCount = 8;

struct StrikeRateReport {
    int number = 0; // 1 to 8: the report kind
    int rows = 0;
    // The criterion whose label field of a tally row holds the row's label (report 1 keeps its notation
    // there and its # label in the # number's field).
    int labelCriterion = Criterion::Hash;
    // On the report view: the title line, the heading of the label column (column 1) and, for report
    // 1, a second heading at column 10.
    QString screenTitle;
    QString screenHeading;
    QString screenSecondHeading;
    // On paper: the title line, the heading of the label column and, for reports 1 and 2, a second
    // heading at column 10.
    QString printTitle;
    QString printHeading;
    QString printSecondHeading;
};

// Report `number`, 1 to 8.
const StrikeRateReport& strikeRateReport(int number);

// The label of row `row` (from 1) of a report: " W/P", "  F", "W/P+F" or " None" for report 1 (its #
// label is report1HashLabel), "#1", "T1", "R10", "S1", "1-3", "0-1", "1" and ">10" for the others.
QString strikeRateRowLabel(int report, int row);
QString report1HashLabel(int row);

// The row (from 1) that a key value belongs to, or 0 for none.
// A whole-number key of reports 2 to 5: 1 to `rows` is its own row.
int wholeKeyRow(int value, int rows);
// Report 8: TAB numbers 1 to 9 their own row, 10 and above row 10.
int tabNumberRow(int value);
// Report 1: the notation group (1 "W/P", 2 "F", 3 "W/P+F", 4 any other code) and # number 1 to 6.
int notationHashRow(int notation, int hashNumber);
// Reports 6 and 7: the band that holds a fixed-point value. The bands are contiguous: row k takes the
// values above row k - 1's upper bound up to its own (3, 6, 9, 12, 15 for report 6; 1 to 5 for
// report 7), row 6 every value above 15 or 5; row 1 starts at 1 (report 6) and at 0.001 (report 7).
int bandRow(int report, Currency value);
// The row of a stored result in a report by its key field alone, or 0 when the key has no row.
int strikeRateRow(int report, const ResultFields& result);

// The report's rows, labelled, with nothing counted.
Tally emptyStrikeRateTally(int report);
// The report's rows with the results file counted into them (a file that is not open counts nothing).
Tally strikeRateTally(int report, const ResultsFile& file);

// A row's win fraction, firsts / total, rounded to the nearest ten-thousandth (an exact half to the
// even digit); 0 when the row has no total or no winner.
Currency roundedWinFraction(Currency firsts, Currency total);
// The strike rate for the winner being in the top 6: the sum of the rows' rounded win fractions.
Currency top6StrikeRate(const Tally& tally);
// The line that closes the seed report: " The strike rate for the winner being in the top 6 is ", the
// whole part of 100 times the sum (0 below one), and " %.".
QString top6StrikeRateLine(Currency top6strikerate);

} // namespace tarvex
