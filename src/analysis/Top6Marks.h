#pragma once
// What the top-six views read off a slot: the number value of its TAB text (how slots are matched to
// rating rows and time-graph rows) and whether it holds the runner with the fastest last race.
#include "rating/PickRef.h"

#include <QString>

namespace tarvex {

// The number value of a TAB text ("5", "5   " and "5_S" are all 5; a blank text is 0).
double tabValue(const QString& tabText);

// True when the slot's TAB text, trimmed, equals the fastest-last-race pick's TAB text, trimmed (exact
// text comparison). A blank TAB text names no runner and never carries the mark.
bool isFastestLastRace(const QString& slotTab, const PickRef& fastest);

} // namespace tarvex
