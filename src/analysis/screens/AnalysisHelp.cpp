/*
 * Holds the analysis screen's built-in help as five HTML pages and hands them to the help registry
 * under fixed context numbers. The numbers tie the pages to the screen: PrPV stores one on a
 * control, and F1 looks up the number found at or above the control with the focus. PrPV's
 * constructor calls the registration, so the pages are in place before the screen can take a key.
 * The text repeats captions, marks and counts that are set in other code, so a change there needs
 * the same change here.
 */
#include "analysis/screens/AnalysisHelp.h"

#include "platform/HelpTopics.h"

namespace tarvex {
namespace {

// A raw string lets the HTML hold quotes and line breaks unescaped; the line break after the
// opening bracket is white space that HTML ignores.
const char* const kAnalysisHelp = R"(
<p>This screen opens when you rate a race from the race screen. It shows the race at the top, the
strike-rate search of past results in the middle, and below it the black panel on which Tarvex draws its
suggested bets for the race. Choose what the panel shows with the options on the right.</p>
<h3>Show top 6 by seeding</h3>
<p>The six runners Tarvex suggests, best first. Each line shows the runner's TAB number and name, then its
marks:</p>
<ul>
<li><b>(W/P)</b> on the first runner: the suggested best Win/Place bet.</li>
<li><b>(F)</b>: the runner that ran the fastest last race.</li>
<li><b>R</b> and a number (light green): Tarvex's rating of the runner, out of 10.</li>
<li><b>T</b> and a number (light cyan): the runner's place on the time average graph, scratched runners
left out.</li>
<li>Between the stars: last two finishes (L2F, lower is better), place strike rate in per cent, finish
calculation (FCalc, higher is better), prize money per win or place ($Ave) and the number of runs.</li>
</ul>
<p>Each time this view is drawn the field is rated again from the saved form and the time-graph data are
read again, so it always shows the race as it is saved. Choosing the option also sorts the rated runners
by rating, then last two finishes, finish calculation and speed. A race entered by hand has no time-graph
data until you build them; Tarvex then tells you that the file is in manual mode.</p>
<h3>Show as Always 3,4,5</h3>
<p>The top three, four and five runners as Always bets of 3, 4 and 5 horses.</p>
<h3>Show as Leg in Trifecta</h3>
<p>The top two runners for leg 1, the top four for leg 2 and all six for leg 3. Leg 3 may take the whole
field.</p>
<h3>Show 2 best Win/Place</h3>
<p>The top two runners as Win/Place bets. When the first of them also ran the fastest last race it is
marked <b>(F)</b> and <b>(S)</b>, a special.</p>
<h3>Jockey rating included</h3>
<p>Tick the box to rate the field again without the jockeys' points; the caption then reads <i>Jockey
rating not included</i>. Click again to put them back. The seeding is drawn again each time, and the
last line of the panel says which way the ratings were made.</p>
<h3>Print top 6</h3>
<p>Closes this screen and prints the rating view of the whole field and of the top six, in as many copies
as you choose in the printer dialog.</p>
<h3>Go back</h3>
<p>Closes this screen and returns to the race screen without printing.</p>
)";

// The counts 3, 4 and 5 are also named in the main page's section on this view, so the two texts
// must change together.
const char* const kAlwaysHelp = R"(
<p>An Always bet takes every order of the runners you choose. Tarvex suggests its top three runners for an
Always bet of 3 horses, its top four for 4 horses and its top five for 5 horses. The runners are listed
with their TAB numbers in the order of the suggested seeding.</p>
)";

// The legs nest: the two runners of leg 1 are also in leg 2, and those four are also in leg 3.
const char* const kLegHelp = R"(
<p>A Trifecta taken in legs: the first place from leg 1, the second from leg 2 and the third from leg 3.
Tarvex puts its top two runners in leg 1, its top four in leg 2 and all six of its top six in leg 3. You
could take the whole field in leg 3 for a wider bet.</p>
)";

// The two captions quoted here are the wording of kJockeyIncluded and kJockeyLeftOut in PrPV.cpp.
const char* const kJockeyHelp = R"(
<p>Jockeys earn points in the rating of their runners. Tick <b>Jockey rating included</b> to rate the field
again without those points, so that you can see how the runners stand on their form alone; the caption
then reads <i>Jockey rating not included</i>. Click again to put the points back. Each click rates the
field again and draws the suggested seeding; printing the top six afterwards follows your choice.</p>
)";

// PrPV's own part in this is small: its button sets printtop6 and closes the screen, and the
// printing comes after that.
const char* const kPrintHelp = R"(
<p><b>Print top 6</b> closes the analysis screen and opens the printer dialog. For every copy you ask for,
Tarvex rates the field again and prints the rating view of the whole field followed by the top six. If you
cancel the printer dialog nothing is printed.</p>
)";

} // namespace

// Runs each time a PrPV is built, so the same five numbers are registered again whenever the
// screen is opened anew.
void registerAnalysisScreenHelp()
{
    // The general page: several controls share 800, among them the picture box, the Go back button
    // and three of the view options.
    registerHelpTopic(800, QStringLiteral("The analysis screen"), QString::fromUtf8(kAnalysisHelp));
    registerHelpTopic(801, QStringLiteral("Always bets of 3, 4 and 5 horses"), QString::fromUtf8(kAlwaysHelp));
    registerHelpTopic(802, QStringLiteral("Leg in Trifecta"), QString::fromUtf8(kLegHelp));
    registerHelpTopic(803, QStringLiteral("Jockey rating"), QString::fromUtf8(kJockeyHelp));
    // The number does not follow on from 803 because it must match the 807 that the Print top 6
    // button carries.
    registerHelpTopic(807, QStringLiteral("Printing the top six"), QString::fromUtf8(kPrintHelp));
}

} // namespace tarvex
