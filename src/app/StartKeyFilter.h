#pragma once
// The key rules of the start screen's race-entry boxes (date, race number, length, prize, acceptors):
// what one typed character does to a box, worked out without the box itself so the rules can be
// checked as a table. The screen feeds each typed character through this and applies the outcome.
#include <QString>

namespace tarvex {

// The filtered boxes of the race-entry panel (the track name box has no filter).
enum class StartBox { Date, RaceNumber, Length, Prize, Acceptors };

// Character codes the rules name.
namespace KeyCode {
constexpr int Backspace = 8;
constexpr int Enter = 13;
constexpr int Delete = 127; // what Ctrl+Backspace types
} // namespace KeyCode

struct StartKeyOutcome {
    enum class Action {
        Pass,    // the character reaches the box, which inserts it
        Replace, // the key is consumed and the box's text becomes `text`
        Refuse,  // the key is consumed and the box is unchanged
    };
    Action action = Action::Pass;
    QString text;    // the box's text after the key (for Pass: the character added at the end)
    QString message; // a message to show first ("" for none)
};

// The message Enter gives in the date box.
QString useTabMessage();

// The most characters the box may hold; the length box holds 4 in metres and 5 in furlongs-yards.
int startBoxMaxLength(StartBox box, bool metric);

// One typed character (its code, 1..) for the box holding `text`; `metric` is the units flag.
StartKeyOutcome filterStartKey(StartBox box, const QString& text, int code, bool metric);

} // namespace tarvex
