/*
 * Prepares what the run graph panel of one runner shows, without touching a chart or widget.
 * runGraphBars turns the five run figures and the field's total into heights above a baseline, and
 * drawRunGraphText writes the text box straight onto a drawing surface. The title and the panel's
 * left edge come from separate functions. They share no state, so they can be called in whatever
 * order suits the panel.
 */
#include "timegraphs/RunGraph.h"

#include "race/RaceCodes.h"
#include "rating/PrintNumber.h"

namespace tarvex {
namespace {

constexpr double kBaseline = 14;
constexpr int kValueColumn = 32;

} // namespace

QString runGraphTitle(const EntryRecord& runner)
{
    return runner.DisplayName.trimmed() + u':' + QString::number(runner.StartsValue)
        + (runner.StartsValue == 1 ? QStringLiteral(" start") : QStringLiteral(" starts"));
}

RunGraphBars runGraphBars(const EntryRecord& runner, double timeAverage, int timedRunners)
{
    // The values start at 0, so a column skipped below keeps a bar of height 0.
    RunGraphBars bars;
    const std::array<Currency, 5> runs = {runner.RunTime1, runner.RunTime2, runner.RunTime3, runner.RunTime4,
                                          runner.RunTime5};
    for (std::size_t k = 0; k < runs.size(); ++k) {
        bars.labels[k] = QString::number(k + 1);
        // A figure of 16.8 gives a bar of 2.8. Without this test a missing run would show as -14,
        // far below the axis. A figure between 0 and 14 does give a negative bar.
        if (runs[k].raw() > 0)
            bars.values[k] = (runs[k] - Currency::fromDouble(kBaseline)).toDouble();
    }
    bars.labels[5] = QStringLiteral("Ave");
    // With no runner timed (a race entered by hand) there is no field average to show.
    if (timedRunners > 0)
        bars.values[5] = timeAverage / timedRunners - kBaseline;
    return bars;
}

void drawRunGraphText(DrawingSurface& s, const EntryRecord& runner)
{
    s.clear();
    s.setForeColor(paletteColor(PaletteIndex::kBlack));
    const QString placeLengths = runner.PlaceLengthsText;
    // The text holds place and lengths joined by "_": "2.5_3.1" gives 2.5 and 3.1. Without the
    // mark the whole text counts as the place and the lengths line stays blank.
    const qsizetype mark = placeLengths.indexOf(u'_');
    const QString place = (mark < 0 ? placeLengths : placeLengths.left(mark)).trimmed();
    const QString lengths = mark < 0 ? QString() : placeLengths.mid(mark + 1).trimmed();
    const std::pair<const char*, QString> lines[] = {
        {"Place_average", place},
        {"Lengths lost average", lengths},
        {"$Won divided by (Win+Place)", u'$' + runner.MoneyText.trimmed()},
        {"Average weight carried", runner.AverageWeightText.trimmed()},
        {"Weight carried this race", printNumber(runner.WeightThisRace)},
        {"Average distance", QString::number(runner.DistanceAverage)},
    };
    // The colour is set twice per line because the surface keeps the last one set.
    for (const auto& [label, value] : lines) {
        s.setForeColor(paletteColor(PaletteIndex::kBlue));
        s.write(QString::fromLatin1(label));
        s.tab(kValueColumn);
        s.setForeColor(paletteColor(PaletteIndex::kBlack));
        s.write(value);
        s.endLine();
    }
    s.setForeColor(paletteColor(PaletteIndex::kBlue));
    s.write(QStringLiteral("Tarvex's rating out of 10"));
    s.setForeColor(paletteColor(PaletteIndex::kRed));
    s.setFontBold(true);
    s.tab(kValueColumn);
    // The size changes after the label and the tab, so only the rating figure is written at 10
    // points.
    s.setFontSize(10);
    s.write(printNumber(runner.RatingTotal));
    s.endLine();
    s.setFontSize(8);
}

int runGraphPanelLeft(int slot)
{
    // The range is tested at both ends, so slot 0 or 25 falls through to -1, which the caller
    // takes as no move.
    if (slot >= 1 && slot <= 12)
        return 2520;
    if (slot >= 13 && slot <= 24)
        return 550;
    return -1;
}

} // namespace tarvex
