#pragma once
// What the horse form shows for a runner's record: the box texts and list selections of a record with
// form, those of a new race's blank record, the place strike rate, the jockey and trainer labels, the
// frame captions, and the captions, tooltips and weight lists that depend on the race's units. Values
// are shown in the units they are stored in; nothing is converted here.
#include "horseform/FormBox.h"
#include "race/HorseRecord.h"

#include <QString>
#include <QStringList>

namespace tarvex {

struct FilledForm {
    FormValues values;          // box texts, list selections (-1: nothing selected), label captions
    QString strikeRate;         // Label3; empty for a blank record
    QString frame1Caption;      // "Last Start @ RANDWICK" / "Last Start@"
    QString frame2Caption;
    bool lastWonBy = false;     // "Lengths won by" beside the last start's lengths
    bool beforeWonBy = false;   // the same beside the start before's lengths
    bool firstUp = false;       // the record's FirstUp is 1
    bool oneStart = false;      // the record's OneStart is 1 (and it is not first up)
};

inline const QString kFrame1Caption = QStringLiteral("Last Start");
inline const QString kFrame2Caption = QStringLiteral("Start before");
inline const QString kAddNamePrompt = QStringLiteral("To add click here");

// A record with form (NoForm 0). The TAB number box shows the record's TabNumber.
FilledForm fillForm(const HorseRecord& record);
// A new race's blank record (NoForm 1) of runner slot `slot`: blank boxes, "Good" as both conditions,
// "To add click here." as jockey and trainer.
FilledForm fillNoForm(int slot);

// "SR: " and the place strike rate of wins and places over starts (66.67 shows as 66%; 100 or more
// as the full figure).
QString placeStrikeRateCaption(int starts, int winsPlaces);

// The texts that depend on the units.
struct UnitTexts {
    QString weightCaption;      // captlab(2) and captlab(20)
    QString lengthCaption;      // captlab(3) and captlab(8)
    QStringList weightList;     // the lists of betcombo(1), Combo(5) and Combo(1)
    QString weightThisRaceTip;  // betcombo(1)
    QString weightLastTip;      // Combo(5)
    QString weightBeforeTip;    // Combo(1)
    QString lengthLastTip;      // Combo(3)
    QString lengthBeforeTip;    // Combo(0)
};
UnitTexts unitTexts(bool metric);

// The fixed lists of the form.
QStringList jockeyRatingList();   // betcombo(4)
QStringList trackConditionList(); // Trackcond(0) and (1)
QStringList numbersOneTo24();     // betcombo(3) and racecombo(3)
QStringList genderList();         // Combo(4)

} // namespace tarvex
