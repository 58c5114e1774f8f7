#pragma once
// The time graph of the graph screen as data: for each unscratched runner, in the order of the chosen
// runs, five bars (the fifth-last to the last run) and the field's average as a flat line, every value
// the speed less a baseline (14.8 metric, 16.18 imperial), so a slower run stands below the axis. The
// screen draws it as a bar series and a line series on one category axis.
#include "race/RaceState.h"
#include "timegraphs/TimeGraphState.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace tarvex {

struct TimeGraphChart {
    static constexpr int BarSeries = 5;

    QStringList categories; // one label per runner drawn, left to right
    std::array<std::vector<double>, BarSeries> bars; // series 1 (fifth-last run) to 5 (last run), by category
    std::optional<double> average;  // the line's value in every category; none when no runner is drawn
    QString scratchedCaption;       // "Scratched: " and the scratched TABs, each followed by "."
    std::optional<QString> switchCaption; // the compress button's new caption, when the draw changes it
    bool allRunners = false;        // the full view (labels are the TAB alone)
};

// The legend's names of the six series ("5th last" .. "Last run", "Race ave"), two words a line.
const std::array<QString, 6>& timeGraphSeriesNames();

// The baseline speed of the graph.
inline double timeGraphBaseline(bool metric) { return metric ? 14.8 : 16.18; }

// allgraph: orders timerows for the run count graph.graphruns (1 to 5, or 6 for Average, after which the
// count is 5), works out what to draw and moves the compress switch on (see TimeGraphState).
TimeGraphChart allgraph(RaceState& race, TimeGraphState& graph);

// What a run button (1 to 5) or Average (6) does before it draws: the compress button is enabled with an
// empty caption when the race has more than 10 runner slots (returns true then).
bool runButtonEnablesSwitch(const RaceState& race);

} // namespace tarvex
