#pragma once
// The run graph of one runner on the race screen (do1Graph): its title with the number of starts, the
// bars of its last five run figures beside the field's average figure, each less a fixed baseline of
// 14, and a box of text lines with its averages and its rating.
#include "platform/DrawingSurface.h"
#include "race/EntryRecord.h"

#include <QString>
#include <array>

namespace tarvex {

struct RunGraphBars {
    static constexpr int Columns = 6;
    std::array<double, Columns> values{};   // runs 1 to 5 (5 the last), then the field's average
    std::array<QString, Columns> labels;    // "1" to "5", "Ave"
};

// The panel's title: the trimmed display name, ":", the starts and " start" or " starts".
QString runGraphTitle(const EntryRecord& runner);

// The bars: a run's figure less 14 (0 for a run without a figure); the average is the field's total
// (`timeAverage`) over the runners timed (`timedRunners`) less 14, or 0 when no runner is timed.
RunGraphBars runGraphBars(const EntryRecord& runner, double timeAverage, int timedRunners);

// The seven lines of the text box: each label in light blue and its value from column 32 in black, the
// rating in light red, bold, at 10 points; the size is 8 afterwards. Clears the surface first.
void drawRunGraphText(DrawingSurface& surface, const EntryRecord& runner);

// The panel's left edge in twips for runner slot `slot`: beside the other column of lanes (2520 for
// slots 1 to 12, 550 for 13 to 24); -1 for any other slot (the panel stays where it is).
int runGraphPanelLeft(int slot);
constexpr int kRunGraphPanelTop = 1200;
constexpr int kRunGraphPanelWidth = 4015;
constexpr int kRunGraphPanelHeight = 4215;

} // namespace tarvex
