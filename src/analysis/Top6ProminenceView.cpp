/*
 * Ranks the rating rows by prominence and draws the leading ones, with colour showing which
 * factors pass rangeTest. Top6prominence builds the profile, passes it on with the rows to
 * drawTop6Prominence and returns the profile's file warning. The colour is state of the surface:
 * the two factor helpers set it before they write and leave it as the last value needed it, so the
 * code after them sets its own.
 */
#include "analysis/Top6ProminenceView.h"

#include "analysis/ProminenceRanking.h"
#include "analysis/ProminenceReport.h"
#include "analysis/ShortNumber.h"
#include "race/RaceCodes.h"

#include <algorithm>

namespace tarvex {
namespace {

using namespace PaletteIndex;

// A tag in white and its value in yellow when inside the range; one white text when outside.
void factor(DrawingSurface& s, const QString& tag, const QString& value, bool inside)
{
    s.setForeColor(paletteColor(kWhite));
    if (!inside) {
        s.write(tag + value);
        return;
    }
    s.write(tag);
    s.setForeColor(paletteColor(kYellow));
    s.write(value);
}

// A tag in its own colour and the value in yellow or white.
void colouredFactor(DrawingSurface& s, int tagColour, const QString& tag, const QString& value, bool inside)
{
    s.setForeColor(paletteColor(tagColour));
    s.write(tag);
    s.setForeColor(paletteColor(inside ? kYellow : kWhite));
    s.write(value);
}

} // namespace

// A field of 2 gives 0, 5 gives 5 and 20 gives 16.
int top6ProminenceListLimit(int n)
{
    return n < 3 ? 0 : std::min(n, 16);
}

// A field of 6 gives 3, 12 gives 5 and 13 gives 7. Large fields keep 7, whereas timeGraphLimit
// falls back to 0 above 20.
int top6ProminenceTimeGraphLimit(int n)
{
    if (n < 3)
        return 0;
    if (n <= 6)
        return 3;
    return n <= 12 ? 5 : 7;
}

void drawTop6Prominence(DrawingSurface& s, std::vector<RunnerRecord>& ratings, const TimeGraphTables& timegraph,
                        const WinningRangeProfile& profile)
{
    // Comes first because the loop below takes its rows from the front of the vector; the caller's
    // rows stay in this order afterwards.
    sortprominence(ratings, timegraph);
    s.clear();
    s.write(prominenceLegend());
    s.setForeColor(paletteColor(kYellow));
    s.print(winningRangeLegend());
    s.setForeColor(paletteColor(kWhite));
    s.endLine();

    const int n = static_cast<int>(ratings.size());
    // The bound follows the number of rating rows, not the number of rows listed: 20 rows list 16
    // runners but are tested with the bound for 20.
    const int bound = top6ProminenceTimeGraphLimit(n);
    for (int i = 0; i < top6ProminenceListLimit(n); ++i) {
        const RunnerRecord& row = ratings[static_cast<std::size_t>(i)];
        const RangeMarks marks = rangeTest(row, profile, bound);
        s.setForeColor(paletteColor(marks.tab ? kYellow : kWhite));
        s.write(u' ' + trimmedShortNumber(std::int64_t{row.TabNumber}));
        s.tab(6);
        s.setForeColor(paletteColor(kWhite));
        s.write(row.Name.trimmed() + u' ');
        s.write(QStringLiteral("_"));
        s.setFontBold(true);
        s.write(u'P' + trimmedShortNumber(prominenceScore(row.ProminenceSum)));
        s.setFontBold(false);
        factor(s, QStringLiteral("_L2F"), trimmedShortNumber(row.LastTwoFinish), marks.lastTwo);
        factor(s, QStringLiteral("_SR%"), trimmedShortNumber(row.PlaceStrikeRate), marks.place);
        colouredFactor(s, kLightGreen, profile.FromFile ? QStringLiteral("_R") : QStringLiteral("_R "),
                       trimmedShortNumber(row.Rating), marks.rating);
        // QString::remove changes the string it is called on, so the blanks are taken out of a
        // copy and the row keeps its text.
        colouredFactor(s, kLightCyan, QStringLiteral("_T"), QString(row.TimeGraphPos).remove(u' '), marks.timeGraph);
        s.setForeColor(paletteColor(kWhite));
        s.write(QStringLiteral("_LL ") + trimmedShortNumber(row.LengthsLost));
        const Currency change = weightChange(row);
        // A gain gets its plus sign from the tag and is drawn as outside the range, in step with
        // rangeTest, which passes only changes of zero or less. A loss brings its own minus sign:
        // 2 gives "_Kg+2" and -1.5 gives "_Kg-1.5".
        if (change > Currency())
            factor(s, QStringLiteral("_Kg+"), trimmedShortNumber(change), false);
        else
            factor(s, QStringLiteral("_Kg"), trimmedShortNumber(change), marks.weight);
        s.endLine();
        s.setForeColor(paletteColor(kWhite));
    }
}

QString Top6prominence(DrawingSurface& surface, const RaceState& race, RatingState& rating, ResultsState& results)
{
    // Building the profile also clears results.tally and, when the track's file can be read, fills
    // it again, so each drawing replaces the tally that stood there.
    const WinningRangeProfile profile = buildWinningRangeProfile(race, results);
    drawTop6Prominence(surface, rating.ratings, race.timegraph, profile);
    return profile.fileWarning;
}

} // namespace tarvex
