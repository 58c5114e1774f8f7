#pragma once
// The entry discipline of the horse form's boxes, without widgets: what entering a box sets (limit,
// prompt line, key help line), what one typed key does to a box's text (the key filter of the box's
// family, the first key replacing the text, the separators put in for the user, the limit), pasted
// text fed through the same rules, and what leaving a box stores into the runner's form record.
#include "horseform/FormBox.h"
#include "race/HorseRecord.h"

#include <QString>

namespace tarvex {

// The key families: each family filters keys in its own way.
enum class KeyFamily {
    Letter,        // Textletter 0 and 2
    Date,          // TextDate
    Number,        // Textnumb 0 to 8
    FormCombo,     // Combo 0, 1, 3, 4, 5, 7, 8
    WeightBarrier, // betcombo 1 and 3
    RatingList,    // betcombo 4
    TabNumber,     // racecombo 3
    Free,          // Lasttrack, Trackbefore, Trackcond: no key rules
};

KeyFamily keyFamily(FormBox box);

// The key help lines of the bottom of the form.
namespace KeyHelp {
inline const QString H1 = QStringLiteral("<Shift+TAB>=last <TAB=Next> <Up, Down Keys to move on list> <DEL,BS=edit>");
inline const QString H2 = QStringLiteral("<Shift+TAB>=last <TAB>=Next <UP>,<Down>,<HOME,END>=move <DEL or BACKSPACE>=CLEAR");
inline const QString H3 = QStringLiteral("<Shift+TAB>=last <TAB>=Next <Up> <Down> <HOME> <END> = moves <DEL,BS> = edit");
inline const QString H4 = QStringLiteral("<Shift+TAB>=last <TAB>=Next <HOME> <END>=move <DEL,BS>=edit");
} // namespace KeyHelp

// What entering a box does. A box "without prompt" leaves maxlen, the prompt and the key help as
// they were (changesPrompt false).
struct BoxEntry {
    bool setsFirstkey = true;  // firstkey := True
    bool highlighted = true;   // shown dark blue with white text while it has the focus
    bool changesPrompt = true;
    int maxlen = 0;
    QString prompt;            // the prompt line (Label13)
    QString keyHelp;           // the key help line (Label1)
};

BoxEntry enterBox(FormBox box, bool metric);

// The most characters typing may leave in a box (the limit applied on every key).
int keyLimit(FormBox box, bool metric);

// A box's text with its caret and selection, and the shared entry flags.
struct EditState {
    QString text;
    int cursor = 0;        // caret position
    int selStart = 0;      // selection, empty when selLength is 0
    int selLength = 0;
    bool firstkey = false;
    int maxlen = 0;
};

// The message that Enter shows.
enum class EnterMessage {
    None,
    Plain,    // OK box, the program's default title
    Question, // question icon, titled "Tarvex for Horses" (letter and date boxes)
};
// Its lines are joined by a carriage return alone.
inline const QString kEnterMessageText = QStringLiteral("Use TAB to move next\rOR\rShift TAB to move to previous");

struct KeyResult {
    EditState after;
    bool passToControl = false; // the key goes on to the control unchanged (list boxes)
    EnterMessage message = EnterMessage::None;
};

// Key codes as the rules name them.
namespace KeyCode {
constexpr char16_t Backspace = 8;
constexpr char16_t Enter = 13;
constexpr char16_t Escape = 27;
constexpr char16_t Delete = 127;
} // namespace KeyCode

// One key typed into a box.
KeyResult pressKey(FormBox box, bool metric, const EditState& before, char16_t key);

// Text pasted into a box: every character goes through the key rules (line breaks and other control
// characters are dropped), so the filters, separators and limit hold as when typing.
EditState pasteText(FormBox box, bool metric, const EditState& before, const QString& text);

// What leaving a box stores into the record: nothing for a blank box or a box that stores nothing;
// a number that does not fit a 16-bit field is not stored (the Save checks refuse it).
void storeOnLeave(FormBox box, const QString& text, HorseRecord& record);

} // namespace tarvex
