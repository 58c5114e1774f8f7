/*
 * Draws the suggested seeding on a surface, either from the tables as they stand or after
 * refreshing them. showtop6seeding re-rates the field, updates the scratched marks and loads the
 * graph data, then hands over to drawtop6seeding. For each slot drawn, slotLine matches the TAB
 * number against the rating rows and the time graph and returns the texts to write. Drawing also
 * changes data: the matched rating rows have figures cut in place, so code that reads them later
 * sees the cut values.
 */
#include "analysis/SeedingView.h"

#include "analysis/ShortNumber.h"
#include "analysis/Top6Marks.h"
#include "race/GraphData.h"
#include "race/RaceCodes.h"
#include "race/ScratchMark.h"
#include "race/TimeGraphSorts.h"
#include "platform/TextNumber.h"
#include "rating/RatedList.h"

namespace tarvex {
namespace {

using namespace PaletteIndex;

// The marks and figures of one drawn slot.
struct SlotLine {
    QString ratingMark = QStringLiteral(" R0");
    QString timeMark;
    QString figures;
    bool fastest = false;
};

// Works out the marks of slot n and cuts the figures of its runner's rating rows in place. A slot whose
// TAB names no runner (the filler of a small field, TAB "0") and a runner without a rating row get " R0",
// no time-graph mark and no figures.
SlotLine slotLine(int n, const TimeGraphTables& timegraph, RatingState& rating)
{
    const Top6Slot& slot = rating.top6.slot(n);
    const double tab = tabValue(slot.Tab);
    SlotLine line;
    // With no row for the runner the mark stays as reset: three blanks, nothing at all on slot 3.
    line.timeMark = timeGraphMark(timegraph, tab, n == 3 ? QString() : QStringLiteral("   "));
    // A blank or zero TAB text skips the search, which leaves the reset mark and empty figures in
    // place.
    if (tab > 0) {
        // The loop runs on after a match, so if two rows share a TAB number both are cut and the
        // last one supplies the texts.
        for (RunnerRecord& row : rating.ratings) {
            if (static_cast<double>(row.TabNumber) != tab)
                continue;
            line.ratingMark = QStringLiteral(" R") + trimmedShortNumber(row.Rating);
            // Must come before the figures are built, because they are read back from the row:
            // last-two points of 4.1234 are then written as 4.12.
            row.cutForTop6View();
            line.figures = trimmedShortNumber(row.LastTwoFinish) + u'_' + trimmedShortNumber(row.PlaceStrikeRate)
                + QStringLiteral("%_") + trimmedShortNumber(row.FinishCalc) + QStringLiteral("_$")
                + trimmedShortNumber(row.DollarAverage) + u'_' + trimmedShortNumber(std::int64_t{row.Runs});
        }
    }
    line.fastest = isFastestLastRace(slot.Tab, rating.top6.FastestLastRace);
    return line;
}

// Leaves the surface in normal weight and white, so the legend lines can follow one another
// without a reset between them.
void legendMark(DrawingSurface& s, const QString& mark, int colour, bool bold, const QString& meaning)
{
    s.setForeColor(paletteColor(colour));
    s.setFontBold(bold);
    s.write(mark);
    s.setFontBold(false);
    s.setForeColor(paletteColor(kWhite));
    s.print(meaning);
}

} // namespace

QString timeGraphMark(const TimeGraphTables& timegraph, double tab, const QString& noMark)
{
    QString mark = noMark;
    // A blank summary cell has the number value 0, so without this test a slot with no runner
    // would match an empty row.
    if (tab <= 0)
        return mark;
    int position = 0;
    for (int r = 1; r <= TimeGraphTables::MaxRows; ++r) {
        const QString& cell = timegraph.sum(r, 1);
        // Scratched rows do not advance the count: with 3, a scratched 5 and 7 in the first rows,
        // runner 7 gets " T2". A scratched row that still matches by number takes the count
        // reached above it, here " T1" for runner 5.
        if (!hasScratchMark(cell))
            ++position;
        if (numberOfText(cell) == tab)
            mark = QStringLiteral(" T") + QString::number(position);
    }
    return mark;
}

void showtop6seeding(DrawingSurface& surface, RaceState& race, RatingState& rating)
{
    // The notice lasts for this call only, so the manual-mode message can come again on the next
    // call; a caller that wants it once keeps its own notice and uses the other form.
    ManualModeNotice notice;
    showtop6seeding(surface, race, rating, notice);
}

void showtop6seeding(DrawingSurface& surface, RaceState& race, RatingState& rating, ManualModeNotice& notice)
{
    // The refreshing steps all finish before the drawing, which reads the slots, the rating rows
    // and the time graph without checking whether they are current.
    rerateall(race, rating);
    markScratched(race);
    loadGraphData(race, notice);
    drawtop6seeding(surface, race.timegraph, rating);
}

void drawtop6seeding(DrawingSurface& s, const TimeGraphTables& timegraph, RatingState& rating)
{
    s.clear();
    s.setForeColor(paletteColor(kWhite));
    s.setFontSize(8);
    s.setFontUnderline(true);
    s.print(QStringLiteral("Suggested seeding for up to 6 Horses"));
    s.setFontUnderline(false);
    s.print();
    s.setFontSize(6);

    for (int n = 1; n <= 6; ++n) {
        const Top6Slot& slot = rating.top6.slot(n);
        // Slots 1 to 3 are drawn even when they name no runner; slots 4 to 6 are left out in that
        // case, so the view has three to six lines.
        if (n >= 4 && slot.namesNoRunner())
            continue;
        const SlotLine line = slotLine(n, timegraph, rating);

        s.setForeColor(paletteColor(kWhite));
        s.write(u' ' + slot.Tab);
        s.writeAt(6, slot.Name.trimmed());
        if (n == 1) {
            s.setForeColor(paletteColor(kYellow));
            s.setFontBold(true);
            s.write(QStringLiteral(" (W/P)"));
            s.setFontBold(false);
            s.setForeColor(paletteColor(kWhite));
        }
        // Unlike the Win/Place mark, this one does not go back to white, since the rating mark
        // sets its own colour straight after it.
        if (line.fastest) {
            s.setForeColor(paletteColor(kYellow));
            s.setFontBold(true);
            s.write(QStringLiteral(" (F)"));
            s.setFontBold(false);
        }
        s.setForeColor(paletteColor(kLightGreen));
        s.write(line.ratingMark);
        s.setForeColor(paletteColor(kLightCyan));
        s.write(line.timeMark);
        s.setForeColor(paletteColor(kWhite));
        s.print(QStringLiteral(" *") + line.figures + u'*');
    }

    s.print();
    s.setFontSize(8);
    legendMark(s, QStringLiteral(" (W/P)"), kYellow, true, QStringLiteral(" Suggested best Win/Place."));
    legendMark(s, QStringLiteral(" (F)"), kYellow, true, QStringLiteral(" Fastest last race."));
    legendMark(s, QStringLiteral(" (T*)"), kLightCyan, false, QStringLiteral(" Position on time average graph."));
    legendMark(s, QStringLiteral(" (R*)"), kLightGreen, false, QStringLiteral(" Tarvex's rating out of 10."));
    s.print(QStringLiteral(" *L2F_SR%_FCalc_$Ave_Runs*"));

    s.print();
    // The flag has a negative sense: false means that the jockey rating is included.
    if (!rating.jockeyout) {
        s.setForeColor(paletteColor(kWhite));
        s.setFontBold(false);
        s.print(QStringLiteral("***** Jockey rating included*****"));
    } else {
        s.setForeColor(paletteColor(kYellow));
        s.setFontBold(true);
        s.write(QStringLiteral("------>"));
        s.write(QStringLiteral("Jockey rating not included"));
        s.write(QStringLiteral("<------"));
        s.endLine();
        s.setFontBold(false);
    }
    s.print();
}

} // namespace tarvex
