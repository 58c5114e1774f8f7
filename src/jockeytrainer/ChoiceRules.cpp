/*
 * Works out the jockey/trainer choice and the editing of a typed name as plain values, with no
 * widget touched. A key press goes in as an EditState and comes back in a KeyResult; pasting feeds
 * that same key rule, carrying the state along.
 */
#include "jockeytrainer/ChoiceRules.h"

#include "jockeytrainer/JockeyTrainerRecord.h"

#include <algorithm>

namespace tarvex {

std::int16_t kindAfterApply(std::int16_t before, bool trainerPicked, bool jockeyPicked)
{
    std::int16_t kind = before;
    if (trainerPicked)
        kind = JTKind::TrainerOnly;
    // This tests the kind as the trainer step left it, not the trainer flag, so a trainer kept
    // from before also makes a pair. From Pair, picking just a jockey gives JockeyOnly.
    if (jockeyPicked)
        kind = kind == JTKind::TrainerOnly ? JTKind::Pair : JTKind::JockeyOnly;
    return kind;
}

QString typedNameQuestion(bool jockey)
{
    return (jockey ? QStringLiteral("You are about to type a jockey's name in")
                   : QStringLiteral("You are about to type a trainer's name in")) +
           QStringLiteral("\rAll rating and/or strike rates will be reset\rDo you want to continue ?");
}

KeyResult typedNameKey(const EditState& before, char16_t key)
{
    KeyResult r;
    r.after = before;
    EditState& s = r.after;
    s.maxlen = kTypedNameLimit;
    // firstkey stays set here, so a letter typed after a backspace still empties the box first.
    if (key == KeyCode::Backspace || key == KeyCode::Delete) {
        r.passToControl = true;
        return r;
    }
    if (key == KeyCode::Enter) {
        r.message = EnterMessage::Question;
        s.firstkey = false;
        return r;
    }
    if (key == u'\'' || key == u'*' || key == u',' || key == u'.')
        return r;
    // Dropped characters have returned by now, so an apostrophe as first key leaves the prompt
    // standing. Emptying must precede the length test, or a full box could never be replaced.
    if (s.firstkey) {
        s.text.clear();
        s.cursor = s.selStart = s.selLength = 0;
        s.firstkey = false;
    }
    if (s.text.size() >= kTypedNameLimit)
        return r;
    const QString typed = QChar(key).toUpper();
    // A selection is replaced, otherwise the key goes in at the cursor, clamped to the text. With
    // "ABCD", selStart 1 and selLength 2, the key x gives "AXD" and cursor 2.
    const int start = s.selLength > 0 ? s.selStart : std::clamp(s.cursor, 0, static_cast<int>(s.text.size()));
    s.text.replace(start, s.selLength > 0 ? s.selLength : 0, typed);
    s.cursor = start + 1;
    s.selStart = s.selLength = 0;
    return r;
}

EditState typedNamePaste(const EditState& before, const QString& text)
{
    EditState s = before;
    for (const QChar c : text) {
        // Line breaks and other control characters are skipped, so they cannot act as editing keys
        // and clear firstkey.
        if (c.unicode() < 32 || c.unicode() == KeyCode::Delete)
            continue;
        s = typedNameKey(s, c.unicode()).after;
    }
    return s;
}

std::optional<QString> typedNameCaption(const QString& boxText)
{
    const QString name = boxText.trimmed();
    // "LANE" gives nothing, "J LEE" with its 5 characters is accepted.
    if (name == kTypedNamePrompt || name.size() <= 4)
        return std::nullopt;
    return name;
}

} // namespace tarvex
