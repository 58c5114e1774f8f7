#pragma once
// The texts of the race screen's five detail boxes (venue, race number, race length, prize money,
// track condition) as other screens read them, and the caption of the graph screen built from them.
#include "race/RaceHeader.h"

#include <QString>

namespace tarvex {

struct RaceDetailTexts {
    QString venue;       // the venue box
    QString raceNumber;  // the race number box
    QString raceLength;  // the length box: the length's digits and " m" or " y" as loaded
    QString prize;       // the prize money box
    QString condition;   // the track condition list's text
    QString startTime;   // the start time box
};

// The texts the boxes show for a race details record just loaded.
RaceDetailTexts raceDetailTextsOf(const RaceHeader& header, bool metric);

// The length with its unit, as every caption and heading names it: the number value of the length box's
// text followed by " metres" in a metric race and " yards" otherwise (the box holds the length in yards
// for a race in furlongs, "1570 y").
QString raceLengthWords(const QString& lengthBox, bool metric);

// The graph screen's caption (also the horse form editor's race line): venue, " race ", race number,
// " over ", the length with its unit, " for $" in a metric race or " for " otherwise, prize,
// ", track is rated as " and condition, each text with blanks trimmed
// (NORTHFIELD race 3 over 1200 metres for $50000, track is rated as Good).
QString graphCaption(const RaceDetailTexts& details, bool metric);

} // namespace tarvex
