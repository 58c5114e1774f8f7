/*
 * Decides what entering a detail box sets and what each typed key does, without touching a widget.
 * detailKey() sorts the key with classify(), then applies the first-key clearing, the separator
 * and the length limit in that order. The caller owns maxlen and firstkey; detailKey() changes
 * them by reference, so the same variables must be carried from key to key, as typeIntoDetailBox()
 * does.
 */
#include "race/DetailBoxRules.h"

namespace tarvex {
namespace {

constexpr char16_t Backspace = 8;
constexpr char16_t Enter = 13;
constexpr char16_t CtrlBackspace = 127;

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// RefusedAtOnce ends the handling before firstkey is looked at. RefusedHandled carries on, so a
// key that is not inserted can still clear the text or add a separator.
enum class KeyClass { Accepted, RefusedAtOnce, RefusedHandled };

KeyClass classify(DetailBox box, char16_t c)
{
    const bool digitOrColon = isDigit(c) || c == u':';
    switch (box) {
    case DetailBox::Length:
        return digitOrColon || c == u'-' ? KeyClass::Accepted : KeyClass::RefusedHandled;
    case DetailBox::Date:
        if (digitOrColon)
            return KeyClass::Accepted;
        // Codes 1 to 44 include Backspace, so in this box it stops here, after detailKey() has
        // already emptied the text.
        if ((c >= 1 && c <= 44) || c == u'-' || c == u'.' || c == u'/')
            return KeyClass::RefusedAtOnce;
        return KeyClass::RefusedHandled;
    case DetailBox::Time:
        if (digitOrColon || c == u'-')
            return KeyClass::Accepted;
        if ((c >= 1 && c <= 44) || c == u'.' || c == u'/')
            return KeyClass::RefusedAtOnce;
        return KeyClass::RefusedHandled;
    default:
        return KeyClass::Accepted;
    }
}

} // namespace

QString enterKeyHint()
{
    return QStringLiteral("Use TAB to move next\rOR\rShift TAB to move to previous");
}

DetailFocus detailFocus(DetailBox box)
{
    DetailFocus f;
    const QString select = QStringLiteral("Select from list, the ");
    switch (box) {
    case DetailBox::Venue:
        f.setsFirstKey = true;
        f.maxlen = 20;
        f.statusLine = select + QStringLiteral(" Track Location");
        break;
    case DetailBox::RaceNumber:
        f.setsFirstKey = true;
        f.maxlen = 2;
        f.statusLine = select + QStringLiteral(" Race Number");
        break;
    case DetailBox::Length:
        f.setsFirstKey = true;
        f.maxlen = 4;
        f.statusLine = QStringLiteral("Type in or select from list, the ") + QStringLiteral(" Length of this race in METRES");
        f.highlight = true;
        break;
    case DetailBox::Condition:
        f.setsFirstKey = true;
        f.maxlen = 6;
        f.statusLine = select + QStringLiteral(" Track condition Good(Fine) or Slow(Wet)");
        break;
    case DetailBox::Prize:
        f.setsFirstKey = true;
        break;
    case DetailBox::Date:
        f.setsFirstKey = true;
        f.maxlen = 8;
        f.highlight = true;
        f.hintLine = QStringLiteral("<Shift+TAB>=last <TAB>=Next <Up> <Down> <HOME> <END> = moves <DEL,BS> = edit");
        f.statusLine = QStringLiteral("Enter ") + QStringLiteral("date of race Month-Day-Year   e.g. 07_02_01 is July 2nd 2001 ");
        break;
    case DetailBox::Time:
        // Entering this box changes nothing; its limit of 5 is set by detailKey() instead.
        break;
    }
    return f;
}

DetailKey detailKey(DetailBox box, const QString& text, char16_t code, int& maxlen, bool& firstkey)
{
    DetailKey k;
    k.text = text;
    if (code == Enter) {
        k.enterHint = true;
        return k;
    }
    // The list boxes and Prize pass every key but Enter straight through, leaving maxlen and
    // firstkey alone.
    if (box != DetailBox::Length && box != DetailBox::Date && box != DetailBox::Time) {
        k.delivered = true;
        return k;
    }
    if (box == DetailBox::Date)
        maxlen = 8;
    else if (box == DetailBox::Time)
        maxlen = 5;
    const bool erase = code == Backspace || code == CtrlBackspace;
    if (erase) {
        // Erasing empties the whole box rather than removing one character.
        k.text.clear();
        if (box == DetailBox::Length)
            firstkey = false;
    }
    const KeyClass kind = classify(box, code);
    if (kind == KeyClass::RefusedAtOnce)
        return k;
    bool refused = kind == KeyClass::RefusedHandled;
    // The first key replaces what the box held: 1 typed over "1200" leaves "1".
    if (firstkey) {
        k.text.clear();
        firstkey = false;
    }
    if (box != DetailBox::Length) {
        const qsizetype held = k.text.trimmed().size();
        // The separator goes in just before the third character, and for a date also before the
        // fifth digit: "07" and then 0 becomes "07_0". A refused key still adds it, so "07" and
        // then x becomes "07_".
        const bool separate = box == DetailBox::Date ? (held == 2 || held == 5) : held == 2;
        if (separate) {
            k.text += box == DetailBox::Date ? u'_' : u'.';
            if (!refused)
                k.text += QChar(code);
            // delivered stays false because the character is already in the text; delivering it as
            // well would insert it twice.
            k.cursorToEnd = true;
            return k;
        }
    }
    if (!erase && k.text.size() >= maxlen)
        refused = true;
    k.delivered = !refused;
    return k;
}

QString typeIntoDetailBox(DetailBox box, QString text, const QString& keys, int& maxlen, bool& firstkey)
{
    for (const QChar key : keys) {
        const DetailKey k = detailKey(box, text, key.unicode(), maxlen, firstkey);
        // The text is taken over even when the key is not delivered, since clearing and separators
        // are in it. Typing 070201 into an empty Date box gives "07_02_01".
        text = k.text;
        if (k.delivered)
            text += key;
    }
    return text;
}

} // namespace tarvex
