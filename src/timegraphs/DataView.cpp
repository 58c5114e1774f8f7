/*
 * Draws the runners' summary as a coloured table and works out the field averages that decide the
 * colours. drawdataview takes the averages in a first pass over the rows, then writes one line per
 * row in a second pass, comparing each figure with its average. Both passes and the scratched list
 * use the same row range and the same scratch mark in column 1, so a scratched runner appears in
 * the list and neither counts nor shows in the table.
 */
#include "timegraphs/DataView.h"

#include "race/RaceCodes.h"
#include "race/ScratchMark.h"
#include "rating/PrintNumber.h"
#include "timegraphs/LeadingNumber.h"

#include <algorithm>

namespace tarvex {
namespace {

// Keeps the loops inside the tables whatever rowCount holds; a negative count gives no rows.
int rowsInUse(const TimeGraphTables& t) { return std::clamp(t.rowCount, 0, TimeGraphTables::MaxRows); }

Currency averageOf(Currency sum, int count)
{
    // The count test also prevents a division by zero when the whole field is scratched.
    if (count > 0 && sum.raw() > 0)
        return Currency::fromDouble(sum.toDouble() / count);
    return sum;
}

} // namespace

PlaceLengths splitPlaceLengths(const QString& cell)
{
    // For example "2.5_3.2" gives place "2.5" and lengths "3.2"; the mark itself belongs to
    // neither part.
    const qsizetype mark = cell.indexOf(u'_');
    if (mark < 0)
        return PlaceLengths{cell, QString()};
    return PlaceLengths{cell.left(mark), cell.mid(mark + 1)};
}

ViewAverages averagedata(const TimeGraphTables& t)
{
    ViewAverages sums;
    int count = 0;
    for (int r = 1; r <= rowsInUse(t); ++r) {
        if (hasScratchMark(t.sum(r, 1)))
            continue;
        // Each unscratched row counts in the divisor, even one whose figures are 0, so such a row
        // pulls the averages down. Figures of 16.2 and 16.8 give 33 / 2 = 16.5.
        ++count;
        const PlaceLengths pl = splitPlaceLengths(t.sum(r, 3));
        sums.place += leadingCurrency(pl.place);
        sums.lengths += leadingCurrency(pl.lengths);
        sums.time += leadingCurrency(t.sum(r, 2));
        sums.money += leadingCurrency(t.sum(r, 10));
    }
    return ViewAverages{averageOf(sums.place, count), averageOf(sums.lengths, count), averageOf(sums.time, count),
                        averageOf(sums.money, count)};
}

QString scratchedList(const TimeGraphTables& t)
{
    QStringList names;
    for (int r = 1; r <= rowsInUse(t); ++r) {
        const QString& cell = t.sum(r, 1);
        // The mark's position counts from 1, with 0 for no mark, so the text before it is mark - 1
        // characters long.
        if (const int mark = scratchMarkPosition(cell))
            names << cell.left(mark - 1) + u'.';
    }
    return names.join(u',');
}

QString dataViewScratchedCaption(const TimeGraphTables& t)
{
    return QStringLiteral("Scratched: ") + scratchedList(t);
}

ViewAverages drawdataview(DrawingSurface& s, const TimeGraphTables& t, const std::vector<EntryRecord>& entries)
{
    // Must come before any row is written, because the colour of each figure depends on the
    // averages of the whole field.
    const ViewAverages av = averagedata(t);
    const QColor white = paletteColor(PaletteIndex::kWhite);
    const QColor yellow = paletteColor(PaletteIndex::kYellow);
    // Yellow when the figure is on the better side of the field's average (strictly).
    auto above = [&](double value, Currency average) { return value > average.toDouble() ? yellow : white; };
    auto below = [&](double value, Currency average) { return value < average.toDouble() ? yellow : white; };
    // Writes one cell in its own colour and moves on to the column where the next cell starts; 0
    // leaves the position right after the text.
    auto item = [&](const QString& text, const QColor& colour, int nextColumn) {
        s.setForeColor(colour);
        s.write(text);
        if (nextColumn > 0)
            s.tab(nextColumn);
    };

    s.setFontBold(true);
    s.clear();
    s.setForeColor(white);
    s.write(QStringLiteral("TAB"));
    const std::pair<int, const char*> heading[] = {{6, "Time/av"}, {14, " Pl_LL.av"}, {25, "Di/av"}, {31, "AvWt"},
                                                   {37, "St"},     {41, "CuWt"},      {47, "Br"},    {51, "$S/Ra "},
                                                   {60, "Horse"}};
    for (const auto& [column, text] : heading)
        s.writeAt(column, QString::fromLatin1(text));
    s.endLine();
    s.setForeColor(white);

    for (int r = 1; r <= rowsInUse(t); ++r) {
        if (hasScratchMark(t.sum(r, 1)))
            continue;
        const PlaceLengths pl = splitPlaceLengths(t.sum(r, 3));
        // The weight this race of the runner whose slot the TAB number names; none for another number.
        QString weight;
        // TAB numbers count from 1 and entries from 0, so TAB 7 reads entries[6]. The range test
        // keeps 0 or a number beyond the field from indexing outside the vector; the weight then
        // stays blank.
        const double tab = std::round(leadingNumber(t.sum(r, 1)));
        if (tab >= 1 && tab <= static_cast<double>(entries.size()))
            weight = printNumber(entries.at(static_cast<std::size_t>(tab) - 1).WeightThisRace);
        const Currency money = leadingCurrency(t.sum(r, 10));

        item(u' ' + t.sum(r, 1), white, 6);
        item(u' ' + t.sum(r, 2), above(leadingNumber(t.sum(r, 2)), av.time), 14);
        // Place and lengths share one column but are judged separately, so they are two items with
        // no tab between them. For both, a lower figure is the better one, unlike the run figure
        // and the money.
        item(u' ' + pl.place + u'_', below(leadingNumber(pl.place), av.place), 0);
        item(pl.lengths, below(leadingNumber(pl.lengths), av.lengths), 25);
        item(u' ' + t.sum(r, 4), white, 31);
        item(u' ' + t.sum(r, 8).trimmed(), white, 37);
        item(u' ' + t.sum(r, 6).trimmed(), white, 41);
        item(u' ' + weight, white, 47);
        item(u' ' + t.sum(r, 7).trimmed(), white, 51);
        item(u' ' + printNumber(money), above(money.toDouble(), av.money), 60);
        item(u' ' + t.sum(r, 11), white, 0);
        s.endLine();
    }
    return av;
}

} // namespace tarvex
