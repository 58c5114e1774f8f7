#include "results/StrikeRateListing.h"

#include "platform/PrintedBanner.h"
#include "platform/RaceDates.h"
#include "platform/TableLayout.h"
#include "results/StrikeRateReports.h"
#include "results/StrikeRateTexts.h"

#include <array>
#include <vector>

namespace tarvex {

namespace {

constexpr std::array<const char*, 9> kHeadings{"1st", "2nd", "3rd", "Other", "Total", "Win%", "Place%", "AveWin $", "AvePlace $"};
constexpr std::array<const char*, 9> kPrintHeadings{"1st", "2nd", "3rd", "Other", "Total", "Win%", "Place%", "AveWin$", "AvePlace$"};

// Columns of the report view: the headings, then the cells (the last three stand to the right of their
// headings).
constexpr std::array<int, 9> kScreenHeadingColumns{15, 20, 25, 30, 37, 45, 53, 62, 72};
constexpr std::array<int, 9> kScreenCellColumns{15, 20, 25, 30, 37, 45, 55, 65, 75};
// Columns of the paper, headings and cells alike.
constexpr std::array<int, 9> kPrintColumns{18, 28, 36, 44, 52, 60, 68, 78, 88};
// The column of report 1's # label and of a second label heading.
constexpr int kSecondLabelColumn = 10;

QString trimmedRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

// The columns of one form of the table: the heading texts and their columns, and the cells' columns.
struct TableColumns {
    const std::array<const char*, 9>& headings;
    const std::array<int, 9>& headingColumns;
    const std::array<int, 9>& cellColumns;
};

// One line of the table: the label at column 1, a second label at its column (nothing when empty), then
// the nine texts at their columns.
template <typename Texts>
TableRow tableRow(const QString& label, const QString& second, const std::array<int, 9>& columns, const Texts& texts)
{
    TableRow row{TableCell{1, label}, TableCell{kSecondLabelColumn, second}};
    for (std::size_t i = 0; i < columns.size(); ++i)
        row.push_back(TableCell{columns[i], QString(texts[i])});
    return row;
}

// The underlined heading line (the label headings, then the column headings), an empty line for reports
// 2 to 8, and one line per row: its label as its report keeps it (report 1: the # label without its
// trailing blanks as the second), and its nine cells. The columns give way to wide counts (TableLayout).
// The printed layout's closing column 98 shows nothing and is left out.
void writeTable(DrawingSurface& s, const StrikeRateReport& r, const QString& heading, const QString& secondHeading,
                const TableColumns& columns, const Tally& tally)
{
    std::vector<TableRow> rows{tableRow(heading, secondHeading, columns.headingColumns, columns.headings)};
    for (const TallyRow& row : tally) {
        const QString second = r.number == 1 ? trimmedRight(row.label(Criterion::Hash)) : QString();
        rows.push_back(tableRow(row.label(r.labelCriterion), second, columns.cellColumns, tallyCells(row)));
    }
    writeHeadedTable(s, rows, r.number != 1);
}

} // namespace

Currency drawStrikeRateListing(DrawingSurface& picture, int report, const Tally& tally)
{
    const StrikeRateReport& r = strikeRateReport(report);
    picture.setColumnUnit(DrawingSurface::ColumnUnit::Digit);
    picture.print(r.screenTitle);
    picture.print();

    writeTable(picture, r, r.screenHeading, r.screenSecondHeading,
               TableColumns{kHeadings, kScreenHeadingColumns, kScreenCellColumns}, tally);
    if (report != 5)
        return {};
    const Currency top6 = top6StrikeRate(tally);
    picture.print();
    picture.print(top6StrikeRateLine(top6));
    return top6;
}

Currency printstrikerates(DrawingSurface& printer, int report, const Tally& tally, const QString& venueText,
                          const QDate& today)
{
    const StrikeRateReport& r = strikeRateReport(report);
    printer.setOrientation(PageOrientation::Landscape);
    printer.setFontSize(8);
    printer.print();
    printer.print(printedBanner());

    printer.setFontSize(12);
    printer.print(QStringLiteral("Report for: ") + venueText + QStringLiteral(", printed on ") +
                  printedDate(today));
    printer.print();

    printer.setFontUnderline(true);
    printer.print(r.printTitle);
    printer.print();
    writeTable(printer, r, r.printHeading, r.printSecondHeading, TableColumns{kPrintHeadings, kPrintColumns, kPrintColumns},
               tally);
    printer.print();
    const Currency top6 = report == 5 ? top6StrikeRate(tally) : Currency();
    if (report == 5)
        printer.print(top6StrikeRateLine(top6));
    return top6;
}

} // namespace tarvex
