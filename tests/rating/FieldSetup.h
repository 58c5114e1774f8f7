#pragma once
// Test helper: a race state as loading a race leaves it (field by TAB number, barriers after
// scratchings, race details), and form records with every scoring field spelled out.
#include "fixtures/RaceFixture.h"
#include "race/RaceState.h"

#include <QString>

namespace tarvex::ratingtest {

// A runner with every scoring field spelled out: a last-start winner of a 1400 race as rich as a race of
// 50000 (class ratio 1), a long time ago, carrying 1 kg more. Tests set the fields they care about.
HorseRecord plainRunner(const QString& name, int tab, int barrier);

// Writes the race to `folder` and sets `race` as loading it does: racebase, the field (slot = TAB
// number) with barriers after scratchings, racedate, raceprize, units and condition flags.
void loadRace(RaceState& race, const fixtures::RaceFixture& fixture, const QString& folder);

// Sets exactly one of the five condition flags.
void setCondition(RaceState& race, int condition);

} // namespace tarvex::ratingtest
