#include "results/SearchResultCells.h"

#include <algorithm>
#include <cmath>

namespace tarvex {

const TallyRow& searchRow(const ResultsState& results)
{
    static const TallyRow blank;
    return results.tally.empty() ? blank : results.row(1);
}

TallyCells searchResultCells(const ResultsState& results, const QString& dash)
{
    const TallyRow& row = searchRow(results);
    TallyCells cells = tallyCells(row, dash);
    // A search's Place% needs a second or a third place: winners alone show none.
    const bool seconds = row.Seconds + row.Thirds > Currency();
    if (!seconds)
        cells[6] = dash;
    if (!results.chosen(Criterion::Place))
        return cells;

    // Under the place criterion: over the runners the place criterion started from.
    const double F = row.Firsts.toDouble();
    const double P = row.places().toDouble();
    const double source = results.sourcecount;
    double total = source;
    double divisor = source;
    if (results.toprange > 0) {
        total = (source - std::fmod(source, results.toprange)) / results.toprange;
        divisor = Currency::fromDouble(source / results.toprange).toDouble();
    }
    // Each runner placed comes from a race of its own, so the races are never fewer than the runners
    // placed: a criterion that thins the runners of a race (SP 1-3$ after S1-S3) leaves fewer than N of
    // them a race, and source / N then falls short of the races.
    total = std::max(total, P);
    divisor = std::max(divisor, P);
    cells[3] = QString::number(static_cast<long long>(std::max(0.0, total - P)));
    cells[4] = QString::number(static_cast<long long>(total));
    cells[5] = F > 0 && divisor > 0 ? percentText(F / divisor * 100.0) : dash;
    cells[6] = seconds && P > 0 && divisor > 0 ? percentText(P / divisor * 100.0) : dash;
    return cells;
}

} // namespace tarvex
