// Counts of three to six digits on every strike-rate table, on the report view and on paper: the search
// listing and the eight fixed reports. Each table is drawn through the recorder with every count of the
// given width and compared with the same table drawn with one-digit counts.
#include "fixtures/DrawnLines.h"
#include "fixtures/QStringPrinting.h"
#include "platform/RecorderSurface.h"
#include "results/SearchListing.h"
#include "results/StrikeRateListing.h"
#include "results/StrikeRateReports.h"

#include <QDate>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace tarvex;

namespace {

enum class Table { SearchScreen, SearchPaper, ReportScreen, ReportPaper };

// Counts of `digits` digits each, whose total has as many: 2..01, 1..02, 1..03 and 4..04 (2001, 1002,
// 1003, 4004 and 8010 for four digits), with dividends of $7.37 a winner and $1.91 a place.
void fillCounts(TallyRow& row, int digits)
{
    const auto unit = static_cast<std::int64_t>(std::pow(10, digits - 1));
    const std::int64_t firsts = 2 * unit + 1;
    const std::int64_t places = firsts + (unit + 2) + (unit + 3);
    row.Firsts = Currency::fromInt(firsts);
    row.Seconds = Currency::fromInt(unit + 2);
    row.Thirds = Currency::fromInt(unit + 3);
    row.Others = Currency::fromInt(4 * unit + 4);
    row.WinDividends = Currency::fromDouble(7.37 * static_cast<double>(firsts));
    row.PlaceDividends = Currency::fromDouble(1.91 * static_cast<double>(places));
}

struct Drawn {
    std::unique_ptr<RecorderSurface> surface;
    int headingLine = 0;
    int firstRow = 0;
    int lastRow = 0;
};

// The table drawn on the report view's picture or printed, with counts of `digits` digits.
Drawn draw(Table table, int report, int digits)
{
    const bool screen = table == Table::SearchScreen || table == Table::ReportScreen;
    Drawn d;
    d.surface = screen ? std::make_unique<RecorderSurface>(9135, 5415, false, SurfaceFont::pictureBoxDefault(),
                                                           Qt::white, Qt::black)
                       : std::make_unique<RecorderSurface>();
    RecorderSurface& s = *d.surface;
    const QDate today(2026, 3, 7);
    if (table == Table::SearchScreen || table == Table::SearchPaper) {
        ResultsState results;
        results.tally.assign(6, TallyRow());
        fillCounts(results.row(1), digits);
        if (screen)
            drawSearchListing(s, results);
        else
            printSearchResults(s, results, QStringLiteral("SHA TIN"), today);
        d.headingLine = screen ? 3 : 4;
        d.firstRow = d.lastRow = d.headingLine + 2;
        return d;
    }
    Tally tally = emptyStrikeRateTally(report);
    for (TallyRow& row : tally)
        fillCounts(row, digits);
    if (screen)
        drawStrikeRateListing(s, report, tally);
    else
        printstrikerates(s, report, tally, QStringLiteral("SHA TIN"), today);
    d.headingLine = screen ? 2 : 6;
    d.firstRow = d.headingLine + (report == 1 ? 1 : 2);
    d.lastRow = d.firstRow + strikeRateReport(report).rows - 1;
    return d;
}

} // namespace

TEST(WideCounts, EveryStrikeRateTableKeepsItsCountsApartOnTheirRowsUnderTheirHeadings)
{
    struct Case {
        Table table;
        int report;
        const char* name;
    };
    std::vector<Case> tables{{Table::SearchScreen, 0, "search listing"}, {Table::SearchPaper, 0, "printed search"}};
    for (int report = 1; report <= kStrikeRateReportCount; ++report) {
        tables.push_back({Table::ReportScreen, report, "report on screen"});
        tables.push_back({Table::ReportPaper, report, "printed report"});
    }
    for (const Case& t : tables) {
        const Drawn narrow = draw(t.table, t.report, 1);
        for (int digits = 3; digits <= 6; ++digits) {
            const Drawn wide = draw(t.table, t.report, digits);
            const RecorderSurface& s = *wide.surface;
            const std::string what = std::string(t.name) + " " + std::to_string(t.report) + ", " + std::to_string(digits)
                + " digits";
            EXPECT_EQ(fixtures::tableFaults(s.log(), narrow.surface->log(), wide.headingLine, wide.firstRow,
                                            wide.lastRow, 9),
                      QStringList())
                << what;
            const QString total = QString::number(8 * static_cast<std::int64_t>(std::pow(10, digits - 1)) + 10);
            EXPECT_EQ(s.find(total)->lineIndex, wide.firstRow) << what;
            EXPECT_LE(fixtures::rightmostEdge(s.log()), s.scaleWidth()) << what;
            // Three-digit counts fit the columns, which then stand where they always stood.
            if (digits == 3) {
                EXPECT_EQ(fixtures::piecesOffTheirColumns(s.log(), s.columnWidth()), QStringList()) << what;
            }
        }
    }
}
