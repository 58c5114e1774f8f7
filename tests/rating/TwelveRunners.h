#pragma once
// Test race: twelve runners at a Dead 1400 m race worth 50000 on 03_20_02, ten of them rated (TAB 4
// saved without a jockey), TAB 11 scratched from barrier 7 and TAB 12 left out of the ratings. Each rated
// runner takes a different path through scoring; the expected figures are worked out by hand in
// WholeRaceTest.cpp.
#include "fixtures/RaceFixture.h"

namespace tarvex::ratingtest {

fixtures::RaceFixture twelveRunners();

} // namespace tarvex::ratingtest
