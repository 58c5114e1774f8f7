/*
 * Ranks the runners by adding up their places in four separate sorts. The time-graph link has to
 * run first, because the third sort reads the lengths lost that it fills in. All sorts work on the
 * same vector, so each one starts from the order the one before left, and the caller gets the rows
 * back in rank order.
 */
#include "analysis/ProminenceRanking.h"

#include "analysis/RunnerSortKeys.h"
#include "analysis/TimeGraphLink.h"

namespace tarvex {
namespace {

using Keys = RunnerKeys;

const std::vector<Keys>& rankingOrders()
{
    static const std::vector<Keys> orders{
        {runnerKey(&RunnerRecord::PlaceStrikeRate, true), tabKey(false)},
        {runnerKey(&RunnerRecord::LastTwoFinish, false), runnerKey(&RunnerRecord::Rating, true),
         runnerKey(&RunnerRecord::FinishCalc, true), runnerKey(&RunnerRecord::Speed, true)},
        {runnerKey(&RunnerRecord::LengthsLost, false), runnerKey(&RunnerRecord::LastTwoFinish, false),
         runnerKey(&RunnerRecord::FinishCalc, true), runnerKey(&RunnerRecord::Speed, true)},
        {runnerKey(&RunnerRecord::DollarAverage, true), runnerKey(&RunnerRecord::PlaceStrikeRate, false), tabKey(true)},
    };
    return orders;
}

} // namespace

void linkTimeGraph(std::vector<RunnerRecord>& ratings, const TimeGraphTables& timegraph)
{
    forEachTimeGraphLink(ratings, timegraph, [&](RunnerRecord& row, int position, int r) {
        row.TimeGraphPos = fitText(QString::number(position), RunnerRecord::TimeGraphPosWidth);
        row.LastWeight = currencyOfText(timegraph.sum(r, 8));
        const QString& averages = timegraph.sum(r, 3);
        // Only the first "_" splits the text: "12_3.5" gives 3.5.
        const qsizetype join = averages.indexOf(u'_');
        if (join >= 0)
            row.LengthsLost = currencyOfText(averages.mid(join + 1));
    });
}

void sortprominence(std::vector<RunnerRecord>& ratings, const TimeGraphTables& timegraph)
{
    linkTimeGraph(ratings, timegraph);
    bool first = true;
    for (const Keys& order : rankingOrders()) {
        shellSortByKeys(ratings, order);
        for (std::size_t j = 0; j < ratings.size(); ++j) {
            const auto position = static_cast<std::int16_t>(j + 1);
            // The first order overwrites the total instead of adding to it, so ranking the same
            // rows again does not pile up. Places 2, 1, 3 and 4 give 10.
            ratings[j].ProminenceSum = static_cast<std::int16_t>(first ? position : ratings[j].ProminenceSum + position);
        }
        first = false;
    }
    // The total is the only key here, so equal totals have no further tie-break.
    shellSortByKeys(ratings, Keys{{[](const RunnerRecord& r) { return static_cast<double>(r.ProminenceSum); }, false}});
}

Currency prominenceScore(std::int16_t total)
{
    // Tenths are exact in four decimals.
    return Currency::fromRaw((100 - static_cast<std::int64_t>(total)) * (Currency::Scale / 10));
}

} // namespace tarvex
