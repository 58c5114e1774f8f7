#pragma once
// Checking the six details typed for a new race and creating its race details file. Every detail is
// checked before anything is created; a refusal names the box to correct. The checks read the file
// system only to see whether the race exists already.
#include "race/RaceHeader.h"
#include "race/RaceState.h"

#include <QString>

namespace tarvex {

// The boxes of the race-entry panel, numbered as the screen names them (Text1 .. Text6).
enum class NewRaceBox { None = 0, Track = 1, Date = 2, RaceNumber = 3, Length = 4, Prize = 5, Acceptors = 6 };

struct NewRaceInput {
    QString track;     // Text1
    QString date;      // Text2, "MM_DD_YY"
    QString raceNumber; // Text3
    QString length;    // Text4: metres, or furlongs-yards ("7-30"), furlongs or yards
    QString prize;     // Text5, dollars
    QString acceptors; // Text6
    bool metric = true;
    QString appfolder; // ends in "/"
};

struct NewRaceCheck {
    QString message;                     // "" when every detail passed
    NewRaceBox focus = NewRaceBox::None; // the box to correct
    QString detailsFile;                 // the race details file to create
    RaceHeader header;                   // its record 1
    double acceptorcount = 0;

    bool ok() const { return message.isEmpty(); }
};

// The race details file's name: the folder, the track name, " ", the date, " R_", the race number and
// ".trk", each as typed with blanks trimmed.
QString newRaceFileName(const NewRaceInput& in);

// Checks the details in the order the user reads them and stops at the first refusal.
NewRaceCheck checkNewRace(const NewRaceInput& in);

// Writes the checked race's details file and, only when that worked, makes it the current race
// (racefile, racebase, thisrace, acceptorcount, newrace). A failure is reported naming the file and
// leaves no file behind that was not there before.
bool createNewRace(const NewRaceCheck& check, RaceState& state);

} // namespace tarvex
