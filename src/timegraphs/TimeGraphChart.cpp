/*
 * Works out the field's time graph as plain data. allgraph sorts the run rows, sets the scratched
 * runners apart, decides how many of the rest to draw and fills the labels, bars and average. It
 * changes both of its arguments: the row order in the race, and the run count and compress switch
 * in the graph state. Calling it twice can therefore give two different views.
 */
#include "timegraphs/TimeGraphChart.h"

#include "race/ScratchMark.h"
#include "race/TimeGraphSorts.h"
#include "timegraphs/LeadingNumber.h"
#include "timegraphs/TimeGraphOrder.h"

#include <algorithm>

namespace tarvex {
namespace {

constexpr int kTopRunners = 10;

// The figure less the baseline, taken to four decimals.
double lessBaseline(double value, double baseline)
{
    // Subtracting as Currency keeps binary residue out of the bars: 16.8 less 14.8 gives exactly
    // 2.
    return (Currency::fromDouble(value) - Currency::fromDouble(baseline)).toDouble();
}

} // namespace

const std::array<QString, 6>& timeGraphSeriesNames()
{
    static const std::array<QString, 6> names = {QStringLiteral("5th\nlast"), QStringLiteral("4th\nlast"),
                                                 QStringLiteral("3rd\nlast"), QStringLiteral("2nd\nlast"),
                                                 QStringLiteral("Last\nrun"), QStringLiteral("Race\nave")};
    return names;
}

// Exactly 10 slots do not enable the switch, since the short view would hide nobody.
bool runButtonEnablesSwitch(const RaceState& race) { return race.horsecount > kTopRunners; }

TimeGraphChart allgraph(RaceState& race, TimeGraphState& graph)
{
    TimeGraphTables& t = race.timegraph;
    const double baseline = timeGraphBaseline(race.metric);
    // A count of 0 matches neither branch: the rows keep their order and every bar below comes out
    // as 0.
    if (graph.graphruns >= 1 && graph.graphruns <= 5) {
        sortByLastRuns(t, graph.graphruns);
    } else if (graph.graphruns == 6) {
        // The scratchings are brought up to date before the sort by average. The count then
        // becomes 5 so that all five runs are drawn; if it stays 5, the next draw sorts by the
        // five-run sum instead of the average.
        checkScratchings(race);
        sortByLastRuns(t, 6);
        graph.graphruns = 5;
    }

    // The unscratched rows in their new order; the scratched ones are named and leave the field's total.
    std::vector<int> shown;
    double total = t.average;
    QString scratched;
    const int n = std::clamp(t.rowCount, 0, TimeGraphTables::MaxRows);
    for (int r = 1; r <= n; ++r) {
        const QString& tab = t.row(r, 1);
        // The position counts from 1, with 0 for no mark, so the text before the mark has mark - 1
        // characters.
        if (const int mark = scratchMarkPosition(tab)) {
            scratched += tab.left(mark - 1) + u'.';
            // t.average is a sum over the runners, so a scratched runner's own average (column 7)
            // is taken out before the division by the unscratched count.
            total -= leadingNumber(t.row(r, 7));
        } else {
            shown.push_back(r);
        }
    }
    const int k = static_cast<int>(shown.size());

    TimeGraphChart chart;
    int drawn = k;
    // The switch flips for the next draw: false draws everybody and sets it true; true with more
    // than 10 runners draws 10 and sets it false. With 14 unscratched the caption is "&Include
    // last 4". When it is true and 10 or fewer remain, all are drawn with the long labels, and
    // switch and caption stay as they are.
    if (!graph.compressgraph) {
        chart.allRunners = true;
        graph.compressgraph = true;
        chart.switchCaption = QStringLiteral("&Back to, top 10");
    } else if (k > kTopRunners) {
        drawn = kTopRunners;
        graph.compressgraph = false;
        chart.switchCaption = QStringLiteral("&Include last ") + QString::number(k - kTopRunners);
    }

    for (int i = 0; i < drawn; ++i) {
        const int r = shown[static_cast<std::size_t>(i)];
        const QString tab = t.row(r, 1).trimmed();
        if (chart.allRunners) {
            chart.categories << tab;
        } else {
            // Cuts the figure to four characters, so 16.8303 shows as "16.8".
            auto part = [&](int c) { return decimalText(leadingNumber(t.row(r, c))).left(4); };
            chart.categories << tab + u'_' + part(8) + u'\n' + part(9);
        }
        for (int s = 1; s <= TimeGraphChart::BarSeries; ++s) {
            const double speed = leadingNumber(t.row(r, s + 1));
            // Series s comes from column s + 1. With a count of 2 the test is s > 3, so series 4
            // and 5 (columns 5 and 6) are drawn. Unchosen runs and runs without a speed still add
            // a 0, which keeps each series as long as the categories.
            const bool chosen = s > 5 - graph.graphruns && speed > 0;
            chart.bars[static_cast<std::size_t>(s - 1)].push_back(chosen ? lessBaseline(speed, baseline) : 0.0);
        }
    }
    // The field's average over the runners drawn from; without any runner there is no line.
    if (k > 0)
        chart.average = total / k - baseline;
    chart.scratchedCaption = QStringLiteral("Scratched: ") + scratched;
    return chart;
}

} // namespace tarvex
