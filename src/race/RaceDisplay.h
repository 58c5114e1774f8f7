#pragma once
// What the race screen shows after a race has been loaded or built: the runner labels and the texts of
// the detail boxes. The loader fills it from the race files; the screen only copies it onto its controls.
#include <QString>
#include <vector>

namespace tarvex {

// One runner label as loading leaves it.
struct LaneDisplay {
    QString caption;        // the horse's name, " .(", its barrier and ")"
    int colour = 0;         // palette index (the runner's status)
    bool italic = true;
    bool bold = true;
    bool smallFont = false; // a horse without a previous start is shown in the smaller font
};

struct RaceDisplay {
    bool newRace = false;
    std::vector<LaneDisplay> lanes; // one per runner slot, slot 1 first

    QString venue;
    bool venueLocked = false;      // a saved race's venue cannot be changed on the screen
    QString raceNumber;
    bool raceNumberLocked = false;
    int scrollPosition = -1;       // the meeting scroll bar's position; -1 leaves it where it is
    bool hideScroll = false;       // a new race has no neighbours on the screen
    QString length;
    QString lengthToolTip;
    QString prize;
    QString date;
    int condition = 1;             // list position of the condition box

    bool startTimeLoaded = false;  // a saved race's start time replaces the box's text
    QString startTime;
    bool commandsEnabled = false;  // the rating and another-meeting buttons
    bool runGraphAvailable = true; // false when a prepared race has no time-graph data
};

} // namespace tarvex
