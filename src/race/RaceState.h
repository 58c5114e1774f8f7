#pragma once
// The race subsystem's part of the program's shared state: the current race's files, its details,
// the field and the rated list. The window controller owns one of these (inside the program's state
// object) and passes it by reference to the screens and the logic that need it.
#include "race/EntryRecord.h"
#include "race/HorseRecord.h"
#include "race/RaceDetailTexts.h"
#include "race/RaceHeader.h"
#include "race/TimeGraphTables.h"

#include "platform/Currency.h"

#include <QString>
#include <functional>
#include <vector>

namespace tarvex {

struct RaceState {
    QString appfolder;      // application folder, ending in "/"
    QString racefile;       // the file through which the race was chosen; "" = none yet
    QString racebase;       // racefile less its last three characters (keeps the ".")
    double horsecount = 0;  // horse form file length / 383, unrounded
    double acceptorcount = 0;
    bool metric = true;
    bool newrace = false;
    QString resultfile;     // the results subsystem's current results file; "" = look it up afresh

    HorseRecord thishorse;
    RaceHeader thisrace;

    // The field: one element per runner slot (slot = TAB number), addressed 1-based by entry().
    std::vector<EntryRecord> entries;
    // The rated list: the runners of status 0 or 9.
    std::vector<EntryRecord> rated;

    // The time-graph tables of the race.
    TimeGraphTables timegraph;
    QString timedatafile;        // the race's time-graph data file, as each reader last named it
    int timedrunners = 0;        // set by loadTimeData: the runners with form it paired with rows
                                 // (the run graph divides rungraphaverage by it)
    double rungraphaverage = 0;  // set by loadTimeData: its copy of the field time total, for the run graph
    bool scratchedrows = false;  // set by checkScratchings: a summary row in use carries the "_S" mark
    QString graphcaption;        // the graph screen's caption as loadGraphData last set it

    // Set by the race details check.
    QString racedate;       // "MM_DD_YY"
    QString racedatelong;   // "d-mmmm-yyyy"
    double raceprize = 0;
    bool raceok = false;
    int badfield = -1;
    bool condfast = false;
    bool condgood = true;
    bool conddead = false;
    bool condslow = false;
    bool condheavy = false;

    // Editing rules of the detail boxes (shared with the horse form editor's boxes): the most
    // characters the box being typed in may hold, and the flag that makes the first key typed after a
    // box got the focus empty the box.
    int maxlen = 0;
    bool firstkey = false;
    bool rateallrun = false; // True while the race screen steps through every runner to rate it

    int curentry = 0;       // runner slot being edited or scored
    int horserecno = 0;     // its record number in the horse form file
    bool nostartbefore = false; // the one-start flag of the runner about to be scored

    // The horse form editor's results and flags, read by the race screen after the editor closes.
    bool horsesaved = false;  // True only when the editor has written the runner's form record
    bool nojockey = false;    // the last Save had no jockey rating chosen (the runner gets status 9)
    bool nolaststart = false; // the editor's Last Start frame is hidden (a horse with no start yet)
    QString savedcaption;     // the label caption of the runner just saved, uncut (the field's name is cut to 30)
    QString lastedited;       // "Last horse edited was ..." line of the last successful save; "" until then

    // The race details check of the race screen: checks and saves the details, leaves raceok and
    // returns it. Filled in by the race screen while it is shown; logic that must pass the check first
    // (re-rating, the rating run) calls it. Empty when no race screen exists (the details count as ok).
    std::function<bool()> checkRaceDetails;
    bool runRaceDetailsCheck() { return checkRaceDetails ? checkRaceDetails() : (raceok = true); }

    // The texts of the race screen's detail boxes. Filled in by the race screen while it is shown;
    // without it the texts are those of the race details record as loaded.
    std::function<RaceDetailTexts()> raceDetailTexts;
    RaceDetailTexts raceDetails() const { return raceDetailTexts ? raceDetailTexts() : raceDetailTextsOf(thisrace, metric); }
    // Recolours the race screen's runner labels and writes every runner's status back to the horse
    // form file. Filled in by the race screen; logic that changes the rated list after a saved form
    // calls it. Empty when no race screen exists (nothing to do).
    std::function<void()> showLaneStatus;
    void runShowLaneStatus() { if (showLaneStatus) showLaneStatus(); }

    EntryRecord& entry(int slot) { return entries.at(static_cast<std::size_t>(slot - 1)); }
    const EntryRecord& entry(int slot) const { return entries.at(static_cast<std::size_t>(slot - 1)); }
    int slotCount() const { return static_cast<int>(entries.size()); }
    // The entry of a slot, or nullptr for a slot outside 1..slotCount().
    const EntryRecord* findEntry(int slot) const { return slot >= 1 && slot <= slotCount() ? &entry(slot) : nullptr; }

    // The track condition as a list position: exactly one of the five flags True (Good for a
    // position outside 0..4).
    void setCondition(int condition);

    bool raceFileChosen() const { return !racefile.isEmpty(); }
    // racefile and racebase together.
    void chooseRaceFile(const QString& path);
};

// The condition word of the flags, ":Track is Fast" .. ":Track is Heavy", as the printed views write it;
// the flags are tested in the order Fast, Good, Slow, Dead, Heavy and the last one set gives the word;
// "" when none is set.
QString trackConditionPart(const RaceState& race);

} // namespace tarvex
