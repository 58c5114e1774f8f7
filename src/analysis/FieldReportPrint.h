#pragma once
// The printed field report: the list of all runners on paper, in the order the rating rows stand (the
// TAB order the list opened in, or the sort option chosen last). One call draws one whole document in
// landscape on a print job's surface (the caller ends the job): a title line naming the race, the underlined header and one line per row, in
// the printer's face, normal weight and black. Printing cuts the finish calculation and the dollar
// average in the rows as the list does.
#include "platform/DrawingSurface.h"
#include "rating/RunnerRecord.h"

#include <vector>

namespace tarvex {

// `title` is the race caption ("Current track: ... over 1200 metres").
void printfield(DrawingSurface& doc, std::vector<RunnerRecord>& ratings, const QString& title);

} // namespace tarvex
