#pragma once
// The strike-rate texts of a group and what the horse form's strike-rate label shows: the kind's
// heading and colours, the count line and the rate line. The lines of the label end in a carriage
// return, as the label stores them.
#include "jockeytrainer/JockeyTrainerRecord.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace tarvex {

// The win (or place) percentage of `count` out of `runs`: the ratio to 15 significant digits, times
// 100, in plain decimals cut (not rounded) after the second decimal, then "%": 1 of 3 "33.33%", 1 of
// 200 "0.5%", 29 of 100 "29%". Nothing when runs is 0.
std::optional<QString> strikePercentText(double count, double runs);

// "$" and the dividends per win cut after the first decimal, no zero before the point below 1:
// 15.90 over 3 "$5.3", 0.75 over 1 "$.7", 4 over 2 "$2"; "$0" without wins.
QString perWinText(Currency dividends, Currency wins);

// The label's heading of a kind ("No stats available:" for nothing chosen); empty for a value outside 0 to 3.
QString kindHeading(std::int16_t kind);

// The count word of a group: "Rides:" for the jockey's, "Starts:" for the others.
QString countWord(JTGroup group);

// The group whose lines the label shows for a kind; nothing for kind 0 or an unknown kind.
std::optional<JTGroup> shownGroup(std::int16_t kind);

// The colours of a kind's label, as indices of the 16-colour palette.
struct KindColours {
    int background;
    int text;
};
std::optional<KindColours> kindColours(std::int16_t kind);

// Works out a group's three texts from its counts and stores them: the $ per win always ("$0" without
// wins), the win % only when it has wins and the place % only when it has wins or places (otherwise
// they keep what they held). A group with wins or places but no runs stores blank percentages.
void storeGroupTexts(JockeyTrainerRecord& record, JTGroup group);

// showjockeyrate, showtrainerrate, showcomborate: stores the group's texts, then returns its two lines
// for the label: the count line and the rate line, each ended by a carriage return. A percentage that
// cannot be worked out (no runs) shows "-".
QString showGroupRate(JockeyTrainerRecord& record, JTGroup group);

// The label's whole text for a record's kind: the heading and a carriage return, then the shown
// group's lines (whose texts are stored in the record). Nothing for a kind outside 0 to 3.
std::optional<QString> showKind(JockeyTrainerRecord& record);

} // namespace tarvex
