/*
 * Checks the conversions between numbers, dates and text and their stored forms, and the exchange
 * order of the sort, against fixed expected values. The tests share no state and can run in any
 * order. Most walk a table of cases and add the input to the failure text, so a failing row can be
 * found. The two Currency tests belong together: similar digits may give different results as a
 * computed double and as written text, and both results are intended.
 */
#include "platform/Cp1252.h"
#include "platform/Currency.h"
#include "platform/RaceDates.h"
#include "platform/RecordCodec.h"
#include "platform/ShellSort.h"
#include "platform/TextNumber.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tarvex;

// The raw value counts ten-thousandths, so 12.5 is 125000.
TEST(Currency, ADoubleRoundsByItsValue)
{
    // The product with 10,000 in double precision decides: an exact half goes to the even neighbour,
    // and a decimal that binary holds a hair off a half rounds the way the hair lies.
    struct Case { double in; std::int64_t raw; };
    // 33.00055 shows the hair: an exact 330005.5 would go to the even 330006, but the double
    // product lies just below the half and gives 330005. 1234567.0 / 3 gives a raw value too large
    // for a signed 32-bit integer.
    const Case cases[] = {{12.5, 125000}, {0.00005, 0}, {0.00025, 2}, {0.00015, 1}, {-0.00015, -1},
                          {2.00015, 20002}, {1.00005, 10001}, {33.00055, 330005}, {4567.00135, 45670013},
                          {12345.00015, 123450002}, {1234567.00005, 12345670000},
                          {17.02127659, 170213}, {3.14159, 31416}, {-2.5, -25000},
                          {1234567.0 / 3, 4115223333}, {123456.78909, 1234567891}, {60000.0001, 600000001},
                          {150000.0001, 1500000001}, {-150000.0001, -1500000001}};
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromDouble(c.in).raw(), c.raw) << c.in;

    // The distance factor (100 - 0.005 d) / 100 lands next to a half for every odd d.
    struct Factor { int d; std::int64_t raw; };
    // For d = 39 the factor is 0.99805, or 9980.5 ten-thousandths. A true tie would give the even
    // 9980; the computed value lies above it and gives 9981. Each odd d here ends on the odd
    // neighbour in this way, so rearranging the formula can change the results.
    const Factor factors[] = {{-81, 10041}, {-77, 10039}, {39, 9981},  {-39, 10019}, {-119, 10059},
                              {-321, 10161}, {200, 9900}, {-200, 10100}, {0, 10000}};
    for (const auto& f : factors)
        EXPECT_EQ(Currency::fromDouble((100 - 0.005 * f.d) / 100).raw(), f.raw) << f.d;

    EXPECT_EQ(roundHalfEven(2.5), 2.0);
    EXPECT_EQ(roundHalfEven(3.5), 4.0);
    // Negative and positive zero compare equal, so this does not check the sign.
    EXPECT_EQ(roundHalfEven(-0.5), -0.0);
    std::int16_t v = 0;
    EXPECT_TRUE(toInt16(32767.4, v));
    EXPECT_EQ(v, 32767);
    // The value is 32768.5, which rounds to 32768, one past the largest 16-bit value.
    EXPECT_FALSE(toInt16(32767.5 + 1, v));
    EXPECT_FALSE(toInt16(-40000, v));
}

TEST(Currency, ATextIsConvertedDigitByDigit)
{
    // The same digits as a computed double above, but written: the decimal itself decides.
    struct Case { const char* text; std::int64_t raw; };
    // Written ties go to the even neighbour: "0.00015" is 1.5 and gives 2, "1.00005" is 10000.5
    // and gives 10000, while one more digit in "1.000050001" passes the half and gives 10001.
    // Reading stops at the first character that cannot continue the number, text without a leading
    // number gives 0, and values beyond the 64-bit range stop at its ends.
    const Case cases[] = {{"0.00015", 2}, {"-0.00015", -2}, {"33.00055", 330006}, {"4567.00135", 45670014},
                          {"1.00005", 10000}, {"1.000050001", 10001}, {"1.00004999", 10000}, {"2.00016", 20002},
                          {"  +57.5kg", 575000}, {"1200m", 12000000}, {"7_S", 70000}, {".5", 5000},
                          {"", 0}, {"abc", 0}, {"-", 0}, {"1.2.3", 12000}, {"0.99995", 10000},
                          {"922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
                          {"-922337203685477.5808", std::numeric_limits<std::int64_t>::min()},
                          {"99999999999999999999", std::numeric_limits<std::int64_t>::max()},
                          {"-99999999999999999999.5", std::numeric_limits<std::int64_t>::min()}};
    for (const auto& c : cases)
        EXPECT_EQ(currencyOfText(QString::fromLatin1(c.text)).raw(), c.raw) << c.text;
}

// The fields fill the 24 bytes without gaps: 2, 4 and 8 bytes for the numbers, then texts of 6 and
// 4. Text too long for its field is cut, and shorter text is filled with blanks that stay when it
// is read back.
TEST(RecordCodec, LittleEndianFieldsAndPaddedText)
{
    RecordWriter w(24);
    w.int16(0, -2);
    w.int32(2, 0x01020304);
    w.currency(6, Currency::fromDouble(12.5));
    w.text(14, 6, QStringLiteral("ABCDEFGH"));
    w.text(20, 4, QStringLiteral("x"));
    const QByteArray b = w.bytes();
    ASSERT_EQ(b.size(), 24);
    EXPECT_EQ(QByteArray(b.constData(), 2), QByteArray("\xFE\xFF", 2));
    EXPECT_EQ(b.mid(2, 4), QByteArray("\x04\x03\x02\x01", 4));
    // 125000 is hexadecimal 1E848, stored lowest byte first. The explicit length keeps the zero
    // bytes, at which a plain literal would end.
    EXPECT_EQ(b.mid(6, 8), QByteArray("\x48\xE8\x01\x00\x00\x00\x00\x00", 8)); // 125000
    EXPECT_EQ(b.mid(14, 6), QByteArray("ABCDEF"));
    EXPECT_EQ(b.mid(20, 4), QByteArray("x   "));

    const RecordReader r(b, 24);
    EXPECT_EQ(r.int16(0), -2);
    EXPECT_EQ(r.int32(2), 0x01020304);
    EXPECT_EQ(r.currency(6), Currency::fromDouble(12.5));
    EXPECT_EQ(r.text(20, 4), QStringLiteral("x   "));
    // A short buffer reads as zero-filled.
    EXPECT_EQ(RecordReader(QByteArray("\x01", 1), 4).int16(0), 1);
    // Offset 2 lies beyond the single byte supplied but within the declared record length of 4.
    EXPECT_EQ(RecordReader(QByteArray("\x01", 1), 4).int16(2), 0);
}

TEST(Cp1252, RoundTripsTheCodePageAndMarksOthers)
{
    const QString text = QStringLiteral("Caf\u00e9 \u20ac5 \u2013 \u00a3");
    const QByteArray bytes = toCp1252(text);
    // The literal is split after \x80 because the following 5 would otherwise be read as part of
    // the hexadecimal escape.
    EXPECT_EQ(bytes, QByteArray("Caf\xE9 \x80" "5 \x96 \xA3"));
    EXPECT_EQ(fromCp1252(bytes), text);
    EXPECT_EQ(toCp1252(QStringLiteral("\u4e2d")), QByteArray("?"));
    // A character outside the 16-bit range is one character too: one "?", and a field holds as many.
    const QString horses = QString::fromUtf8("\xF0\x9F\x90\x8E\xF0\x9F\x90\x8E\xF0\x9F\x90\x8E"); // three U+1F40E
    EXPECT_EQ(toCp1252(horses), QByteArray("???"));
    RecordWriter w(2);
    w.text(0, 2, horses);
    // The field is cut by characters, not by UTF-16 units: two units would hold only one horse and
    // leave a single "?".
    EXPECT_EQ(w.bytes(), QByteArray("??"));
}

TEST(TextNumber, ReadsTheLeadingNumber)
{
    struct Case { const char* text; double value; };
    const Case cases[] = {{"1200m", 1200}, {"7_S", 7}, {"  -3.5x", -3.5}, {"", 0}, {"abc", 0},
                          {"1.2.3", 1.2}, {"+.25", 0.25}, {"  12 3", 12}, {"-", 0}, {".", 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(numberOfText(QString::fromLatin1(c.text)), c.value) << c.text;
    // Unlike numberOfText, this takes no sign, so "-30" has no leading digits and gives 0.
    EXPECT_EQ(leadingDigitsValue(QStringLiteral("7-30")), 7);
    EXPECT_EQ(leadingDigitsValue(QStringLiteral("-30")), 0);
}

TEST(TextNumber, WritesDecimalTextToFifteenSignificantDigits)
{
    struct Case { double value; const char* text; };
    // The text has no zero before the point and no exponent, and NaN, infinity and negative zero
    // all become "0". Rounding to 15 digits also hides binary residue, so 57 / 100 * 100 reads
    // "57". Zeros right after the point do not count as significant digits.
    const Case cases[] = {{0.5, ".5"}, {-0.5, "-.5"}, {1150, "1150"}, {16.96215, "16.96215"},
                          {57.0 / 100.0 * 100.0, "57"}, {2.0 / 3.0, ".666666666666667"},
                          {0.0123456789012345, ".0123456789012345"}, {1e-20, ".00000000000000000001"},
                          {1e20, "100000000000000000000"}, {-0.0, "0"},
                          {std::numeric_limits<double>::quiet_NaN(), "0"}, {std::numeric_limits<double>::infinity(), "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(decimalText(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(TextNumber, CutsAfterThePointAndPutsTheZeroBeforeIt)
{
    // Digits are dropped, not rounded, since rounding would give 2.37. Shorter fractions are not
    // padded.
    EXPECT_EQ(cutAfterPoint(QStringLiteral("2.36666"), 2), QStringLiteral("2.36"));
    EXPECT_EQ(cutAfterPoint(QStringLiteral("4.5"), 2), QStringLiteral("4.5"));
    EXPECT_EQ(cutAfterPoint(QStringLiteral("1200"), 2), QStringLiteral("1200"));
    EXPECT_EQ(cutAfterPoint(QStringLiteral(".75"), 1), QStringLiteral(".7"));
    EXPECT_EQ(withZeroBeforePoint(QStringLiteral(".5")), QStringLiteral("0.5"));
    EXPECT_EQ(withZeroBeforePoint(QStringLiteral("-.5")), QStringLiteral("-0.5"));
    EXPECT_EQ(withZeroBeforePoint(QStringLiteral("12.5")), QStringLiteral("12.5"));
}

// Years 0 to 90 fall in the 2000s and 91 to 99 in the 1900s. Dates are written month, day, year,
// each with two digits and joined by underscores; a date missing from the calendar, such as 30
// February, gives no result.
TEST(RaceDates, TwoDigitYearWindowAndRealDates)
{
    EXPECT_EQ(fullYear(0), 2000);
    EXPECT_EQ(fullYear(90), 2090);
    EXPECT_EQ(fullYear(91), 1991);
    EXPECT_EQ(fullYear(99), 1999);
    EXPECT_EQ(parseRaceDate(QStringLiteral("04_05_02")), QDate(2002, 4, 5));
    EXPECT_EQ(parseRaceDate(QStringLiteral("12_17_26")), QDate(2026, 12, 17));
    EXPECT_EQ(parseRaceDate(QStringLiteral("11_01_99")), QDate(1999, 11, 1));
    EXPECT_FALSE(parseRaceDate(QStringLiteral("02_30_02")));
    EXPECT_FALSE(parseRaceDate(QStringLiteral("13_01_02")));
    EXPECT_FALSE(parseRaceDate(QStringLiteral("4_5_02")));
    EXPECT_FALSE(parseRaceDate(QStringLiteral("04-05-02")));
    EXPECT_EQ(formatRaceDate(QDate(2002, 4, 5)), QStringLiteral("04_05_02"));
}

TEST(ShellSort, HighFirstKeepsTiesInExchangeOrder)
{
    // Records are (total, tag); sorted high first on total. Gap 2 moves B behind D, gap 1 brings A
    // ahead of B again, so the tie of A and B ends as A, B.
    std::vector<std::pair<int, char>> v = {{5, 'A'}, {5, 'B'}, {1, 'C'}, {9, 'D'}, {1, 'E'}};
    // The flag true asks for high first. The order goes ABCDE, ADCBE after gap 2, then DACBE and
    // DABCE in gap 1. C and E tie and are never exchanged.
    shellSortByKeys<std::pair<int, char>>(v, {{[](const auto& p) { return double(p.first); }, true}});
    std::string order;
    for (const auto& p : v)
        order += p.second;
    EXPECT_EQ(order, "DABCE");
}

TEST(ShellSort, PassLimitIsTheLastExchange)
{
    // Low first. With a gap base larger than the sort length, only the first elements are sorted.
    std::vector<int> v = {4, 3, 2, 1, 0, -1};
    int compares = 0;
    // The gap base is 6 and the sort length 3, so the last three elements stay untouched.
    // Positions passed to the callbacks start at 1, hence the subtraction.
    shellSort(6, 3,
              [&](int i, int j) { ++compares; return v[size_t(i - 1)] > v[size_t(j - 1)]; },
              [&](int i, int j) { std::swap(v[size_t(i - 1)], v[size_t(j - 1)]); });
    EXPECT_EQ(v, (std::vector<int>{2, 3, 4, 1, 0, -1}));
    // gap 3: limit 0, no pass; gap 1: limit 2 -> pass(2 compares, last exchange 2), limit 2 -> pass
    // (2 compares, last 1), limit 1 -> pass (1 compare, none).
    EXPECT_EQ(compares, 5);
}
