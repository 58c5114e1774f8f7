#pragma once
// The analysis screen's race line: the venue as its box holds it, the race number, the race date, the
// length with its unit, and the date printed with the track condition, e.g.
// "NORTHFIELD Race 3 on 5-April-2002 over 1200 metres Printed on 9-May-2002:Track is Good".
#include "race/RaceState.h"

#include <QDate>
#include <QString>

namespace tarvex {

// The whole line from the race screen's boxes (race.raceDetails()), the long race date, the units and
// the condition flags; `today` is the date printed.
QString raceLine(const RaceState& race, const QDate& today);

} // namespace tarvex
