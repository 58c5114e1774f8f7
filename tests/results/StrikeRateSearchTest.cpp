// The search passes in memory and the listing: chained passes keep the file's order, races are counted
// once, the place pass's source count, and the listing's cells (Other and Total by the runners matched,
// the place criterion's own divisor, the number texts), the same on screen, on paper and in the search
// results file, with the drawn and printed lines.
#include "fixtures/DrawnLines.h"
#include "fixtures/QStringPrinting.h"
#include "fixtures/RaceFixture.h"
#include "fixtures/results/ResultsWriter.h"
#include "platform/RecorderSurface.h"
#include "results/SearchListing.h"
#include "results/SearchResultCells.h"
#include "results/SearchResultsFile.h"
#include "results/StrikeRateSearch.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

struct SearchFixture {
    QTemporaryDir dir;
    ResultsState results;
    std::optional<ResultsFile> file;

    void write(const std::vector<ResultRecord>& records)
    {
        const QString path = dir.filePath(QStringLiteral("TRACK.TXD"));
        fixtures::writeResultsFile(path, records);
        file.emplace(path);
        ASSERT_TRUE(file->open());
    }
    void add(StrikeRateSearch& search, int criterion, int position)
    {
        const CriterionList& list = criterionList(criterion);
        const CriterionEntry& entry = list.entries.at(static_cast<std::size_t>(position - 1));
        search.add(list, position, entry.text, entry);
    }
};

TEST(StrikeRateSearch, ChainedPassesKeepFileOrderAndCountEachRaceOnce)
{
    // Three races of five runners; ratings run 1..5 with the TAB numbers.
    std::vector<ResultRecord> records;
    for (int race = 0; race < 3; ++race)
        for (int tab = 1; tab <= 5; ++tab) {
            ResultRecord r = fixtures::result(tab, tab);
            r.Rating = static_cast<std::int16_t>(tab);
            r.Condition = static_cast<std::int16_t>(race == 1 ? 4 : 1);
            records.push_back(r);
        }
    SearchFixture f;
    f.write(records);
    {
        StrikeRateSearch search(f.results);
        EXPECT_EQ(f.results.tally.size(), 6u);
        f.add(search, Criterion::Rating, 12);   // R3-R8
        f.add(search, Criterion::Condition, 2); // Good
        ASSERT_TRUE(search.run(*f.file));
        std::vector<int> kept;
        for (const StrikeRateSearch::Survivor& s : search.survivors())
            kept.push_back(s.record);
        EXPECT_EQ(kept, (std::vector<int>{3, 4, 5, 13, 14, 15}));
        // Races are counted once, however many criteria are chained.
        EXPECT_EQ(f.results.racecount, 3);
        EXPECT_TRUE(f.results.chosen(Criterion::Rating));
        EXPECT_TRUE(f.results.chosen(Criterion::Condition));
        EXPECT_EQ(f.results.row(1).RatingKey, QStringLiteral("R3-R8 "));
        EXPECT_FALSE(f.results.nomatch);
        EXPECT_EQ(search.failed(), nullptr);
    }
    // The first criterion that leaves nothing is named; those after it are not applied.
    StrikeRateSearch search(f.results);
    f.add(search, Criterion::Condition, 5); // Heavy: race 2 only
    f.add(search, Criterion::Rating, 7);    // R7: none
    f.add(search, Criterion::Place, 1);
    EXPECT_FALSE(search.run(*f.file));
    EXPECT_TRUE(f.results.nomatch);
    ASSERT_NE(search.failed(), nullptr);
    EXPECT_EQ(search.failed()->criterion, Criterion::Rating);
    EXPECT_TRUE(f.results.chosen(Criterion::Rating));
    EXPECT_FALSE(f.results.chosen(Criterion::Place));
    EXPECT_EQ(f.results.row(1).PlaceKey.trimmed(), QString());
    EXPECT_TRUE(search.survivors().empty());
}

TEST(StrikeRateSearch, ThePlacePassCountsItsSourceAndRangesSetTheirTop)
{
    // 12 races of 8 runners: seeds 1..6 for TABs 1..6, the winner always TAB 1.
    std::vector<ResultRecord> records;
    for (int race = 0; race < 12; ++race)
        for (int tab = 1; tab <= 8; ++tab) {
            ResultRecord r = fixtures::result(tab, tab);
            r.Seed = static_cast<std::int16_t>(tab <= 6 ? tab : 0);
            records.push_back(r);
        }
    SearchFixture f;
    f.write(records);
    StrikeRateSearch search(f.results);
    f.add(search, Criterion::TimeGraph, 8); // T1-T4: every record
    f.add(search, Criterion::Seed, 7);      // S1-S3, after it: its range counts
    f.add(search, Criterion::Place, 1);
    ASSERT_TRUE(search.run(*f.file));
    EXPECT_EQ(f.results.toprange, 3);
    EXPECT_EQ(f.results.sourcecount, 36);
    EXPECT_EQ(f.results.row(1).PlaceKey.trimmed(), QStringLiteral("Win"));
    search.tallyInto(f.results.row(1));
    EXPECT_EQ(f.results.row(1).Firsts, Currency::fromInt(12));
    // Under the place criterion: 36 / 3 = 12 races, 12 winners.
    const TallyCells cells = searchResultCells(f.results, QStringLiteral(" -"));
    EXPECT_EQ(cells[3], QStringLiteral("0"));
    EXPECT_EQ(cells[4], QStringLiteral("12"));
    EXPECT_EQ(cells[5], QStringLiteral("100%"));
    EXPECT_EQ(cells[6], QStringLiteral(" -")); // no seconds or thirds
}

TEST(StrikeRateSearch, ALargeFileScannedInPartsGivesTheSameFiguresInFileOrder)
{
    // 15,000 races of ten runners (150,000 records): TAB n rated n, TAB 1 wins; races alternate Good and Heavy.
    QByteArray race[2];
    for (int heavy = 0; heavy < 2; ++heavy)
        for (int tab = 1; tab <= 10; ++tab) {
            ResultRecord r = fixtures::result(tab, tab);
            r.Rating = static_cast<std::int16_t>(tab);
            r.Condition = static_cast<std::int16_t>(heavy ? 4 : 1);
            race[heavy] += r.encode();
        }
    QByteArray bytes;
    bytes.reserve(150000 * ResultRecord::Length);
    for (int i = 0; i < 15000; ++i)
        bytes += race[i % 2];
    SearchFixture f;
    const QString path = f.dir.filePath(QStringLiteral("BIG.TXD"));
    fixtures::writeBytes(path, bytes);
    f.file.emplace(path);
    ASSERT_TRUE(f.file->open());

    StrikeRateSearch search(f.results);
    f.add(search, Criterion::Rating, 11);   // R1-R5
    f.add(search, Criterion::Condition, 2); // Good
    f.add(search, Criterion::Place, 1);
    ASSERT_TRUE(search.run(*f.file));
    EXPECT_EQ(f.results.racecount, 15000);
    EXPECT_EQ(f.results.sourcecount, 7500 * 5); // the records that reached the place criterion
    const auto& kept = search.survivors();
    ASSERT_EQ(kept.size(), 7500u);
    for (std::size_t i = 0; i < kept.size(); ++i)
        ASSERT_EQ(kept[i].record, static_cast<int>(i) * 20 + 1) << i;
}

TEST(StrikeRateSearch, AMissingFileMatchesNothing)
{
    ResultsState results;
    ResultsFile file(QStringLiteral("/nonexistent/NONE.TXD"));
    EXPECT_FALSE(file.open());
    StrikeRateSearch search(results);
    const CriterionList& list = criterionList(Criterion::Rating);
    search.add(list, 1, QStringLiteral("R1"), list.entries[0]);
    EXPECT_FALSE(search.run(file));
    EXPECT_EQ(search.failed(), &list);
    EXPECT_TRUE(results.nomatch);
}

TEST(StrikeRateSearch, ACriterionMatchingEveryRunnerCountsEveryRunner)
{
    // Three races of eight runners on a Good track: "Good" matches all 24 runners.
    std::vector<ResultRecord> records;
    for (int race = 0; race < 3; ++race)
        for (int tab = 1; tab <= 8; ++tab) {
            ResultRecord r = fixtures::result(tab, tab);
            r.StartingPrice = Currency::fromInt(tab * 2);
            records.push_back(r);
        }
    SearchFixture f;
    f.write(records);
    StrikeRateSearch search(f.results);
    f.add(search, Criterion::Condition, 2); // Good
    ASSERT_TRUE(search.run(*f.file));
    EXPECT_EQ(f.results.racecount, 3);
    search.tallyInto(f.results.row(1));
    const TallyCells cells = searchResultCells(f.results, QStringLiteral(" -"));
    // Winners at $2; place estimates 1.3 (2 / 3 lifted), 1.3333 and 2 in each race.
    const TallyCells expected{"3", "3", "3", "15", "24", "12%", "37%", "$2", "$1.54"};
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(f.results.row(1).Others, Currency::fromInt(15)); // the tally is left as counted
}

// A listing case: the tally row's counts and the search's figures.
struct ListingCase {
    const char* what;
    int F, S, T, O;
    double W, D;
    int racecount;
    bool place;
    int sourcecount, toprange;
    std::array<const char*, 9> cells;
};

// The search's state of a listing case: its counts and dividends in tally row 1, and its figures.
ResultsState listingState(const ListingCase& c)
{
    ResultsState results;
    results.tally.assign(6, TallyRow());
    TallyRow& row = results.row(1);
    row.Firsts = Currency::fromInt(c.F);
    row.Seconds = Currency::fromInt(c.S);
    row.Thirds = Currency::fromInt(c.T);
    row.Others = Currency::fromInt(c.O);
    row.WinDividends = Currency::fromDouble(c.W);
    row.PlaceDividends = Currency::fromDouble(c.D);
    results.racecount = c.racecount;
    results.critchosen[Criterion::Place - 1] = c.place;
    results.sourcecount = c.sourcecount;
    results.toprange = c.toprange;
    return results;
}

TEST(SearchListing, CellsCountTheRunnersMatchedAndThePlaceCriterionItsSource)
{
    const ListingCase cases[] = {
        {"a winner at 4.50 and a second at 2.40", 1, 1, 0, 0, 4.5, 2.8, 2, false, 0, 0,
         {"1", "1", " -", " -", "2", "50%", "100%", "$4.5", "$1.4"}},
        {"only winners: no Place%", 2, 0, 0, 1, 9, 3, 10, false, 0, 0,
         {"2", " -", " -", "1", "3", "66%", " -", "$4.5", "$1.5"}},
        {"an average place dividend below 1", 1, 1, 1, 0, 1, 2, 10, false, 0, 0,
         {"1", "1", "1", " -", "3", "33%", "100%", "$1", "$1.1"}},
        {"several runners a race: counted runner by runner, whatever the races", 50, 50, 50, 150, 500, 300, 100,
         false, 0, 0, {"50", "50", "50", "150", "300", "16%", "50%", "$10", "$2"}},
        {"more runners than races matched, none placed", 0, 0, 0, 40, 0, 0, 3, false, 0, 0,
         {" -", " -", " -", "40", "40", " -", " -", " -", " -"}},
        {"place 1st after S1-S3: 31 records before the place pass", 10, 0, 0, 0, 50, 15, 100, true, 31, 3,
         {"10", " -", " -", "0", "10", "96%", " -", "$5", "$1.5"}},
        {"place 1st after SP 1-3$: 1252 winners of 3183 runners in 5148 races", 1252, 0, 0, 0, 2504, 1627.6, 5148,
         true, 3183, 0, {"1252", " -", " -", "1931", "3183", "39%", " -", "$2", "$1.3"}},
        {"place 1st after S1-S3 and SP 1-3$: 120 winners, but 300 / 3 is 100 races", 120, 0, 0, 0, 240, 156, 5148, true,
         300, 3, {"120", " -", " -", "0", "120", "100%", " -", "$2", "$1.3"}},
        {"place 2nd after T1-T3 and a thinning criterion: 50 seconds, but 90 / 3 is 30 races", 0, 50, 0, 0, 0, 65, 5148,
         true, 90, 3, {" -", "50", " -", "0", "50", " -", "100%", " -", "$1.3"}},
        {"place 2nd without a range", 0, 4, 0, 0, 0, 6, 100, true, 20, 0,
         {" -", "4", " -", "16", "20", " -", "20%", " -", "$1.5"}},
        {"nothing at all", 0, 0, 0, 0, 0, 0, 0, false, 0, 0, {" -", " -", " -", " -", " -", " -", " -", " -", " -"}},
        {"one winner in 150 runners", 1, 0, 0, 149, 3, 1.3, 0, false, 0, 0,
         {"1", " -", " -", "149", "150", "0%", " -", "$3", "$1.3"}},
    };
    for (const ListingCase& c : cases) {
        const TallyCells cells = searchResultCells(listingState(c), QStringLiteral(" -"));
        for (std::size_t i = 0; i < cells.size(); ++i)
            EXPECT_EQ(cells[i], QString::fromLatin1(c.cells[i])) << c.what << ", cell " << i;
    }
}

// The figures after the heading line, blanks trimmed and the screen's " -" read as "-".
QStringList drawnFigures(const DrawingLog& log)
{
    QStringList out;
    bool after = false;
    for (const DrawItem* item : log.textItems()) {
        if (after)
            out << item->text.trimmed();
        after = after || item->text == QStringLiteral("AvePlace $");
    }
    return out;
}

// The figures line of a saved block with its blanks and line ends taken out.
QString savedFigures(const QByteArray& block)
{
    const QString text = QString::fromLatin1(block);
    return text.mid(text.indexOf(QStringLiteral("AvePlace $")) + 10).remove(QRegularExpression(QStringLiteral("\\s")));
}

// The figures of the listing on screen and on paper, and of the saved block run together.
struct ShownFigures {
    QStringList screen;
    QStringList paper;
    QString saved;
};

ShownFigures shownFigures(const ResultsState& results)
{
    RecorderSurface screen(9135, 5415, false, SurfaceFont::pictureBoxDefault(), Qt::white, Qt::black);
    drawSearchListing(screen, results);
    RecorderSurface paper;
    printSearchResults(paper, results, QStringLiteral("SHA TIN"), QDate(2026, 1, 5));
    const QByteArray saved =
        searchResultsBlock(QStringLiteral("SHA TIN"), QDateTime(QDate(2026, 1, 5), QTime(9, 0)), results);
    return {drawnFigures(screen.log()), drawnFigures(paper.log()), savedFigures(saved)};
}

TEST(SearchListing, ScreenPaperAndTheSearchResultsFileShowTheSameCells)
{
    // Winners at $2 and places at $1.3; the cells as shown, blanks trimmed.
    const ListingCase cases[] = {
        {"SP 1-3$ with 1st", 1252, 0, 0, 0, 2504, 1627.6, 3, true, 3183, 0,
         {"1252", "-", "-", "1931", "3183", "39%", "-", "$2", "$1.3"}},
        {"S1-S3 with 1st", 10, 0, 0, 0, 20, 13, 3, true, 31, 3, {"10", "-", "-", "0", "10", "96%", "-", "$2", "$1.3"}},
        {"every runner of three races", 3, 3, 3, 15, 6, 11.7, 3, false, 0, 0,
         {"3", "3", "3", "15", "24", "12%", "37%", "$2", "$1.3"}},
        {"winners only", 2, 0, 0, 1, 4, 2.6, 3, false, 0, 0, {"2", "-", "-", "1", "3", "66%", "-", "$2", "$1.3"}},
    };
    for (const ListingCase& c : cases) {
        const ResultsState results = listingState(c);
        QStringList figures;
        for (const char* cell : c.cells)
            figures << QString::fromLatin1(cell);
        const ShownFigures shown = shownFigures(results);
        EXPECT_EQ(shown.screen, figures) << c.what;
        EXPECT_EQ(shown.paper, figures) << c.what;
        EXPECT_EQ(shown.saved, figures.join(QString())) << c.what;
        // Drawing, printing and saving leave the tally as the search counted it.
        EXPECT_EQ(results.row(1).Others, Currency::fromInt(c.O)) << c.what;
    }

    // A tally emptied by "Reset all" shows "-" in every cell, on screen, on paper and in the file.
    const QStringList dashes(9, QStringLiteral("-"));
    const ShownFigures emptied = shownFigures(ResultsState());
    EXPECT_EQ(emptied.screen, dashes);
    EXPECT_EQ(emptied.paper, dashes);
    EXPECT_EQ(emptied.saved, dashes.join(QString()));
}

TEST(SearchListing, OnScreenAFirstCountWiderThanItsColumnMovesTheNextOnesRightOnItsLine)
{
    struct Case {
        int firsts;
        bool moves;
    };
    for (const Case c : {Case{999, false}, Case{1000, true}, Case{10000, true}}) {
        ResultsState results;
        results.tally.assign(6, TallyRow());
        results.row(1).Firsts = Currency::fromInt(c.firsts);
        results.row(1).Seconds = Currency::fromInt(1200);
        RecorderSurface screen(9135, 5415, false, SurfaceFont::pictureBoxDefault(), Qt::white, Qt::black);
        drawSearchListing(screen, results);
        const QStringList lines = screen.lines();
        ASSERT_EQ(lines.size(), 6) << c.firsts;
        EXPECT_TRUE(lines[5].startsWith(QString::number(c.firsts))) << c.firsts;
        const DrawItem* first = screen.find(QString::number(c.firsts));
        const DrawItem* second = screen.find(QStringLiteral("1200"));
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->column, 5);
        EXPECT_EQ(second->lineIndex, 5) << c.firsts;
        // Three digits leave the column where it stands; four or more move it to one blank past them.
        const double blank = screen.textWidth(QStringLiteral(" "));
        EXPECT_DOUBLE_EQ(second->x, c.moves ? first->x2 + blank : screen.columnX(5)) << c.firsts;
        // The headings stand apart, "2nd" over its count.
        EXPECT_GE(fixtures::narrowestGap(screen.log(), 3), blank) << c.firsts;
        EXPECT_DOUBLE_EQ(screen.find(QStringLiteral("2nd"))->x, second->x) << c.firsts;
    }
}

TEST(SearchListing, PrintedFourDigitCountsKeepToOneLine)
{
    ResultsState results;
    results.tally.assign(6, TallyRow());
    results.row(1).Firsts = Currency::fromInt(2004);
    results.row(1).Seconds = Currency::fromInt(1862);
    results.row(1).Thirds = Currency::fromInt(1631);
    RecorderSurface paper;
    printSearchResults(paper, results, QStringLiteral("BELMONT"), QDate(2002, 4, 5));
    const QStringList printed = paper.lines();
    ASSERT_EQ(printed.size(), 7);
    EXPECT_TRUE(printed[6].startsWith(QStringLiteral("200418621631"))) << printed[6].toStdString();
    EXPECT_EQ(paper.find(QStringLiteral("1631"))->column, 10);
}

TEST(SearchListing, DrawsAndPrintsItsLines)
{
    ResultsState results;
    results.tally.assign(6, TallyRow());
    TallyRow& row = results.row(1);
    row.setLabel(Criterion::Notation, QStringLiteral("W/P"));
    row.setLabel(Criterion::Seed, QStringLiteral("S1-S3"));
    results.critchosen[Criterion::Notation - 1] = results.critchosen[Criterion::Seed - 1] = true;
    row.countResult(1, Currency::fromDouble(4.5));
    row.countResult(2, Currency::fromDouble(2.4));
    results.racecount = 2;

    RecorderSurface screen(9135, 5415, false, SurfaceFont{QStringLiteral("MS Sans Serif"), 8.25}, Qt::white, Qt::black);
    drawSearchListing(screen, results);
    const QStringList lines = screen.lines();
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral("Search results for: _W/P_S1-S3"));
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines[3], QStringLiteral("1st2nd3rdOtherTotalWin%Place%AveWin $AvePlace $"));
    EXPECT_TRUE(screen.find(QStringLiteral("1st"))->font.underline);
    EXPECT_EQ(screen.find(QStringLiteral("AvePlace $"))->column, 57);
    EXPECT_EQ(lines[4], QString());
    EXPECT_EQ(lines[5], QStringLiteral("11 - -250%100%$4.5$1.4"));
    EXPECT_EQ(screen.find(QStringLiteral("100%"))->column, 40);
    EXPECT_FALSE(screen.find(QStringLiteral("$1.4"))->font.underline);

    RecorderSurface paper;
    printSearchResults(paper, results, QStringLiteral("BELMONT   "), QDate(2002, 4, 5));
    const QStringList printed = paper.lines();
    ASSERT_GE(printed.size(), 7);
    EXPECT_EQ(printed[0], QStringLiteral("Tarvex for Horses Version 2002 Rev 1"));
    EXPECT_EQ(printed[1], QStringLiteral("Report for: BELMONT   , printed on 05-April-2002"));
    EXPECT_EQ(printed[2], QString());
    EXPECT_EQ(printed[3], QStringLiteral("Search results for: _W/P_S1-S3"));
    EXPECT_EQ(printed[4], QStringLiteral("1st2nd3rdOtherTotalWin%Place%AveWin $AvePlace $"));
    EXPECT_EQ(printed[5], QString());
    // The printout shows the screen's figures, with "-" for the empty cells.
    EXPECT_EQ(printed[6], QStringLiteral("11--250%100%$4.5$1.4"));
    EXPECT_EQ(paper.orientation(), PageOrientation::Landscape);
    EXPECT_DOUBLE_EQ(paper.find(QStringLiteral("1st"))->font.size, 12);
}

} // namespace
