/*
 * Holds two built-in HTML help pages as string constants and registers them, one under context 900
 * for the race screen and one under 999 for its run graph. The pages are fixed text that nothing
 * ties to the screen's code, so a changed button caption, runner colour or typing rule has to be
 * carried over here by hand. The constants are private to this file and leave it through
 * registerRaceScreenHelp().
 */
#include "race/screens/RaceScreenHelp.h"

#include "platform/HelpTopics.h"

#include <QString>

namespace tarvex {
namespace {

// A raw string: line breaks and quotes go into the page as typed, and the text ends at the first
// closing bracket directly followed by a double quote, so that pair must not occur in the wording.
// Angle brackets are markup here and have to be escaped to show as characters.
const char* const kRaceScreenHelp = R"(
<p>The race screen shows the race that is open: its details along the top and its runners by TAB number,
each in the colour of its state. Everything you do to a race starts here.</p>
<h3>The race's details</h3>
<p>Venue, prize money, race number, track condition, race length, date (MM_DD_YY) and start time. Correct
them before you rate the race; they are checked, and saved with the race, each time you edit a runner, rate
the field or show its data. Move between the boxes with Tab and Shift+Tab; Enter only reminds you of
that. In the length, date and time boxes the first key you type replaces what the box held, and Backspace
empties the box. Type the date's six digits and the separators are put in for you (010502 becomes
01_05_02); the start time likewise (1230 becomes 12.30).</p>
<h3>Previous race and next race</h3>
<p>The scroll bar moves to race 1 to 10 of the same meeting: the races whose file names differ only in the
number after <b>R_</b>. If that race's file is not in the folder you are told so and stay on this race.</p>
<h3>The runners</h3>
<p>Each label shows the horse's name and, in brackets, its barrier after scratchings. The colours:</p>
<ul>
<li>black: updated and rated;</li>
<li>cyan: not rated yet;</li>
<li>blue: rated, but its jockey is not;</li>
<li>red: scratched;</li>
<li>magenta: first start, no form.</li>
</ul>
<p>Click a runner for its menu: rate or edit its form, scratch it (or undo the scratching, which gives it
back the state it had), show its run graph, or take it out of the calculations while it still runs. A
scratching moves every runner drawn outside the scratched one in by one barrier. Every change is saved to
the race's horse form file at once. Click the screen's background to clear the highlight.</p>
<h3>The buttons</h3>
<ul>
<li><b>Show rating(s), search data, print.</b> rates the field and opens the analysis screen.</li>
<li><b>Show data/graphs</b> shows the runners' time data and graphs.</li>
<li><b>Another meeting</b> opens another race's horse form file (<b>.tvx</b>) in place of this one.</li>
<li><b>Exit</b> saves the runners' states and goes back to the start screen.</li>
</ul>
)";

const char* const kRunGraphHelp = R"(
<p>The run graph shows one runner's last five run times beside the field's average, with its averages of
place, lengths lost, prize money, weight and distance, and its rating out of 10.</p>
<ul>
<li><b>Next</b> and <b>Back</b> move to the next or previous runner, passing over scratched runners and
first starters.</li>
<li><b>Show detailed form</b> opens the shown runner's form.</li>
<li><b>Close</b> hides the graph and shows the runner list again.</li>
</ul>
)";

} // namespace

void registerRaceScreenHelp()
{
    // Both pages are decoded as UTF-8, so letters beyond ASCII come out right only while the
    // literals are compiled as UTF-8.
    registerHelpTopic(900, QStringLiteral("The race screen"), QString::fromUtf8(kRaceScreenHelp));
    registerHelpTopic(999, QStringLiteral("The run graph"), QString::fromUtf8(kRunGraphHelp));
}

} // namespace tarvex
