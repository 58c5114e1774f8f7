// The fixed strike-rate reports' keys, rows and labels.
#include "results/StrikeRateReports.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tarvex;

TEST(StrikeRateReports, KeysFindTheirRows)
{
    // Report 1: notation group then # number; # numbers 0 and 7 are nowhere, notations 0 and 4 "None".
    const struct {
        int notation, hash, row;
    } report1[] = {{1, 1, 1}, {1, 6, 6}, {2, 1, 7}, {3, 6, 18}, {0, 1, 19}, {4, 6, 24}, {-1, 3, 21}, {1, 0, 0}, {2, 7, 0}};
    for (const auto& c : report1)
        EXPECT_EQ(notationHashRow(c.notation, c.hash), c.row) << c.notation << " " << c.hash;

    // Reports 2 to 5: 1 to n; seeds 0, -1 and 7 are nowhere; rating 10 is the last row.
    const struct {
        int value, rows, row;
    } whole[] = {{1, 6, 1}, {6, 6, 6}, {7, 6, 0}, {0, 6, 0}, {-1, 6, 0}, {10, 10, 10}, {11, 10, 0}};
    for (const auto& c : whole)
        EXPECT_EQ(wholeKeyRow(c.value, c.rows), c.row) << c.value;

    // Report 8: 10, 11 and 24 go to ">10"; 0 and below nowhere.
    const struct {
        int tab, row;
    } tabs[] = {{1, 1}, {9, 9}, {10, 10}, {11, 10}, {24, 10}, {0, 0}, {-3, 0}};
    for (const auto& c : tabs)
        EXPECT_EQ(tabNumberRow(c.tab), c.row) << c.tab;
}

TEST(StrikeRateReports, BandsAreContiguous)
{
    const struct {
        int report;
        std::int64_t raw; // ten-thousandths
        int row;
    } bands[] = {
        {6, 9999, 0},   {6, 0, 0},       {6, -10000, 0},  {6, 10000, 1},  {6, 30000, 1},  {6, 30001, 2},
        {6, 30010, 2},  {6, 60000, 2},   {6, 60005, 3},   {6, 150000, 5}, {6, 150001, 6}, {6, 150011, 6},
        {6, 900000, 6}, {7, 0, 0},       {7, -5, 0},      {7, 9, 0},      {7, 10, 1},     {7, 10000, 1},
        {7, 10001, 2},  {7, 10010, 2},   {7, 50000, 5},   {7, 50001, 6},  {7, 50011, 6},  {7, 400000, 6},
    };
    for (const auto& c : bands)
        EXPECT_EQ(bandRow(c.report, Currency::fromRaw(c.raw)), c.row) << c.report << " " << c.raw;
}

TEST(StrikeRateReports, RowLabels)
{
    const auto labels = [](int report) {
        QStringList list;
        for (int row = 1; row <= strikeRateReport(report).rows; ++row)
            list << strikeRateRowLabel(report, row);
        return list.join(u'|');
    };
    EXPECT_EQ(labels(2), QStringLiteral("#1|#2|#3|#4|#5|#6"));
    EXPECT_EQ(labels(3), QStringLiteral("T1|T2|T3|T4|T5|T6"));
    EXPECT_EQ(labels(4), QStringLiteral("R1|R2|R3|R4|R5|R6|R7|R8|R9|R10"));
    EXPECT_EQ(labels(5), QStringLiteral("S1|S2|S3|S4|S5|S6"));
    EXPECT_EQ(labels(6), QStringLiteral("1-3|3-6|6-9|9-12|12-15|>15"));
    EXPECT_EQ(labels(7), QStringLiteral("0-1|1-2|2-3|3-4|4-5|>5"));
    EXPECT_EQ(labels(8), QStringLiteral("1|2|3|4|5|6|7|8|9|>10"));
    EXPECT_EQ(strikeRateReport(1).rows, 24);
    EXPECT_EQ(strikeRateRowLabel(1, 1), QStringLiteral(" W/P"));
    EXPECT_EQ(strikeRateRowLabel(1, 12), QStringLiteral("  F"));
    EXPECT_EQ(strikeRateRowLabel(1, 13), QStringLiteral("W/P+F"));
    EXPECT_EQ(strikeRateRowLabel(1, 24), QStringLiteral(" None"));
    EXPECT_EQ(report1HashLabel(24), QStringLiteral("#6"));
    EXPECT_EQ(report1HashLabel(7), QStringLiteral("#1"));
}
