#pragma once
// The race screen's detail boxes as the printed rating view's heading shows them: the venue, the race
// number, the race length (as the race screen fills it, "1200 m" or "1320 y") and the start time, each
// as the box holds it now.
#include <QString>

namespace tarvex {

struct RaceHeadingTexts {
    QString venue;
    QString raceNumber;
    QString length;
    QString startTime;
};

} // namespace tarvex
