#pragma once
// The rules of choosing a runner's jockey and trainer on the horse form, without widgets: the kind a
// choice gives, and typing a name by hand.
#include "horseform/EntryRules.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace tarvex {

// The kind after "&Use above selection(s)": a trainer and a jockey picked give the pair; a trainer only,
// trainer only; a jockey only, the pair when the kind was trainer only, else jockey only; neither
// leaves the kind as it was.
std::int16_t kindAfterApply(std::int16_t before, bool trainerPicked, bool jockeyPicked);

// The most characters of a typed name.
constexpr int kTypedNameLimit = 20;
// What the name box shows when it opens.
inline const QString kTypedNamePrompt = QStringLiteral("Enter here");

// The question asked before a name is typed in (Yes resets the rating and the strike rates).
QString typedNameQuestion(bool jockey);

// One key typed into a name box: the key in upper case; backspace and delete edit as usual; Enter is
// dropped with the reminder to use Tab; the apostrophe, asterisk, comma and full stop are dropped; any
// other key first empties the box while firstkey is set, and is dropped once the box holds 20 characters.
KeyResult typedNameKey(const EditState& before, char16_t key);

// Pasted text, as if its characters were typed one by one (without the Enter reminder).
EditState typedNamePaste(const EditState& before, const QString& text);

// The caption a name box gives its label when it is left: its text trimmed, when that is not the prompt
// and is longer than 4 characters; nothing otherwise (the label keeps its caption).
std::optional<QString> typedNameCaption(const QString& boxText);

} // namespace tarvex
