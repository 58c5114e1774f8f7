#pragma once
// The race details check: the gate through which the race's details pass before anything is rated,
// edited or shown. It checks the texts of the race screen's detail boxes one after the other, stops at
// the first that fails with a warning naming it, and otherwise stores the details in the race details
// record, sets the race date and the condition flags, and saves the details file and the start time file.
#include "race/RaceState.h"

#include <QString>
#include <functional>

namespace tarvex {

// The texts of the detail boxes as the user left them.
struct RaceDetailsInput {
    QString venue;
    QString raceNumber;
    QString length;
    QString prize;
    QString conditionText;
    int conditionIndex = -1; // the chosen entry of the condition list
    QString date;
    QString startTime;
};

// The item that failed (the shared badfield's values).
namespace RaceDetailField {
constexpr int None = -1;
constexpr int SaveFailed = 0; // every item passed but a file could not be written
constexpr int Venue = 1;
constexpr int RaceNumber = 2;
constexpr int Length = 3;
constexpr int Date = 4;
constexpr int Condition = 11;
constexpr int Prize = 13;
} // namespace RaceDetailField

// What the check needs of the screen while it runs.
struct RaceDetailsCheckHooks {
    std::function<void()> beep;
    std::function<void()> clearLength;     // the user agreed to change an odd race length
    std::function<void(int field)> focus;  // put the focus on the box of a failed item
};

// Runs the check on the state (thisrace, thishorse.RaceLength, raceprize, racedate, racedatelong,
// the condition flags, badfield, raceok) and returns raceok.
bool checkRaceDetails(RaceState& state, const RaceDetailsInput& input, const RaceDetailsCheckHooks& hooks = {});

// The question asked about a race length outside the usual range, and the warning of a failed item.
QString oddLengthQuestion(const QString& lengthText);
QString needToKnowText(int field);

} // namespace tarvex
