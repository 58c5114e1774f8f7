/*
 * Keeps the built-in help pages in one map keyed by context number and hands out copies of them.
 * The map is made with its two starting topics when any function here first touches it; later
 * registrations add to it or replace entries. A lookup that finds nothing builds a fallback page
 * on the spot without storing it, so hasHelpTopic() stays false for that number. The map has no
 * lock, so registration and lookup must not run at the same time on different threads.
 */
#include "platform/HelpTopics.h"

#include <map>

namespace tarvex {
namespace {

// The raw string ends at the first closing parenthesis followed by a double quote, so the page
// text must not hold that pair. The folder name and the file ending are plain text here and have
// to be changed by hand when the program's own change.
const char* const kStartScreenHelp = R"(
<p>This is the first screen of Tarvex for Horses. From here you either open a race that has been saved
before or enter a new race from your form guide.</p>
<h3>Load a saved race</h3>
<p>Opens a file dialog in the program's folder (<i>Tarvex V2001</i>). Choose the race's horse form file,
the file whose name ends in <b>.tvx</b>. Tarvex reads the race's details, every runner's form and, for a
race prepared elsewhere, its time-graph data, and opens the race screen. If you cancel the dialog you stay
on this screen.</p>
<h3>Enter a race from scratch</h3>
<p>Opens the race-entry panel, in which you type six details of a new race from the printed form guide:
track name, race date, race number, race length, prize money and the number of acceptors. Choose the units
first: metres and kilograms, or furlongs and pounds. When you press <b>Create file and go on</b> the race's
details file is created and the race screen opens, ready for you to enter each runner's form. The panel's
own Help button explains each box.</p>
<h3>Help</h3>
<p>Shows this page.</p>
<h3>Quit</h3>
<p>Ends the program. Nothing needs saving here: a race's files are written as you work on it.</p>
)";

// The limits, the date form and the file name example are written out as text, not taken from the
// code that applies them, so a change to those rules has to be repeated here.
const char* const kRaceEntryHelp = R"(
<p>Type the details of a new race as your form guide prints them, then press <b>Create file and go on</b>.
Move from box to box with the Tab key (Shift+Tab goes back). In the boxes for date and numbers,
Backspace empties the whole box, so that you can type the value again.</p>
<h3>Units</h3>
<ul>
<li><b>Use Metres/Kg</b>: race lengths in metres, weights in kilograms (Australia, New Zealand, Asia
and Europe). This is chosen when the panel opens.</li>
<li><b>Use Furlongs/lbs</b>: race lengths in furlongs and yards, weights in pounds (United Kingdom and
USA).</li>
</ul>
<h3>The six boxes</h3>
<ul>
<li><b>Track name</b>: the name of the meeting, as the betting agencies write it (for example
BELMONT). It becomes part of the race's file name.</li>
<li><b>Race date</b>: month, day and year as MM_DD_YY. Today's date is filled in; type six digits and
the separators are put in for you (040502 becomes 04_05_02).</li>
<li><b>Race number</b>: the number of the race on the day, up to two digits.</li>
<li><b>Race length</b>: in metres from 800 to 4000; or, with furlongs and pounds, furlongs (4 to 30),
yards (880 to 6600), or furlongs and yards joined by a dash (7-30 is 7 furlongs 30 yards).</li>
<li><b>Prize Money</b>: the total prize money of the race, in dollars, up to seven digits.</li>
<li><b>Acceptors</b>: the number of acceptances for the race, scratchings included.</li>
</ul>
<h3>Create file and go on</h3>
<p>Checks that every box holds something, in the order of the boxes, and tells you which one is missing.
It then makes the race's file name from the track name, the date and the race number (for example
<i>BELMONT 04_05_02 R_1.trk</i>). If a race of that name has been created before, you are asked to try
another name and nothing is overwritten. The race length must lie within the limits above. When all is
well the race details file is written and the race screen opens, where you enter the runners' form.</p>
<h3>Go Back</h3>
<p>Hides the panel and returns to the start screen. What you typed stays in the boxes.</p>
)";

// Returns a reference, so callers change the shared map itself. As a static inside a function it
// is built on first use, which lets another source file register topics even during its own static
// initialisation.
std::map<int, HelpTopic>& topics()
{
    // Runs once, before the first caller gets the map. A topic registered for 201 therefore
    // replaces the built-in one and is not overwritten by it later.
    static std::map<int, HelpTopic> registry = [] {
        std::map<int, HelpTopic> t;
        t[201] = HelpTopic{201, QStringLiteral("Welcome to Tarvex for Horses"), QString::fromUtf8(kStartScreenHelp)};
        t[202] = HelpTopic{202, QStringLiteral("Entering a new race"), QString::fromUtf8(kRaceEntryHelp)};
        return t;
    }();
    return registry;
}

} // namespace

void registerHelpTopic(int context, const QString& title, const QString& html)
{
    // The number is stored both as the key and inside the topic, and the two must agree. The last
    // registration of a number wins.
    topics()[context] = HelpTopic{context, title, html};
}

bool hasHelpTopic(int context)
{
    // Counting leaves the map as it is; the index operator would insert an empty topic for an
    // unknown number.
    return topics().count(context) != 0;
}

HelpTopic helpTopic(int context)
{
    const auto found = topics().find(context);
    if (found != topics().end())
        return found->second;
    // The page carries the number asked for: an unregistered 305 gives "help topic 305" in its
    // text.
    return HelpTopic{context, QStringLiteral("Tarvex for Horses Help"),
                     QStringLiteral("<p>There is no help for this part of the program yet (help topic %1).</p>"
                                    "<p>Every screen's Help button shows the help of that screen.</p>")
                         .arg(context)};
}

} // namespace tarvex
