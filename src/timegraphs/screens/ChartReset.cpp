/*
 * Strips a chart of series and axes so that new ones do not pile up beside the old.
 */
#include "timegraphs/screens/ChartReset.h"

#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>

namespace tarvex {

void clearChart(QChart* chart)
{
    chart->removeAllSeries();
    // axes() returns a list of its own, so removing an axis does not disturb the loop.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

} // namespace tarvex
