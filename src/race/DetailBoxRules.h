#pragma once
// The editing rules of the race screen's detail boxes: what entering a box sets (the most characters it
// may hold, the status line, its colours) and what each typed key does to its text. Pure functions of
// the box, its text, the key and the shared maxlen / firstkey, so the rules can be checked as tables.
#include <QString>
#include <optional>

namespace tarvex {

enum class DetailBox { Venue, RaceNumber, Length, Condition, Prize, Date, Time };

// The hint an Enter key gives in any detail box.
QString enterKeyHint();

struct DetailFocus {
    bool setsFirstKey = false;
    std::optional<int> maxlen;          // unset: unchanged
    std::optional<QString> statusLine;  // the upper status line (raceLabel 2); unset: unchanged
    std::optional<QString> hintLine;    // the lower status line (raceLabel 3); unset: unchanged
    bool highlight = false;             // white on dark blue while the box has the focus
};
DetailFocus detailFocus(DetailBox box);

// What a key typed into a box does. Character codes as typed: 8 Backspace, 13 Enter, 127 Ctrl+Backspace
// (the Delete key types no character).
struct DetailKey {
    QString text;             // the box's text before the key reaches it
    bool delivered = false;   // the key then reaches the box (its character is inserted)
    bool enterHint = false;   // Enter: only the hint message
    bool cursorToEnd = false; // the text was set with a separator; the cursor goes to its end
};
DetailKey detailKey(DetailBox box, const QString& text, char16_t code, int& maxlen, bool& firstkey);

// The text a box holds after typing `keys` one by one into it with the cursor at the end (as typing
// does), starting from `text`. For tables of cases.
QString typeIntoDetailBox(DetailBox box, QString text, const QString& keys, int& maxlen, bool& firstkey);

} // namespace tarvex
