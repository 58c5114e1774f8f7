/*
 * Keeps the graph screen's help page as one HTML text and registers it under topic 100, the number
 * ShowGr asks for when Help is pressed.
 */
#include "timegraphs/screens/TimeGraphsHelp.h"

#include "platform/HelpTopics.h"

#include <QString>

namespace tarvex {
namespace {

// A raw literal, so quotes and line breaks need no escapes. It states limits such as ten runners
// and five runs in words, so it has to be edited along with the screen's behaviour.
const char* const kGraphScreenHelp = R"(
<p>The graph screen shows how fast each runner ran its last starts. A run's figure is its speed in metres
(or yards) a second, adjusted for the lengths it was beaten by, the track and the distance: the higher, the
faster. For a race entered by hand the figures are worked out from the last start and the start before, as
typed on each runner's form.</p>
<h3>The data view</h3>
<p>One line per runner: TAB number, average figure, average place and lengths lost, average distance, average
weight, starts counted, weight this race, barrier, prize money per win or place, and name. Figures better
than the field's average are yellow. Scratched runners are listed under the table. The four options sort the
table by figure, by place and lengths lost, by distance or by money.</p>
<h3>The time graph</h3>
<ul>
<li><b>1 run</b> to <b>5 runs</b> show the last runs of every runner as bars, fastest runners first, with the
field's average as a line.</li>
<li><b>Average</b> orders the runners by their average figure and shows all five runs.</li>
<li>With more than ten runners the graph first shows the ten fastest; the switch button then shows the rest
and back again.</li>
<li><b>data View</b> goes back to the table; <b>Print</b> prints it; <b>Back</b> closes the screen.</li>
</ul>
)";

} // namespace

// Each ShowGr constructor calls this, so the same topic is registered again whenever the screen is
// opened.
void registerTimeGraphsHelp()
{
    registerHelpTopic(100, QStringLiteral("Time graphs and the data view"), QString::fromUtf8(kGraphScreenHelp));
}

} // namespace tarvex
