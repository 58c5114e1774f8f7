#pragma once
// The printed rating view: the whole field with its figures under the race heading, and the top six
// with the marks of the suggested Win/Place bet and the fastest runner and their legend. Both sections
// go into one print job; the top-six section ends it. Drawn on any drawing surface (the printer, a PDF
// file, or a recorder in tests).
#include "platform/DrawingSurface.h"
#include "race/RaceState.h"
#include "rating/RaceHeadingTexts.h"
#include "rating/RatingState.h"

#include <QDate>

namespace tarvex {

// Prints the section that rating.ratingview selects: the whole field (1) or the top six (2), which
// also ends the job; any other value prints an empty line. The whole-field section cuts the figures of
// every rating row in place before printing it (whole dollars, two decimals of finish calculation and
// last two finishes, three of speed). `today` is the printing date.
void printratingview(DrawingSurface& printer, const RaceState& race, RatingState& rating,
                     const RaceHeadingTexts& boxes, const QDate& today);

// The race heading of the whole-field section ("Rating view, <venue> Race <number> on <date> over
// <length> metres. Start Time:- <time>"; "yards" in imperial units).
QString ratingViewHeading(const RaceState& race, const RaceHeadingTexts& boxes);

} // namespace tarvex
