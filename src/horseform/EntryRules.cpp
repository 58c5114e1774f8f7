/*
 * Works out what each box of the horse form does with typing, apart from any widget: a box, a unit
 * setting and an edit state go in, and a new state or result comes out. keyFamily sorts the boxes
 * into families, and the prompts, key filter and editing steps branch on that family. enterBox
 * describes what happens when a box is entered, pressKey handles one key, and pasteText sends
 * pasted text through pressKey character by character. storeOnLeave then copies the finished text
 * into the record. Nothing is kept between calls, so the caller has to hand the returned EditState
 * back in with the next key.
 */
#include "horseform/EntryRules.h"

#include "platform/Currency.h"
#include "platform/TextNumber.h"

#include <algorithm>

namespace tarvex {
namespace {

// Accepts only the ASCII digits, unlike QChar::isDigit, which also takes the digits of other
// scripts.
bool isDigit(char16_t k) { return k >= u'0' && k <= u'9'; }

// The prompt figure and text of a number box (Textnumb 0 to 8).
struct NumberPrompt {
    const char16_t* text;
    int figure;
};

// The text is returned as a bare pointer, which stays valid because it points to string literals.
// enterBox calls this for the Number family only, so the default case stands for Textnumb8.
NumberPrompt numberPrompt(FormBox box)
{
    switch (box) {
    case FormBox::Textnumb0: return {u"Position at finish race before last", 4};
    case FormBox::Textnumb1: return {u"income e.g. Ten Thousand =10000", 8};
    // The lengths of the start before have no prompt of their own in the form's design; they get one
    // worded like that of the last start.
    case FormBox::Textnumb2: return {u"Number of lengths lost by race before last", 4};
    case FormBox::Textnumb3: return {u"Number of races run", 4};
    case FormBox::Textnumb4: return {u"Number of races won", 4};
    case FormBox::Textnumb5: return {u"Winner's time last race e.g. 1-22.09 means I minute and 22.09 seconds", 7};
    case FormBox::Textnumb6: return {u"Winner's race before last e.g. 1-22.09 means I minute and 22.09 seconds", 7};
    case FormBox::Textnumb7: return {u"Position at finish last race", 2};
    default: return {u"Number of lengths lost by last race", 4};
    }
}

QString numberPromptLine(const QString& text, int figure)
{
    return QStringLiteral("Enter ") + text + QStringLiteral(" (Max of") + u' ' + QString::number(figure) +
           QStringLiteral(" characters)");
}

// Differs from numberPromptLine only in the spacing around the bracket: "( Max of 8 characters)"
// with no space before it, against " (Max of 8 characters)". Merging the two would change the text
// on screen.
QString letterPromptLine(const QString& text, int figure)
{
    return QStringLiteral("Enter ") + text + QStringLiteral("( Max of") + u' ' + QString::number(figure) +
           QStringLiteral(" characters)");
}

QString formComboPrompt(FormBox box, bool metric)
{
    switch (box) {
    case FormBox::Combo0:
        return metric ? QStringLiteral(" Length of race before last as metres.")
                      : QStringLiteral(" Length of race before last as yards or furlongs-yards ( add  - to separate.)");
    case FormBox::Combo1:
        return metric ? QStringLiteral(" Weight this race as kilograms.")
                      : QStringLiteral(" Weight this race as stone-pounds or pounds( add  - to separate).");
    case FormBox::Combo3:
        return QStringLiteral("Select from list") +
               (metric ? QStringLiteral(" Length of last race as metres.")
                       : QStringLiteral(" Length of last race as yards or furlongs-yards( add  - to separate)."));
    case FormBox::Combo4: return QStringLiteral("Select from list") + QStringLiteral(" gender.");
    case FormBox::Combo5:
        return metric ? QStringLiteral(" Weight this race as kilograms.")
                      : QStringLiteral(" Weight this race as stone-pounds or pounds ( add  - to separate).");
    // Reached by both Combo7 and Combo8, the two boxes of this family without a case above.
    default: return QStringLiteral(" The total prize pool in $ for this race");
    }
}

// The key filter of a box's family; true when the key is accepted.
bool acceptsKey(FormBox box, bool metric, char16_t k)
{
    switch (keyFamily(box)) {
    case KeyFamily::Letter:
        return k != u'\'' && k != u'*' && k != u',' && k != u'.';
    case KeyFamily::Date:
        return isDigit(k) || k == u':';
    case KeyFamily::Number:
        // The point can be typed only in the two boxes for lengths. The time boxes refuse it as a
        // key and get it from separatorFor instead.
        if (k == u'.')
            return box == FormBox::Textnumb2 || box == FormBox::Textnumb8;
        return isDigit(k) || k == u':' || k == u'-';
    case KeyFamily::FormCombo:
        if (k == u'.')
            return box == FormBox::Combo8;
        // The dash separates stones from pounds or furlongs from yards, so it has no use in metric
        // entry.
        if (k == u'-')
            return !metric;
        return isDigit(k) || k == u':';
    case KeyFamily::WeightBarrier:
        if (k == u'-')
            return !metric;
        return isDigit(k) || k == u':';
    case KeyFamily::RatingList:
        return !(k == u'-' && metric);
    case KeyFamily::TabNumber:
        return isDigit(k) || k == u':' || k == u'-';
    case KeyFamily::Free:
        return true;
    }
    return false;
}

// The separator put in before the key when the trimmed text has the length the box's rule names.
QString separatorFor(FormBox box, bool metric, const QString& text)
{
    // The length is taken without outer spaces and before the new key goes in. In Textnumb5, "1"
    // and the key 2 give "1-2", and later "1-22" and the key 0 give "1-22.0". In a metric weight
    // box "54" and the key 5 give "54.5".
    const QString t = text.trimmed();
    const qsizetype n = t.size();
    switch (box) {
    case FormBox::TextDate:
        return (n == 2 || n == 5) ? QStringLiteral("_") : QString();
    case FormBox::Textnumb5:
    case FormBox::Textnumb6:
        if (n == 1)
            return QStringLiteral("-");
        return n == 4 ? QStringLiteral(".") : QString();
    case FormBox::Textnumb2:
    case FormBox::Textnumb8:
        return (n == 2 && !t.contains(u'.')) ? QStringLiteral(".") : QString();
    case FormBox::Betcombo1:
    case FormBox::Combo1:
    case FormBox::Combo5:
        return (metric && n == 2) ? QStringLiteral(".") : QString();
    default:
        return QString();
    }
}

void removeSelection(EditState& s)
{
    if (s.selLength <= 0)
        return;
    // The start is clamped first and the length then fitted to what is left, so a selection
    // reaching past the end is cut short: with 5 characters, start 3 and length 10, only 2 are
    // removed.
    const int start = std::clamp(s.selStart, 0, static_cast<int>(s.text.size()));
    const int len = std::clamp(s.selLength, 0, static_cast<int>(s.text.size()) - start);
    s.text.remove(start, len);
    s.cursor = start;
    s.selStart = start;
    s.selLength = 0;
}

void insertKey(EditState& s, char16_t k)
{
    // A control character (Escape and the like) puts nothing into a box.
    if (k < 32 || k == KeyCode::Delete)
        return;
    // A typed character replaces the selection. This has to come before the insertion, because it
    // also moves the cursor to where the selection began.
    removeSelection(s);
    s.cursor = std::clamp(s.cursor, 0, static_cast<int>(s.text.size()));
    s.text.insert(s.cursor, QChar(k));
    ++s.cursor;
}

// Leaves firstkey and maxlen as they are; a caller that wants firstkey cleared does so itself.
void emptyBox(EditState& s)
{
    s.text.clear();
    s.cursor = 0;
    s.selStart = 0;
    s.selLength = 0;
}

// Backspace and Delete as a plain text box edits with them.
void editNormally(EditState& s, char16_t k)
{
    // With a selection both keys do the same thing: they remove it and nothing beside it.
    if (s.selLength > 0) {
        removeSelection(s);
        return;
    }
    s.cursor = std::clamp(s.cursor, 0, static_cast<int>(s.text.size()));
    if (k == KeyCode::Backspace && s.cursor > 0) {
        s.text.remove(s.cursor - 1, 1);
        --s.cursor;
    } else if (k == KeyCode::Delete && s.cursor < s.text.size()) {
        s.text.remove(s.cursor, 1);
    }
}

bool storeInt16(const QString& text, std::int16_t& field)
{
    // The number goes through a local variable so that the field keeps its old value when toInt16
    // reports failure.
    std::int16_t v = 0;
    if (!toInt16(numberOfText(text), v))
        return false;
    field = v;
    return true;
}

} // namespace

// Every other rule depends on this grouping, so moving a box to another family changes its filter,
// its prompt and its handling of Enter and Backspace together. The switch has no default, which
// lets a compiler that checks enum switches point out a box that was not added.
KeyFamily keyFamily(FormBox box)
{
    switch (box) {
    case FormBox::Textletter0:
    case FormBox::Textletter2: return KeyFamily::Letter;
    case FormBox::TextDate: return KeyFamily::Date;
    case FormBox::Textnumb0:
    case FormBox::Textnumb1:
    case FormBox::Textnumb2:
    case FormBox::Textnumb3:
    case FormBox::Textnumb4:
    case FormBox::Textnumb5:
    case FormBox::Textnumb6:
    case FormBox::Textnumb7:
    case FormBox::Textnumb8: return KeyFamily::Number;
    case FormBox::Combo0:
    case FormBox::Combo1:
    case FormBox::Combo3:
    case FormBox::Combo4:
    case FormBox::Combo5:
    case FormBox::Combo7:
    case FormBox::Combo8: return KeyFamily::FormCombo;
    case FormBox::Betcombo1:
    case FormBox::Betcombo3: return KeyFamily::WeightBarrier;
    case FormBox::Betcombo4: return KeyFamily::RatingList;
    case FormBox::Racecombo3: return KeyFamily::TabNumber;
    case FormBox::Lasttrack:
    case FormBox::Trackbefore:
    case FormBox::Trackcond0:
    case FormBox::Trackcond1: return KeyFamily::Free;
    }
    return KeyFamily::Free;
}

int keyLimit(FormBox box, bool metric)
{
    switch (box) {
    case FormBox::Textletter0: return 30;
    case FormBox::Textletter2: return 40;
    // Room for a full date with both separators, such as "11_01_99".
    case FormBox::TextDate: return 8;
    case FormBox::Textnumb0: return 2;
    case FormBox::Textnumb1: return 7;
    case FormBox::Textnumb2: return 4;
    case FormBox::Textnumb3: return 3;
    case FormBox::Textnumb4: return 3;
    // Room for a time with both separators, such as "1-22.09".
    case FormBox::Textnumb5: return 7;
    case FormBox::Textnumb6: return 7;
    case FormBox::Textnumb7: return 2;
    case FormBox::Textnumb8: return 4;
    case FormBox::Combo7:
    case FormBox::Combo8: return 7;
    case FormBox::Combo0:
    case FormBox::Combo1:
    case FormBox::Combo3:
    case FormBox::Combo4:
    case FormBox::Combo5: return 4;
    // The metric limit leaves room for a weight such as "54.5", whose point counts as a character.
    case FormBox::Betcombo1: return metric ? 4 : 3;
    case FormBox::Betcombo3: return 2;
    case FormBox::Betcombo4: return 15;
    case FormBox::Racecombo3: return 2;
    // For these boxes 0 does not mean that nothing fits: pressKey returns before it looks at any
    // limit.
    case FormBox::Lasttrack:
    case FormBox::Trackbefore:
    case FormBox::Trackcond0:
    case FormBox::Trackcond1: return 0;
    }
    return 0;
}

BoxEntry enterBox(FormBox box, bool metric)
{
    BoxEntry e;
    e.maxlen = keyLimit(box, metric);
    switch (keyFamily(box)) {
    case KeyFamily::Letter:
        e.keyHelp = KeyHelp::H4;
        e.prompt = letterPromptLine(box == FormBox::Textletter0 ? QStringLiteral(" names example Flying Fluff")
                                                                 : QStringLiteral(" a note ,like good in the wet etc"),
                                    e.maxlen);
        break;
    case KeyFamily::Date:
        e.keyHelp = KeyHelp::H3;
        e.prompt = letterPromptLine(QStringLiteral("Date of last race month-day-year example 11_01_99 = 1st Nov 99"), 8);
        break;
    case KeyFamily::Number: {
        const NumberPrompt p = numberPrompt(box);
        // The prompt's figure replaces the one from keyLimit here. It does not govern typing,
        // since pressKey sets the limit of a number box from keyLimit again before it tests the
        // length.
        e.maxlen = p.figure;
        e.keyHelp = KeyHelp::H2;
        e.prompt = numberPromptLine(QString::fromUtf16(p.text), p.figure);
        break;
    }
    case KeyFamily::FormCombo:
        e.keyHelp = KeyHelp::H1;
        e.prompt = formComboPrompt(box, metric);
        break;
    case KeyFamily::WeightBarrier:
        e.keyHelp = KeyHelp::H1;
        if (box == FormBox::Betcombo1)
            e.prompt = QStringLiteral("Type in or select from list, the ") +
                       (metric ? QStringLiteral(" Weight this race as kilograms (or part).")
                               : QStringLiteral(" Weight this race as stone-pounds or pounds( add  - to separate.)."));
        else
            e.prompt = QStringLiteral("Type in or select from list, the ") + QStringLiteral(" Barrier DRAW this race");
        break;
    case KeyFamily::RatingList:
        e.highlighted = false;
        e.keyHelp = KeyHelp::H1;
        e.prompt = QStringLiteral("Type in, the ") + QStringLiteral(" Jockey this Race");
        break;
    case KeyFamily::TabNumber:
        e.keyHelp = KeyHelp::H2;
        e.prompt = numberPromptLine(QStringLiteral(" Horse's number this race"), 2);
        break;
    case KeyFamily::Free:
        // The two flags tell the caller to leave firstkey and the prompt line as they were,
        // because this family has no key rules and no prompt.
        e.setsFirstkey = false;
        e.changesPrompt = false;
        break;
    }
    return e;
}

KeyResult pressKey(FormBox box, bool metric, const EditState& before, char16_t key)
{
    KeyResult r;
    r.after = before;
    // An alias for the result's state, so every early return below already carries the edits made
    // so far, while the caller's state stays untouched.
    EditState& s = r.after;
    const KeyFamily fam = keyFamily(box);
    if (fam == KeyFamily::Free) {
        r.passToControl = true;
        return r;
    }
    // The working key. Later steps may set it to 0, meaning that no character is to go in although
    // the remaining steps still run. The change to upper case below applies to every key of the
    // name box, not just the first.
    char16_t k = key;
    // The first key of the name box is turned to upper case before anything else looks at it.
    if (box == FormBox::Textletter0)
        k = QChar(k).toUpper().unicode();

    bool afterFilter = false; // Enter in a number box goes straight on to the separator and the limit
    if (k == KeyCode::Enter) {
        r.message = (fam == KeyFamily::Letter || fam == KeyFamily::Date) ? EnterMessage::Question : EnterMessage::Plain;
        switch (fam) {
        case KeyFamily::Letter:
            s.firstkey = false;
            return r;
        case KeyFamily::Number:
            // Once Enter has been pressed, the next digit adds to the number instead of replacing
            // it.
            s.firstkey = false;
            k = 0;
            afterFilter = true;
            break;
        case KeyFamily::TabNumber:
            break; // the key goes on to the box, where the filter refuses it
        default:
            return r;
        }
    }

    // Only the Letter family edits character by character here. RatingList leaves the edit to the
    // control, and for most other cases the whole box is emptied, so a formatted entry is typed
    // again from its start and the separators fall in the right places.
    if (!afterFilter && (k == KeyCode::Backspace || k == KeyCode::Delete)) {
        switch (fam) {
        case KeyFamily::Letter:
            editNormally(s, k);
            return r;
        case KeyFamily::RatingList:
            r.passToControl = true;
            return r;
        case KeyFamily::FormCombo:
            if (k == KeyCode::Delete)
                break; // refused by the filter below
            emptyBox(s);
            s.firstkey = false;
            return r;
        case KeyFamily::Date:
            emptyBox(s);
            return r;
        default:
            emptyBox(s);
            s.firstkey = false;
            return r;
        }
    }

    if (!afterFilter) {
        if (!acceptsKey(box, metric, k)) {
            if (fam == KeyFamily::Letter || fam == KeyFamily::RatingList)
                return r;
            // Because the later steps run, a refused key can still bring in the separator: in a
            // date box holding "11", typing "_" is refused, yet the text becomes "11_". In the
            // same way a point typed after "54" in a metric weight box gives "54.".
            k = 0; // cancelled; the later steps still run
        } else if (fam == KeyFamily::RatingList) {
            r.passToControl = true;
            return r;
        }
        // The first key after entering a box replaces the old text: "54" and the key 6 leave "6".
        // A refused first key empties the box as well.
        if (s.firstkey) {
            emptyBox(s);
            s.firstkey = false;
            if (fam == KeyFamily::WeightBarrier) {
                if (k != 0)
                    insertKey(s, k);
                // The box has just been emptied, so neither a separator nor the limit can matter
                // for this key.
                return r;
            }
        }
    }

    // Has to follow the emptying above, or the length of the old text could put a separator before
    // the first new character.
    const QString sep = separatorFor(box, metric, s.text);
    if (!sep.isEmpty()) {
        // Separator and key are added at the end, wherever the cursor was, and k is then cleared
        // so that the key does not go in twice. The length test below is thereby skipped, but the
        // added characters fit keyLimit when the text has no outer spaces: a date grows from 5 to
        // 7 of 8, a time from 4 to 6 of 7, a metric weight from 2 to 4 of 4.
        s.text += sep;
        if (k != 0)
            s.text += QChar(k);
        s.cursor = static_cast<int>(s.text.size());
        s.selStart = s.cursor;
        s.selLength = 0;
        k = 0;
    }
    // These two families take their limit afresh on each key that gets this far; the others rely
    // on the maxlen in the state handed in.
    if (fam == KeyFamily::Number || fam == KeyFamily::FormCombo)
        s.maxlen = keyLimit(box, metric);
    if (k != 0 && s.text.size() >= s.maxlen)
        k = 0;
    if (k != 0)
        insertKey(s, k);
    return r;
}

// Pasted text obeys the rules for typing: the first character may replace the old text, separators
// are put in and characters past the limit are dropped. With an empty date box and a maxlen of 8,
// "112233" becomes "11_22_33". Any Enter message in the results is ignored.
EditState pasteText(FormBox box, bool metric, const EditState& before, const QString& text)
{
    EditState s = before;
    for (const QChar c : text) {
        // Dropped before pressKey sees them, so that a line break or tab in the pasted text does
        // not act as a key press.
        if (c.unicode() < 32 || c.unicode() == KeyCode::Delete)
            continue;
        const KeyResult r = pressKey(box, metric, s, c.unicode());
        // For a Free box pressKey returns the state unchanged and leaves the key to the control.
        // No control takes part here, so the character is put in directly, with no length limit.
        if (r.passToControl && keyFamily(box) == KeyFamily::Free) {
            EditState t = r.after;
            insertKey(t, c.unicode());
            s = t;
        } else {
            s = r.after;
        }
    }
    return s;
}

void storeOnLeave(FormBox box, const QString& text, HorseRecord& record)
{
    const QString t = text.trimmed();
    // An empty box leaves the record's earlier value in place; it does not clear the field.
    if (t.isEmpty())
        return;
    switch (box) {
    // Upper case and the cut to 30 are applied again here, so that text which did not come through
    // pressKey is stored in the same form.
    case FormBox::Textletter0: record.HorseName = t.toUpper().left(30); break;
    case FormBox::Textletter2: record.Note = t.left(40); break;
    case FormBox::TextDate: record.LastRaceDate = t.left(8); break;
    case FormBox::Textnumb0: storeInt16(t, record.PlacingBeforeLast); break;
    case FormBox::Textnumb1: record.CareerPrize = currencyOfText(t); break;
    case FormBox::Textnumb3: storeInt16(t, record.Starts); break;
    case FormBox::Textnumb4: storeInt16(t, record.WinsPlaces); break;
    case FormBox::Textnumb5: record.TimeLast = t.left(15); break;
    case FormBox::Textnumb6: record.TimeBeforeLast = t.left(15); break;
    case FormBox::Textnumb7: storeInt16(t, record.PlacingLast); break;
    case FormBox::Textnumb8: record.LengthsLast = currencyOfText(t); break;
    default: break;
    }
}

} // namespace tarvex
