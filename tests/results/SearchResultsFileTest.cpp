// The search results file and the figure texts it shares with the listing and the printout: a block
// byte for byte, blocks appended without touching earlier bytes, Clear in place, and the number texts.
#include "fixtures/QStringPrinting.h"
#include "fixtures/RaceFixture.h"
#include "fixtures/TempHome.h"
#include "platform/Messages.h"
#include "platform/TextNumber.h"
#include "results/SearchResultsFile.h"
#include "results/StrikeRateTexts.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

const QDateTime kSaved(QDate(2002, 4, 5), QTime(14, 7));

TallyRow searchRow(CriteriaFlags& chosen)
{
    TallyRow row;
    row.setLabel(Criterion::Hash, QStringLiteral("#2"));
    row.setLabel(Criterion::Seed, QStringLiteral("S1-S3"));
    row.setLabel(Criterion::TimeGraph, QStringLiteral("T1-T4"));
    chosen[Criterion::Hash - 1] = chosen[Criterion::Seed - 1] = chosen[Criterion::TimeGraph - 1] = true;
    row.countResult(1, Currency::fromDouble(4.5));
    row.countResult(2, Currency::fromDouble(2.4));
    row.countResult(5, Currency::fromDouble(12));
    return row;
}

TEST(StrikeRateTexts, NumbersAreCutNotRounded)
{
    struct Case {
        double value;
        const char* percent;
        const char* amount;
    };
    const Case cases[] = {
        {1.0 / 3 * 100, "33%", "$33.33"}, {2.0 / 3 * 100, "66%", "$66.66"}, {29.0 / 100 * 100, "29%", "$29"},
        {100, "100%", "$100"},            {0.8, "0%", "$.8"},              {1.0 / 150 * 100, "0%", "$.66"},
        {7.0 / 3, "2%", "$2.33"},         {4.5678, "4%", "$4.56"},          {1e-7, "0%", "$.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(percentText(c.value), QString::fromLatin1(c.percent)) << c.value;
        EXPECT_EQ(amountText(c.value), QString::fromLatin1(c.amount)) << c.value;
    }
    EXPECT_EQ(placeAmountText(0.9), QStringLiteral("$1.1"));
    EXPECT_EQ(placeAmountText(1.25), QStringLiteral("$1.25"));
    EXPECT_EQ(placeAmountText(1.0), QStringLiteral("$1"));
    EXPECT_EQ(decimalText(0.5), QStringLiteral(".5"));
}

TEST(StrikeRateTexts, CriteriaLineWritesTheTimeGraphBeforeTheSeed)
{
    CriteriaFlags chosen{};
    const TallyRow row = searchRow(chosen);
    EXPECT_EQ(searchCriteriaLine(row, chosen), QStringLiteral("Search results for: #2_T1-T4_S1-S3"));
    chosen[Criterion::Hash - 1] = false;
    EXPECT_EQ(searchCriteriaLine(row, chosen), QStringLiteral("Search results for: _T1-T4_S1-S3"));
    EXPECT_EQ(searchCriteriaLine(TallyRow(), CriteriaFlags{}), QStringLiteral("Search results for: "));
}

// A search's state holding `row` as tally row 1 with the criteria `chosen`.
ResultsState searchState(const TallyRow& row, const CriteriaFlags& chosen = {})
{
    ResultsState results;
    results.tally.assign(6, TallyRow());
    results.row(1) = row;
    results.critchosen = chosen;
    return results;
}

TEST(SearchResultsFile, ABlockIsWrittenByteForByte)
{
    CriteriaFlags chosen{};
    const TallyRow row = searchRow(chosen);
    const QByteArray expected = "\r\n"
                                "Report for: BELMONT, created  05-April-2002 14:07\r\n"
                                "\r\n"
                                "Search results for: #2_T1-T4_S1-S3\r\n"
                                "1st 2nd  3rd  Other  Total   Win%    Place%   AveWin $  AvePlace $   \r\n"
                                "\r\n"
                                "1   1    -    1      3       33%       66%       $4.5      $1.4      \r\n";
    EXPECT_EQ(searchResultsBlock(QStringLiteral("BELMONT"), kSaved, searchState(row, chosen)), expected);

    // No winners: "-" under 1st, Win% and AveWin $; a place average below 1 reads $1.1 and ends the line.
    TallyRow places;
    places.Seconds = Currency::fromInt(2);
    places.Thirds = Currency::fromInt(1);
    places.PlaceDividends = Currency::fromDouble(2);
    const QByteArray block = searchResultsBlock(QStringLiteral("ELM"), kSaved, searchState(places));
    EXPECT_TRUE(block.endsWith("-   2    1    -      3       -         100%      -         $1.1\r\n")) << block.constData();

    // Wide counts keep a blank before the next figure, on their line, with the headings over them.
    struct Wide {
        int firsts;
        const char* heading;
        const char* figures;
    };
    const Wide wide[] = {
        {1252, "1st  2nd 3rd  Other  Total   Win%    Place%   AveWin $  AvePlace $   \r\n",
         "1252 1   -    -      1253    99%       100%      -         -         \r\n"},
        {12345, "1st   2nd 3rd Other  Total   Win%    Place%   AveWin $  AvePlace $   \r\n",
         "12345 1   -   -      12346   99%       100%      -         -         \r\n"},
        {123456, "1st    2nd 3rd Other Total   Win%    Place%   AveWin $  AvePlace $   \r\n",
         "123456 1   -   -     123457  99%       100%      -         -         \r\n"},
    };
    for (const Wide& w : wide) {
        TallyRow big;
        big.Firsts = Currency::fromInt(w.firsts);
        big.Seconds = Currency::fromInt(1);
        EXPECT_TRUE(searchResultsBlock(QStringLiteral("ELM"), kSaved, searchState(big))
                        .endsWith(QByteArray(w.heading) + "\r\n" + w.figures))
            << w.firsts;
    }

    // Under the place criterion the file shows the listing's figures: SP 1-3$ with 1st, 1252 winners of
    // the 3183 runners the place criterion started from.
    TallyRow winners;
    winners.setLabel(Criterion::Price, QStringLiteral("SP*1-3$"));
    winners.setLabel(Criterion::Place, QStringLiteral("Win"));
    winners.Firsts = Currency::fromInt(1252);
    winners.WinDividends = Currency::fromInt(2504);
    winners.PlaceDividends = Currency::fromDouble(1627.6);
    CriteriaFlags priceAndPlace{};
    priceAndPlace[Criterion::Price - 1] = priceAndPlace[Criterion::Place - 1] = true;
    ResultsState search = searchState(winners, priceAndPlace);
    search.sourcecount = 3183;
    search.racecount = 5148;
    EXPECT_TRUE(searchResultsBlock(QStringLiteral("SHA TIN"), kSaved, search)
                    .endsWith("Search results for: _Win_SP*1-3$\r\n"
                              "1st  2nd 3rd  Other  Total   Win%    Place%   AveWin $  AvePlace $   \r\n"
                              "\r\n"
                              "1252 -   -    1931   3183    39%       -         $2        $1.3      \r\n"));
}

TEST(SearchResultsFile, SavesAppendAndClearEmptiesInPlace)
{
    fixtures::TempHome home;
    const QString path = searchResultsFilePath();
    EXPECT_EQ(path, home.data() + QStringLiteral("TVXSearch.txt"));
    ASSERT_TRUE(appendSearchResults(path, "first block"));
    ASSERT_TRUE(appendSearchResults(path, "second"));
    EXPECT_EQ(fixtures::readBytes(path), QByteArray("first blocksecond"));
    ASSERT_TRUE(clearSearchResultsFile(path));
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(QFileInfo(path).size(), 0);
    QFile::remove(path);
    ASSERT_TRUE(clearSearchResultsFile(path)); // a missing file is made empty
    EXPECT_TRUE(QFileInfo(path).isFile());
}

TEST(SearchResultsFile, FailuresNameTheFile)
{
    fixtures::TempHome home;
    const QString path = searchResultsFilePath();
    QDir().mkpath(path); // a folder in its place
    ScriptedMessages messages;
    EXPECT_FALSE(appendSearchResults(path, "x"));
    EXPECT_FALSE(clearSearchResultsFile(path));
    ASSERT_EQ(messages.shown().size(), 2u);
    for (const MessageRequest& m : messages.shown())
        EXPECT_TRUE(m.text.contains(QStringLiteral("TVXSearch.txt")));
}

} // namespace
