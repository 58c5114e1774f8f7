#pragma once
// The check pass of the horse form's Save: reads the boxes in one fixed order, turns the stone-pounds
// and furlongs-yards shorthands into plain numbers, checks every box and copies each accepted value into
// the runner's form record. The first failing step ends the pass with its message and the box to focus
// (the zero lengths of a beaten horse in the last race are reported only when nothing later fails).
#include "horseform/FormBox.h"
#include "platform/Currency.h"
#include "race/HorseRecord.h"

#include <QString>
#include <functional>
#include <optional>

namespace tarvex {

struct CheckOptions {
    bool metric = true;
    // The Last Start frame is hidden (a horse with no start yet): only the boxes that stay shown are
    // checked and stored.
    bool nolaststart = false;
    // The Start before frame is hidden: its boxes are skipped and its fields keep their values.
    bool nostartbefore = false;
    std::function<void()> beep; // the warning beep before the weight question
};

struct CheckOutcome {
    bool passed = false;
    int badfield = -1;                // the failing field's number, -1 when the pass passed
    int comboIndex = -1;              // with field number 2: which Combo box failed
    std::optional<FormBox> badBox;    // the box to highlight and focus
    QString message;                  // the message of the failing step

    FormValues values;                // the boxes as the pass leaves them (normalised or emptied)
    HorseRecord record;               // the form record as the pass leaves it

    bool reachedJockey = false;       // the pass got as far as the jockey rating
    bool nojockey = false;            // no jockey rating chosen (set when reachedJockey)
    bool weightAccepted = false;      // the weight for this race was accepted
    Currency weight;                  // that weight
    int tabNumber = 0;                // the TAB number of the box, 1 to 24 when the pass passed
};

// The weight question's box title (an asterisk and two blanks before "for").
inline const QString kWeightQuestionTitle = QStringLiteral("Tarvex*  for Horses");
// The title of the failure message box.
inline const QString kNeedToKnowTitle = QStringLiteral("NEED to know");

// Runs the pass over the boxes and a copy of the record. A weight for this race outside its bounds is
// asked about through the message boxes (Yes: change it, which fails the step; No: keep it).
CheckOutcome runSaveChecks(const FormValues& values, const HorseRecord& record, const CheckOptions& options);

// The box that a field number (with its combo index) names.
std::optional<FormBox> boxOfField(int badfield, int comboIndex);

} // namespace tarvex
