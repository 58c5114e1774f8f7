/*
 * Holds the horse form's help page as one block of HTML and registers it under its context number.
 * The page describes the shorthands, limits and buttons of the form, so a change to the checks or
 * to what the boxes accept needs a matching change in the text.
 */
#include "horseform/screens/HorseFormHelp.h"

#include "platform/HelpTopics.h"

#include <QString>

namespace tarvex {
namespace {

// In this raw string, quotes and line breaks are kept as written, and the text ends at the first
// closing bracket followed directly by a double quote, so that pair must not occur inside it. The
// worked figures follow the form's arithmetic: 9 x 14 + 4 = 130 and 5 x 220 + 10 = 1110.
const char* const kHorseFormHelp = R"(
<p>The horse form holds one runner's form: its career and this race at the top, its last start on the
left and its start before that on the right. Type it from the form guide, then save it; the runner is
rated again as soon as its form is saved.</p>
<h3>Typing in the boxes</h3>
<p>Move between the boxes with Tab and Shift+Tab; Enter only reminds you of that. The first key you type
in a box replaces what it held, and Backspace empties a number box. The line under the buttons says what
each box wants and how many characters it takes. Separators are put in for you:</p>
<ul>
<li>a winner's time as digits: 12209 becomes 1-22.09 (1 minute 22.09 seconds);</li>
<li>a date as digits: 110199 becomes 11_01_99 (month, day, year);</li>
<li>kilograms: 545 becomes 54.5; lengths lost: 125 becomes 12.5.</li>
</ul>
<p>In a race in furlongs and pounds, weights may be typed as stone-pounds (9-4 is 130 pounds) and race
lengths as furlongs-yards (5-10 is 1110 yards). Values are kept in the race's own units.</p>
<h3>First up and one start</h3>
<p><b>First up</b> is ticked for a horse that has not raced: the two past-start columns are hidden and only
the boxes still shown are checked and saved. Tick <b>No start before</b> for a horse that has raced only
once; the right-hand column is then hidden and left as it was.</p>
<h3>The buttons</h3>
<ul>
<li><b>Save all changes and exit</b> checks every box in turn. A box that is missing or does not look
right is highlighted and named in a message; correct it and save again. A weight outside the usual range
is asked about: answer No to keep it. Once the form is written the runner's label shows its name and
barrier.</li>
<li><b>Help</b> shows this page.</li>
<li><b>Back</b> (or <b>Stop rating</b> while the whole field is being rated) leaves without saving anything.
Closing the window does the same.</li>
</ul>
)";

} // namespace

void registerHorseFormHelp()
{
    // The bytes are decoded as UTF-8, so the source must stay in that encoding if accented letters
    // are added.
    registerHelpTopic(600, QStringLiteral("The horse form"), QString::fromUtf8(kHorseFormHelp));
}

} // namespace tarvex
