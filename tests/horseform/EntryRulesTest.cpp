// The entry rules of the horse form's boxes as tables: keys in, text out.
#include "horseform/EntryRules.h"

#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// What is left after the last key: the text and flag as they stand, the number of messages with
// the last one shown, and the count of keys passed on.
struct Typed {
    QString text;
    bool firstkey = false;
    int messages = 0;
    EnterMessage message = EnterMessage::None;
    int passed = 0; // keys that went on to the control unchanged
};

// Enters the box (as getting the focus does) holding `start`, then types `keys`: "\b" is Backspace,
// "\r" Enter and "\x7f" Delete.
Typed type(FormBox box, bool metric, const QString& start, const QString& keys)
{
    // The limit comes from entering the box, as on the form. The caret starts behind the text and
    // firstkey is set, so a first character replaces `start` instead of adding to it.
    const BoxEntry e = enterBox(box, metric);
    EditState s;
    s.text = start;
    s.cursor = static_cast<int>(start.size());
    s.firstkey = true;
    s.maxlen = e.maxlen;
    Typed out;
    for (const QChar c : keys) {
        const KeyResult r = pressKey(box, metric, s, c.unicode());
        if (r.message != EnterMessage::None) {
            ++out.messages;
            out.message = r.message;
        }
        if (r.passToControl)
            ++out.passed;
        // Each key works on the state the one before it left, so separators, caret and firstkey
        // carry through the whole string.
        s = r.after;
    }
    out.text = s.text;
    out.firstkey = s.firstkey;
    return out;
}

// One row of the table: the box, its units, the text it holds on entry, the keys typed and the
// text expected.
struct KeyCase {
    const char* what;
    FormBox box;
    bool metric;
    const char* start;
    const char* keys;
    const char* expected;
};

} // namespace

TEST(EntryRules, KeysInTextOut)
{
    // A separator is put in when the next key arrives, before that key is judged. In a time box
    // "12209" grows as 1, 1-2, 1-22, 1-22.0, 1-22.09. In the date box "1.1/0" gives 1, then 1
    // again as the point is refused, 11, then 11_ as the slash is refused but the separator stays,
    // and last 11_0. Separators count towards the limit: "5459" stops at 54.5, four characters,
    // and "1101991" at 11_01_99, eight.
    const KeyCase cases[] = {
        // Separators put in for the user.
        {"time", FormBox::Textnumb5, true, "", "12209", "1-22.09"},
        {"time before last", FormBox::Textnumb6, false, "", "12209", "1-22.09"},
        {"date", FormBox::TextDate, true, "", "110199", "11_01_99"},
        {"kilograms this race", FormBox::Betcombo1, true, "", "545", "54.5"},
        {"kilograms, then the limit of 4", FormBox::Betcombo1, true, "", "5459", "54.5"},
        {"kilograms last start", FormBox::Combo5, true, "", "545", "54.5"},
        {"kilograms start before", FormBox::Combo1, true, "", "575", "57.5"},
        {"lengths last start", FormBox::Textnumb8, true, "", "125", "12.5"},
        {"lengths start before", FormBox::Textnumb2, true, "", "125", "12.5"},
        {"lengths with its own point", FormBox::Textnumb8, true, "", "1.5", "1.5"},
        // The first key replaces the text.
        {"first key replaces a time", FormBox::Textnumb5, true, "1-22.09", "2", "2"},
        {"first key replaces a weight", FormBox::Betcombo1, true, "57.5", "6", "6"},
        {"first key replaces a name", FormBox::Textletter0, true, "FAST LADY                     ", "b", "B"},
        {"first key replaces a date", FormBox::TextDate, true, "03_20_02", "0", "0"},
        // A refused key still gets its separator.
        {"time, a letter after one digit", FormBox::Textnumb5, true, "", "1x", "1-"},
        {"date, a dash after two digits", FormBox::TextDate, true, "", "11-", "11_"},
        // Backspace and Delete.
        {"backspace empties a number box", FormBox::Textnumb3, true, "", "12\b", ""},
        {"backspace empties a form combo", FormBox::Combo3, true, "", "12\b", ""},
        {"backspace empties the date", FormBox::TextDate, true, "", "11\b", ""},
        {"backspace edits a name", FormBox::Textletter0, true, "", "ab\b", "A"},
        {"delete edits a name at the caret", FormBox::Textletter0, true, "", "ab\x7f", "AB"},
        {"delete empties a number box", FormBox::Textnumb7, true, "", "3\x7f", ""},
        {"delete is refused in a form combo", FormBox::Combo3, true, "", "12\x7f", "12"},
        // The letter boxes.
        {"name in upper case", FormBox::Textletter0, true, "", "flying fluff", "FLYING FLUFF"},
        {"name refuses ' * , .", FormBox::Textletter0, true, "", "a'b*c,d.e", "ABCDE"},
        {"note keeps its case", FormBox::Textletter2, true, "", "Good in wet", "Good in wet"},
        // Family filters, metric and imperial.
        {"dash refused in kilograms", FormBox::Betcombo1, true, "", "9-4", "94"},
        {"dash taken in pounds", FormBox::Betcombo1, false, "", "9-4", "9-4"},
        {"pounds limit of 3", FormBox::Betcombo1, false, "", "9-10", "9-1"},
        {"dash refused in a metric form combo", FormBox::Combo3, true, "", "5-10", "510"},
        {"furlongs in an imperial form combo", FormBox::Combo3, false, "", "5-10", "5-10"},
        {"stone-pounds in an imperial weight", FormBox::Combo5, false, "", "9-4", "9-4"},
        {"barrier: dash only in imperial", FormBox::Betcombo3, true, "", "-5", "5"},
        {"barrier limit of 2", FormBox::Betcombo3, true, "", "123", "12"},
        {"point in the prize of the start before", FormBox::Combo8, true, "", "12.5", "12.5"},
        {"no point in the prize of the last start", FormBox::Combo7, true, "", "12.5", "125"},
        {"prize limit of 7", FormBox::Combo7, true, "", "123456789", "1234567"},
        {"gender takes no letters", FormBox::Combo4, true, "", "male", ""},
        {"number box refuses letters and slash", FormBox::Textnumb3, true, "", "1a/2", "12"},
        {"no point in the starts", FormBox::Textnumb3, true, "", "1.2", "12"},
        {"position limit of 2 (prompt says 4)", FormBox::Textnumb0, true, "", "123", "12"},
        {"starts limit of 3", FormBox::Textnumb3, true, "", "1234", "123"},
        {"income limit of 7", FormBox::Textnumb1, true, "", "123456789", "1234567"},
        {"date refuses dash, point, slash", FormBox::TextDate, true, "", "1.1/0", "11_0"},
        {"date limit of 8", FormBox::TextDate, true, "", "1101991", "11_01_99"},
        {"TAB number takes digits", FormBox::Racecombo3, true, "", "123", "12"},
    };
    for (const KeyCase& c : cases) {
        const Typed t = type(c.box, c.metric, QString::fromUtf8(c.start), QString::fromUtf8(c.keys));
        // The row's name is printed on failure, since the rows share these two checks.
        EXPECT_EQ(t.text, QString::fromUtf8(c.expected)) << c.what;
        // The table has no Enter key, so a message here would come from the wrong key.
        EXPECT_EQ(t.messages, 0) << c.what;
    }
}

TEST(EntryRules, EnterShowsTheMessageAndKeepsTheSeparatorRule)
{
    // In a time box holding one character, Enter shows the message and leaves the dash.
    const Typed time = type(FormBox::Textnumb5, true, "", "1\r");
    EXPECT_EQ(time.text, "1-");
    // The separator rule runs although Enter itself adds nothing to the text, just as it does for
    // a refused letter.
    EXPECT_EQ(time.messages, 1);
    EXPECT_EQ(time.message, EnterMessage::Plain);

    // Letter and date boxes ask with a question icon; the name's next key then no longer replaces it.
    const Typed name = type(FormBox::Textletter0, true, "FAST", "\rX");
    EXPECT_EQ(name.message, EnterMessage::Question);
    // Enter has used up the first-key flag, so X is added to FAST. Had the flag stayed set, the
    // result would be X alone.
    EXPECT_EQ(name.text, "FASTX");
    const Typed date = type(FormBox::TextDate, true, "11_01_99", "\r");
    EXPECT_EQ(date.message, EnterMessage::Question);
    EXPECT_EQ(date.text, "11_01_99");

    // Elsewhere the key is dropped; in the TAB number box it goes on and, as a first key, empties it.
    EXPECT_EQ(type(FormBox::Combo5, true, "57", "\r").text, "57");
    const Typed tab = type(FormBox::Racecombo3, true, "7", "\r");
    EXPECT_EQ(tab.message, EnterMessage::Plain);
    // Here Enter is passed on while firstkey is still set, and so the 7 is cleared as by any first
    // key; in the weight box above the 57 stays.
    EXPECT_EQ(tab.text, "");
}

TEST(EntryRules, BackspaceAndTheFirstKeyFlag)
{
    // Backspace in the name deletes one character; the first character key still replaces the name.
    const Typed name = type(FormBox::Textletter0, true, "FAST LADY", "\bx");
    // Backspace first leaves FAST LAD with the flag still set, and then x replaces the whole of
    // it, in upper case.
    EXPECT_EQ(name.text, "X");
    // The date box's Backspace leaves firstkey as it was; a number box's clears it.
    EXPECT_TRUE(type(FormBox::TextDate, true, "11_01_99", "\b").firstkey);
    // With the flag cleared, the key after a Backspace no longer counts as the first one.
    EXPECT_FALSE(type(FormBox::Textnumb5, true, "1-22.09", "\b").firstkey);
    // Delete refused in a form combo is still the first key: it empties the box.
    EXPECT_EQ(type(FormBox::Combo3, true, "1200", "\x7f").text, "");
}

TEST(EntryRules, TheJockeyRatingListPassesKeysOnButTheMetricDash)
{
    // These checks look at `passed` and not at the text, because what matters is whether the
    // control gets the key. The dash is held back only in metric.
    EXPECT_EQ(type(FormBox::Betcombo4, true, "", "-").passed, 0);
    EXPECT_EQ(type(FormBox::Betcombo4, false, "", "-").passed, 1);
    // The letter and the Backspace both go on, hence 2.
    EXPECT_EQ(type(FormBox::Betcombo4, true, "", "w\b").passed, 2);
    EXPECT_EQ(type(FormBox::Lasttrack, true, "", "x").passed, 1);
}

TEST(EntryRules, PastedTextFollowsTheKeyRulesAndLimit)
{
    // Pasting needs the same preparation as typing: the limit from enterBox and firstkey set,
    // since pasteText is given the state and does not enter the box itself.
    const BoxEntry e = enterBox(FormBox::Textnumb5, true);
    EditState s;
    s.firstkey = true;
    s.maxlen = e.maxlen;
    EXPECT_EQ(pasteText(FormBox::Textnumb5, true, s, QStringLiteral("12209")).text, "1-22.09");
    // A pasted text gives what typing the same characters gives.
    EXPECT_EQ(pasteText(FormBox::Textnumb5, true, s, QStringLiteral("1-22.09")).text,
              type(FormBox::Textnumb5, true, "", "1-22.09").text);

    EditState starts;
    starts.firstkey = true;
    starts.maxlen = enterBox(FormBox::Textnumb3, true).maxlen;
    // The digits beyond the limit of 3 are dropped and the rest is kept; the paste is not refused
    // as a whole.
    EXPECT_EQ(pasteText(FormBox::Textnumb3, true, starts, QStringLiteral("99999")).text, "999");

    EditState name;
    name.text = QStringLiteral("OLD NAME");
    // The caret stands behind the 8 characters of OLD NAME. As firstkey is set, the pasted text
    // replaces the name rather than following it.
    name.cursor = 8;
    name.firstkey = true;
    name.maxlen = 30;
    // The apostrophe, the comma and the line end are dropped, the blank is kept and the letters go
    // to upper case. The line end raises no question of its own in the text.
    EXPECT_EQ(pasteText(FormBox::Textletter0, true, name, QStringLiteral("o'reilly, jr\r\n")).text, "OREILLY JR");
    const QString longName(40, u'a');
    // 40 letters are cut to the limit of 30.
    EXPECT_EQ(pasteText(FormBox::Textletter0, true, name, longName).text.size(), 30);
}

TEST(EntryRules, EnteringABoxSetsLimitPromptAndKeyHelp)
{
    const BoxEntry name = enterBox(FormBox::Textletter0, true);
    EXPECT_EQ(name.maxlen, 30);
    EXPECT_EQ(name.prompt, "Enter  names example Flying Fluff( Max of 30 characters)");
    EXPECT_EQ(name.keyHelp, KeyHelp::H4);

    const BoxEntry position = enterBox(FormBox::Textnumb0, true);
    EXPECT_EQ(position.maxlen, 4);
    EXPECT_EQ(position.prompt, "Enter Position at finish race before last (Max of 4 characters)");
    // Two limits exist for this box. Entering it gives 4, which the prompt repeats, but typing
    // stops at keyLimit's 2, so "123" becomes 12. A change to one does not change the other.
    EXPECT_EQ(keyLimit(FormBox::Textnumb0, true), 2);

    // The prompts are compared character by character, so their double blanks and odd brackets are
    // part of what is checked.
    EXPECT_EQ(enterBox(FormBox::Racecombo3, true).prompt, "Enter  Horse's number this race (Max of 2 characters)");
    EXPECT_EQ(enterBox(FormBox::TextDate, true).prompt,
              "Enter Date of last race month-day-year example 11_01_99 = 1st Nov 99( Max of 8 characters)");
    EXPECT_EQ(enterBox(FormBox::TextDate, true).keyHelp, KeyHelp::H3);

    const BoxEntry pounds = enterBox(FormBox::Betcombo1, false);
    // The units change the limit as well as the prompt: pounds stop at 3 characters, where
    // kilograms take 4, as in 54.5.
    EXPECT_EQ(pounds.maxlen, 3);
    EXPECT_EQ(pounds.prompt, "Type in or select from list, the  Weight this race as stone-pounds or pounds( add  - to separate.).");
    EXPECT_EQ(enterBox(FormBox::Combo3, true).prompt, "Select from list Length of last race as metres.");
    EXPECT_EQ(enterBox(FormBox::Combo5, false).prompt,
              " Weight this race as stone-pounds or pounds ( add  - to separate).");

    const BoxEntry rating = enterBox(FormBox::Betcombo4, true);
    // This list is the exception to the highlighting; its prompt is still set.
    EXPECT_FALSE(rating.highlighted);
    EXPECT_EQ(rating.prompt, "Type in, the  Jockey this Race");

    const BoxEntry track = enterBox(FormBox::Lasttrack, true);
    // The track list leaves the first-key flag and the prompt as the box before it had them, but
    // is highlighted.
    EXPECT_FALSE(track.setsFirstkey);
    EXPECT_FALSE(track.changesPrompt);
    EXPECT_TRUE(track.highlighted);
}

TEST(EntryRules, LeavingABoxStoresItsValue)
{
    // One record goes through all the steps, so each check of Starts also depends on what the
    // earlier calls left there.
    HorseRecord h;
    h.Starts = 7;
    h.HorseName = QStringLiteral("OLD");
    storeOnLeave(FormBox::Textletter0, QStringLiteral("  fast lady  "), h);
    // The outer blanks go and the letters are put in upper case; the blank inside the name stays.
    EXPECT_EQ(h.HorseName, "FAST LADY");
    storeOnLeave(FormBox::Textnumb3, QStringLiteral("   "), h); // a blank box stores nothing
    EXPECT_EQ(h.Starts, 7);
    storeOnLeave(FormBox::Textnumb3, QStringLiteral("40000"), h); // too large for its field: not stored
    EXPECT_EQ(h.Starts, 7);
    storeOnLeave(FormBox::Textnumb3, QStringLiteral("12.5"), h); // rounded, a half to even
    // 12.5 lies halfway between 12 and 13 and goes to the even 12; rounding halves up would give
    // 13.
    EXPECT_EQ(h.Starts, 12);
    storeOnLeave(FormBox::Textnumb8, QStringLiteral("2.25"), h);
    // The raw value is the amount times 10000, so 2.25 is 22500.
    EXPECT_EQ(h.LengthsLast, Currency::fromRaw(22500));
    storeOnLeave(FormBox::Textnumb2, QStringLiteral("3"), h); // stores nothing
    // The field keeps its default value, although the box of the last start stores its lengths.
    EXPECT_EQ(h.LengthsBeforeLast, Currency());
    storeOnLeave(FormBox::Textnumb5, QStringLiteral(" ntt "), h);
    // A time is kept as text: the blanks around it are removed, but unlike the name it is not put
    // in upper case.
    EXPECT_EQ(h.TimeLast, "ntt");
}
