#pragma once
// The rating engine's part of the program's shared state: the rating rows, the top six and their work
// areas, the view and jockey flags, and the results of scoring the runner just scored. The window
// controller owns one of these beside the RaceState (which holds the field and the rated list) and
// passes both by reference to the logic and the screens that need them.
#include "platform/Currency.h"
#include "race/EntryRecord.h"
#include "rating/RunnerRecord.h"
#include "rating/SeededRunner.h"
#include "rating/Top6Block.h"

#include <array>
#include <vector>

namespace tarvex {

// What the raters and the printed rating view work on.
namespace RatingView {
constexpr int None = 0;
constexpr int WholeField = 1; // rate the whole field; print the whole-field section
constexpr int TopSix = 2;     // the top-six pass; print the top-six section
} // namespace RatingView

struct RatingState {
    // One rating row per rated runner, in the order of the rater's main sort (1-based via rating()).
    std::vector<RunnerRecord> ratings;
    // The suggested top six.
    Top6Block top6;
    // Work areas of the top-six arrangement of a big field: the six seeded runners (1-based via
    // seededAt()) and the four meant for slots 3 to 6 (1-based via seededRestAt()).
    std::vector<SeededRunner> seeded;
    std::array<SeededRunner, 4> seededrest;

    int ratingview = RatingView::None;
    bool jockeyout = false;   // True: the jockey rating is left out of the rating totals
    bool searchdone = false;  // True: the analysis screen has just shown a search and skips its redraw
    bool printtop6 = false;   // True: the analysis screen was closed by its print button

    // The results of scoring the runner just scored, copied into the rated list at once.
    EntryRecord thisscore;
    Currency l2fscore;        // its last-two-finishes points; lower is better

    // Appends to the rated list since it was last emptied; never above the horse form file's record
    // count. The number of rated runners itself is always the size of the rated list.
    int ratedadded = 0;

    RunnerRecord& rating(int i) { return ratings.at(static_cast<std::size_t>(i - 1)); }
    const RunnerRecord& rating(int i) const { return ratings.at(static_cast<std::size_t>(i - 1)); }
    SeededRunner& seededAt(int i) { return seeded.at(static_cast<std::size_t>(i - 1)); }
    SeededRunner& seededRestAt(int i) { return seededrest.at(static_cast<std::size_t>(i - 1)); }
};

} // namespace tarvex
