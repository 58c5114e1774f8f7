#pragma once
// The analysis screen's eight report buttons ("Reports" 0 to 7): report n = button n - 1 counts the
// track's results file into the tally, draws its table on the report view and shows the view modally;
// the view's Print prints the same rows (report kinds 1 to 8).
#include "race/RaceState.h"
#include "results/ResultsState.h"

class QWidget;

namespace tarvex {

// The press of report button `index` (0 to 7). Empties the tally; with no results file known it stops
// there and shows nothing. Otherwise it reads the results file (read-only, closed again before the view
// shows: a missing file counts as empty), sets the report kind, leaves the report's rows in the tally
// and shows them on the report view until the user closes it. A file that cannot be read gives a
// message naming it, and nothing is shown. Returns true when the report view was shown.
bool reports_Click(int index, RaceState& race, ResultsState& results, QWidget* parent = nullptr);

// Registers the printed strike-rate reports (kinds 1 to 8) with the report view's Print: each copy
// prints the rows left in the tally under the venue box's text and today's date.
void registerStrikeRatePrinting(const RaceState& race, ResultsState& results);

} // namespace tarvex
