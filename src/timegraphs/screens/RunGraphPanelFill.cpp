/*
 * Fills and shows the run graph panel for the race's current runner. do1Graph re-rates the field,
 * looks the runner up, then passes the prepared title, bars and text to the frame, chart and
 * picture box. The chart view is created on the first draw and found again by its object name
 * later, while its series and axes are rebuilt each time. Apart from the frame, each widget of the
 * panel may be null and is then skipped.
 */
#include "timegraphs/screens/RunGraphPanelFill.h"

#include "platform/Twips.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ScreenLayout.h"
#include "race/RaceCodes.h"
#include "rating/RatedList.h"
#include "timegraphs/RunGraph.h"
#include "timegraphs/screens/ChartReset.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvex {
namespace {

const QString kChartName = QStringLiteral("RunGraphChart");

// Finding the view by name keeps one view and one layout per area however often the graph is
// drawn. The area is the parent of both and deletes them.
QChartView* chartViewIn(QWidget* area)
{
    if (auto* view = area->findChild<QChartView*>(kChartName))
        return view;
    auto* view = new QChartView(area);
    view->setObjectName(kChartName);
    view->setAccessibleName(QStringLiteral("Run times"));
    view->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    QChart* chart = view->chart();
    chart->legend()->hide();
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->setBackgroundRoundness(0);
    return view;
}

void fillChart(QChart* chart, const RunGraphBars& bars)
{
    clearChart(chart);
    auto* set = new QBarSet(QStringLiteral("Run times"));
    QStringList labels;
    // Both limits start at 0, so the axis line stays in range even when all bars lie on one side
    // of it.
    double low = 0;
    double high = 0;
    for (int k = 0; k < RunGraphBars::Columns; ++k) {
        set->append(bars.values[static_cast<std::size_t>(k)]);
        labels << bars.labels[static_cast<std::size_t>(k)];
        low = std::min(low, bars.values[static_cast<std::size_t>(k)]);
        high = std::max(high, bars.values[static_cast<std::size_t>(k)]);
    }
    // The field's average in the red of the panel's legend swatch.
    set->setSelectedColor(paletteColor(PaletteIndex::kRed));
    // Selecting the last bar is what gives it a colour of its own within the single set.
    set->selectBar(RunGraphBars::Columns - 1);
    auto* series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    // The chart is small: its labels in a small font, shown whole.
    QFont labelFont = chart->font();
    labelFont.setPointSizeF(6.5);
    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    categories->setLabelsFont(labelFont);
    categories->setTruncateLabels(false);
    chart->addAxis(categories, Qt::AlignBottom);
    auto* values = new QValueAxis;
    // Half a unit of room is left beyond the bars: values from -0.4 to 2.8 give -0.9 to 3.3, and
    // all zeros give 0 to 1, so the range is not empty. applyNiceNumbers may then widen the range
    // and choose a tick count, so the count of 3 must be set after it.
    values->setRange(low < 0 ? low - 0.5 : 0, std::max(high + 0.5, 1.0));
    values->applyNiceNumbers();
    values->setTickCount(3);
    values->setLabelFormat(QStringLiteral("%.1f"));
    values->setLabelsFont(labelFont);
    values->setTruncateLabels(false);
    chart->addAxis(values, Qt::AlignLeft);
    // The series and both axes must already belong to the chart before they can be attached; the
    // chart also owns them from then on.
    series->attachAxis(categories);
    series->attachAxis(values);
}

} // namespace

// Looks the chart up without creating it, so the result is null until the panel has been drawn
// once.
QChart* runGraphChart(const RunGraphPanel& panel)
{
    auto* view = panel.chartArea ? panel.chartArea->findChild<QChartView*>(kChartName) : nullptr;
    return view ? view->chart() : nullptr;
}

void do1Graph(RaceState& race, RatingState& rating, const RunGraphPanel& panel)
{
    // Re-rating moves curentry while it rates; the runner shown is the one asked for.
    const int slot = race.curentry;
    // The rating runs before the runner is looked up, so the rating written in the text box is the
    // new one. It takes place even when the panel then turns out to have no runner or frame.
    rerateall(race, rating);
    race.curentry = slot;
    const EntryRecord* runner = race.findEntry(slot);
    if (!runner || !panel.frame)
        return;

    panel.frame->setTitle(runGraphTitle(*runner));
    if (panel.chartArea)
        fillChart(chartViewIn(panel.chartArea)->chart(), runGraphBars(*runner, race.rungraphaverage, race.timedrunners));
    if (panel.picture)
        drawRunGraphText(panel.picture->surface(), *runner);
    if (panel.listHeading) {
        // The heading is blanked and repainted at once, without waiting for the event loop.
        panel.listHeading->setText(QString());
        panel.listHeading->repaint();
    }
    panel.frame->show();
    panel.frame->raise();
    // For a slot outside both columns the panel is still shown, at the place and size it had
    // before.
    const int left = runGraphPanelLeft(slot);
    if (left >= 0)
        placeTwips(panel.frame, left, kRunGraphPanelTop, kRunGraphPanelWidth, kRunGraphPanelHeight);
}

} // namespace tarvex
