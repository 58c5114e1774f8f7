#pragma once
// The nine figures of a strike-rate search (1st, 2nd, 3rd, Other, Total, Win%, Place%, AveWin $,
// AvePlace $), worked out once from tally row 1 and the search's figures, so that the report view, the
// printout and the search results file show the same cells; only the mark for an empty cell is the
// caller's (" -" on screen, "-" on paper and in the file).
//
// Other is the count of the other runners that matched, Total the placed ones and the others together,
// and the rates are over the runners matched; a criterion that lets through several runners of a race
// is counted runner by runner. Under the place criterion the runners matched are the ones the place
// criterion started from (sourcecount), counted per race (sourcecount / N, whole races for Other and
// Total) when a "1-N" range of seeds or time-graph positions was chosen, and never fewer than the runners
// placed (each from a race of its own): Other is never below 0, and no rate above 100%.
#include "results/ResultsState.h"
#include "results/StrikeRateTexts.h"

#include <array>

namespace tarvex {

// The headings of the nine figures and the character columns (from 1) of the headings and the figures.
inline constexpr std::array<const char*, 9> kSearchHeadings{"1st",  "2nd",    "3rd",      "Other",     "Total",
                                                            "Win%", "Place%", "AveWin $", "AvePlace $"};
inline constexpr std::array<int, 9> kSearchHeadingColumns{1, 5, 10, 15, 22, 30, 38, 47, 57};
inline constexpr std::array<int, 9> kSearchFigureColumns{1, 5, 10, 15, 22, 30, 40, 50, 60};

// Tally row 1 of the last search, or a blank row when the tally is empty ("Reset all" empties it).
const TallyRow& searchRow(const ResultsState& results);

// The cells for tally row 1 (searchRow); changes nothing.
TallyCells searchResultCells(const ResultsState& results, const QString& dash);

} // namespace tarvex
