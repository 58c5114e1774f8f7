/*
 * Prints the time averaging table of a race from figures already worked out. It writes the banner,
 * title and headings, then walks the summary rows in their present order, and ends with the
 * scratched runners and the end of the print job. The averages are read as passed in and not
 * recomputed, so they must belong to the same tables. Most cells come from the summary; the weight
 * for this race is looked up in the entries by TAB number.
 */
#include "timegraphs/TimeAveragingPrint.h"

#include "platform/PrintedBanner.h"
#include "platform/RaceDates.h"
#include "race/ScratchMark.h"
#include "rating/PrintNumber.h"
#include "timegraphs/DataView.h"
#include "timegraphs/LeadingNumber.h"

#include <algorithm>
#include <cmath>

namespace tarvex {

QString timeAveragingTitle(const TimeAveragingInputs& in)
{
    // Trailing blanks are cut but leading ones stay, unlike the venue and start time, which are
    // trimmed at both ends.
    QString number = in.details.raceNumber;
    while (number.endsWith(u' '))
        number.chop(1);
    return QStringLiteral("Time averaging view, ") + in.details.venue.trimmed() + QStringLiteral(" Race ") + number
        + QStringLiteral(" on ") + in.racedatelong + QStringLiteral(" over ") + raceLengthWords(in.details.raceLength, in.metric)
        + QStringLiteral(". Start Time:-") + in.details.startTime.trimmed();
}

void printTimeAveragingView(DrawingSurface& s, const TimeAveragingInputs& in)
{
    const TimeGraphTables& t = in.tables;
    const ViewAverages& av = in.averages;
    s.setFontSize(10);
    s.setFontBold(false);
    s.setFontItalic(false);
    s.print(printedBanner());
    s.endLine();
    s.setFontSize(12);
    s.setFontUnderline(true);
    s.print(timeAveragingTitle(in));
    s.endLine();
    // The condition text brings its own ":" and so follows the date without a separator.
    s.print(QStringLiteral("Printed on ") + printedDate(in.printedOn) + in.condition);
    s.setFontUnderline(false);
    s.endLine();

    const std::pair<int, const char*> headings[] = {{1, "TAB"},   {6, "Time/av"}, {16, "Pl_LL.av"}, {27, "Di/av"},
                                                    {34, "AvWt"}, {40, "Starts"}, {48, "CuWt"},     {56, "Br"},
                                                    {60, "$S/Ra"}, {71, "Horse"}};
    for (const auto& [column, text] : headings)
        s.writeAt(column, QString::fromLatin1(text));
    s.endLine();
    s.setFontBold(false);
    s.setFontItalic(false);

    // Each value at its column, bold when its rule says so.
    auto value = [&](int column, const QString& text, bool bold) {
        // Bold is switched on after the tab and off again after the text, so a marked figure does
        // not affect the next column.
        s.tab(column);
        s.setFontBold(bold);
        s.write(text);
        s.setFontBold(false);
    };
    // The clamp keeps a row count outside the table from reading past its rows.
    const int n = std::clamp(t.rowCount, 0, TimeGraphTables::MaxRows);
    for (int r = 1; r <= n; ++r) {
        // Scratched runners get no line here; their names follow in the list at the foot.
        if (hasScratchMark(t.sum(r, 1)))
            continue;
        const QString time = t.sum(r, 2).trimmed();
        value(1, t.sum(r, 1).trimmed(), false);
        // A higher speed is better, so time is bold above the average, while place and lengths
        // below are bold under it. The comparisons are strict: a figure equal to the average stays
        // plain.
        value(6, time, leadingNumber(time) > av.time.toDouble());
        const QString cell = t.sum(r, 3);
        if (cell.contains(u'_')) {
            const PlaceLengths pl = splitPlaceLengths(cell);
            // The "_" goes back on the place, and the lengths are written right behind it without
            // a tab, so "2.5_3.1" appears joined while each half has its own bold. leadingNumber
            // stops at the "_" and still reads 2.5.
            const QString place = (pl.place + u'_').trimmed();
            const QString lengths = pl.lengths.trimmed();
            value(16, place, leadingNumber(place) < av.place.toDouble());
            s.setFontBold(leadingNumber(lengths) < av.lengths.toDouble());
            s.write(lengths);
            s.setFontBold(false);
        } else {
            // A cell that cannot be split is printed whole, unmarked.
            value(16, cell.trimmed(), false);
        }
        value(27, t.sum(r, 4).trimmed(), false);
        value(34, t.sum(r, 8).trimmed(), false);
        value(42, t.sum(r, 6).trimmed(), false);
        const double tab = std::round(leadingNumber(t.sum(r, 1)));
        // TAB 1 is entry 0. The range is checked while the number is still a double, before the
        // cast to an index. A cell without a number gives 0 and prints a blank weight.
        const bool hasSlot = tab >= 1 && tab <= static_cast<double>(in.entries.size());
        value(48, hasSlot ? printNumber(in.entries.at(static_cast<std::size_t>(tab) - 1).WeightThisRace) : QString(), false);
        value(56, t.sum(r, 7).trimmed(), false);
        const QString money = t.sum(r, 10).trimmed();
        // The "$" is added only to the printed text; with it in front leadingNumber would give 0.
        value(60, u'$' + money, leadingNumber(money) > av.money.toDouble());
        value(71, u' ' + t.sum(r, 11), false);
        s.endLine();
    }
    s.endLine();
    s.print(QStringLiteral("Scratched: ") + scratchedList(t));
    s.endDoc();
}

} // namespace tarvex
