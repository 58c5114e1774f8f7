#pragma once
// Three bet suggestions of the analysis screen made from the six seeded picks of the last rating run:
// Always bets of the top three, four and five picks; a Leg-in-Trifecta with the top two, four and six
// picks as its legs; and the two best Win/Place bets, with a special mark when the first pick also ran
// the fastest last race. They read the top six only and write nothing.
//
// Each clears the surface and draws its view at text size 6; the size it leaves stays in force for the
// next drawing that sets none: 6 after the Always and Win/Place views, 8 after the Leg-in-Trifecta view.
#include "platform/DrawingSurface.h"
#include "rating/Top6Block.h"

namespace tarvex {

void showalways345(DrawingSurface& surface, const Top6Block& top6);
void showlegintrifecta(DrawingSurface& surface, const Top6Block& top6);
void showbest2winplace(DrawingSurface& surface, const Top6Block& top6);

} // namespace tarvex
