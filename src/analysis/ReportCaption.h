#pragma once
// The race caption that every report sets on the report view: "Current track: ", the venue box's text
// (untrimmed), " Race ", the race number, " on ", the long race date, " over " and the length with its
// unit ("1200 metres", or "1760 yards" for a race in furlongs).
#include "race/RaceState.h"

#include <QString>

namespace tarvex {

QString reportRaceCaption(const RaceState& race);

// The race as the report captions and printed headings name it: the venue box's text (untrimmed),
// " Race ", the race number, " on ", the long race date, " over " and the length with its unit.
QString reportRaceDescription(const RaceState& race);

} // namespace tarvex
