#pragma once
// The race subsystem's part of the program's shared state: the current race's files, its details,
// the field and the rated list. The window controller owns one of these (inside the program's state
// object) and passes it by reference to the screens and the logic that need it.
#include "race/EntryRecord.h"
#include "race/HorseRecord.h"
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

    int curentry = 0;       // runner slot being edited or scored
    int horserecno = 0;     // its record number in the horse form file
    bool nostartbefore = false; // the one-start flag of the runner about to be scored

    // The horse form editor's results and flags, read by the race screen after the editor closes.
    bool horsesaved = false;  // True only when the editor has written the runner's form record
    bool nojockey = false;    // the last Save had no jockey rating chosen (the runner gets status 9)
    bool nolaststart = false; // the editor's Last Start frame is hidden (a horse with no start yet)
    QString lastedited;       // "Last horse edited was ..." line of the last successful save; "" until then
    // Entry discipline of the boxes being typed in, shared by the race screen's and the editor's boxes.
    int maxlen = 0;           // character limit of the box being edited
    bool firstkey = false;    // True until the first key after a box got the focus has been dealt with

    // The race details check of the race screen: checks and saves the details, leaves raceok and
    // returns it. Filled in by the race screen while it is shown; logic that must pass the check first
    // (re-rating, the rating run) calls it. Empty when no race screen exists (the details count as ok).
    std::function<bool()> checkRaceDetails;
    bool runRaceDetailsCheck() { return checkRaceDetails ? checkRaceDetails() : (raceok = true); }

    EntryRecord& entry(int slot) { return entries.at(static_cast<std::size_t>(slot - 1)); }
    const EntryRecord& entry(int slot) const { return entries.at(static_cast<std::size_t>(slot - 1)); }
    int slotCount() const { return static_cast<int>(entries.size()); }

    bool raceFileChosen() const { return !racefile.isEmpty(); }
    // racefile and racebase together.
    void chooseRaceFile(const QString& path);
};

} // namespace tarvex
