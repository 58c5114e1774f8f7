#include "results/SearchListing.h"

#include "platform/PrintedBanner.h"
#include "platform/RaceDates.h"
#include "platform/TableLayout.h"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

const QString kDash = QStringLiteral(" -");

constexpr std::array<int, 9> kHeadingColumns{1, 5, 10, 15, 22, 30, 38, 47, 57};
constexpr std::array<int, 9> kFigureColumns{1, 5, 10, 15, 22, 30, 40, 50, 60};
const std::array<const char*, 9> kHeadings{"1st", "2nd", "3rd", "Other", "Total", "Win%", "Place%", "AveWin $", "AvePlace $"};

double round4(double v)
{
    return Currency::fromDouble(v).toDouble();
}

TableRow tableRow(const std::array<int, 9>& columns, const TallyCells& texts)
{
    TableRow row;
    for (std::size_t i = 0; i < texts.size(); ++i)
        row.push_back(TableCell{columns[i], texts[i]});
    return row;
}

// One line of the table; a closing column (0 for none) that the line has not passed is moved to before
// the line ends.
void writeLine(DrawingSurface& s, const TableLayout& layout, const TableRow& row, int closing)
{
    for (std::size_t i = 0; i < row.size(); ++i)
        layout.writeCell(s, row, i);
    if (closing > 0 && s.currentX() <= s.columnX(closing))
        s.tab(closing);
    s.endLine();
}

TallyCells headings()
{
    TallyCells cells;
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = QString::fromLatin1(kHeadings[i]);
    return cells;
}

// The underlined heading line, an empty line and the figures line, the columns giving way to wide figures.
void writeTable(DrawingSurface& s, const TallyCells& figures, int closing)
{
    const std::vector<TableRow> rows{tableRow(kHeadingColumns, headings()), tableRow(kFigureColumns, figures)};
    const TableLayout layout(s, rows);
    s.setFontUnderline(true);
    writeLine(s, layout, rows[0], closing);
    s.setFontUnderline(false);
    s.endLine();
    writeLine(s, layout, rows[1], closing);
}

} // namespace

TallyCells searchListingCells(ResultsState& results)
{
    TallyRow& row = results.row(1);
    const double F = row.Firsts.toDouble();
    const double S = row.Seconds.toDouble();
    const double T = row.Thirds.toDouble();
    const double P = F + S + T;
    const double racecount = results.racecount;
    const bool placeChosen = results.chosen(Criterion::Place);
    const auto count = [](double v) { return v == 0.0 ? kDash : QString::number(static_cast<long long>(v)); };

    TallyCells cells;
    cells[0] = count(F);
    cells[1] = count(S);
    cells[2] = count(T);

    // Other and Total.
    double O = row.Others.toDouble();
    if (placeChosen) {
        const double source = results.sourcecount;
        double total = source;
        if (results.toprange > 0) {
            const double R = source - std::fmod(source, results.toprange);
            total = R / results.toprange;
        }
        cells[3] = QString::number(static_cast<long long>(std::max(0.0, total - P)));
        cells[4] = QString::number(static_cast<long long>(total));
    } else {
        if (O == 0.0) {
            cells[3] = kDash;
        } else {
            if (racecount != 0 && O > racecount) {
                O = std::max(0.0, racecount - P);
                row.Others = Currency::fromDouble(O);
            }
            cells[3] = QString::number(static_cast<long long>(O));
        }
        double total = P + O;
        if (total <= 0) {
            cells[4] = kDash;
        } else {
            if (racecount != 0 && total > racecount)
                total = racecount;
            cells[4] = QString::number(static_cast<long long>(total));
        }
    }

    // Win% and Place%, each with its own divisor.
    const auto divisor = [&](bool hasDividend) {
        if (!hasDividend)
            return 0.0;
        double d = P + O;
        if (placeChosen)
            d = results.toprange > 0 ? round4(static_cast<double>(results.sourcecount) / results.toprange)
                                     : static_cast<double>(results.sourcecount);
        if (racecount != 0 && d > racecount)
            d = racecount;
        return d;
    };
    const double winDivisor = divisor(F > 0);
    const double placeDivisor = divisor(S + T > 0);
    cells[5] = winDivisor <= 0 || F <= 0 ? kDash : percentText(F / winDivisor * 100.0);
    cells[6] = placeDivisor <= 0 || P <= 0 ? kDash : percentText(P / placeDivisor * 100.0);

    const double W = row.WinDividends.toDouble();
    const double D = row.PlaceDividends.toDouble();
    cells[7] = W <= 0 || F <= 0 ? kDash : amountText(W / F);
    cells[8] = D <= 0 || P <= 0 ? kDash : placeAmountText(D / P);
    return cells;
}

void drawSearchListing(DrawingSurface& surface, ResultsState& results)
{
    surface.clear();
    surface.setColumnUnit(DrawingSurface::ColumnUnit::Digit);
    surface.endLine();
    surface.print(searchCriteriaLine(results.row(1), results.critchosen));
    surface.endLine();
    writeTable(surface, searchListingCells(results), 0);
}

void printSearchResults(DrawingSurface& surface, const ResultsState& results, const QString& venue, const QDate& today)
{
    surface.setOrientation(PageOrientation::Landscape);
    surface.setColumnUnit(DrawingSurface::ColumnUnit::Digit);
    surface.setFontUnderline(false);
    surface.print(printedBanner());
    surface.setFontSize(12);
    surface.print(QStringLiteral("Report for: ") + venue + QStringLiteral(", printed on ")
                  + printedDate(today));
    surface.endLine();
    const TallyRow row = results.tally.empty() ? TallyRow() : results.row(1);
    surface.print(searchCriteriaLine(row, results.critchosen));
    writeTable(surface, tallyCells(row), 70);
}

} // namespace tarvex
