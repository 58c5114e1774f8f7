/*
 * Checks the rules that decide, key by key, what the start screen's boxes accept. The filter is
 * handed the box, its present text, the character and the unit, and answers with an action, a text
 * and perhaps a message. The table test types whole strings through a small loop that feeds each
 * outcome's text into the next call, so the order of the keys matters. A second test looks at
 * single outcomes, where a passed key and a replaced text can be told apart.
 */
#include "app/StartKeyFilter.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// Feeds characters one by one into a box that starts with `start`, as the screen does: a passed
// character goes to the end, a replacement sets the text, a refusal keeps it. Returns the messages shown.
QString typeInto(StartBox box, bool metric, const QString& start, const QString& keys, QStringList* messages)
{
    QString text = start;
    for (const QChar c : keys) {
        const StartKeyOutcome out = filterStartKey(box, text, c.unicode(), metric);
        // Collected whatever the action is: Enter in the date box at "0" leaves the text alone and
        // still shows the hint.
        if (!out.message.isEmpty() && messages)
            *messages << out.message;
        // For a passed key the outcome's text must already include the new character, since no
        // real box is here to insert it.
        if (out.action != StartKeyOutcome::Action::Refuse)
            text = out.text;
    }
    return text;
}

// One row of typing: the text to begin with, the keys in order, and the text expected at the end.
// The strings are read as Latin-1, so an escape such as \xe9 is one character; a zero byte would
// end the string early.
struct KeyCase {
    const char* what;
    StartBox box;
    bool metric;
    const char* start;
    const char* keys;
    const char* expected;
    bool tabMessage;
};

} // namespace

TEST(StartKeyFilter, KeysInTextOut)
{
    // The first row runs "0", "04", "04_0", "04_05", "04_05_0", "04_05_02": the separator is added
    // by the key that follows a full pair. That makes eight characters, so the next row's ninth is
    // refused. A letter at "04" still triggers the separator but is itself dropped.
    const KeyCase cases[] = {
        {"date separators typed for the user", StartBox::Date, true, "", "040502", "04_05_02", false},
        {"a ninth date character is refused", StartBox::Date, true, "", "0405021", "04_05_02", false},
        {"a letter at 04 still gives the separator", StartBox::Date, true, "04", "a", "04_", false},
        {"a dash at 04_05 gives only the separator", StartBox::Date, true, "04_05", "-", "04_05_", false},
        {"a colon goes through with the separator", StartBox::Date, true, "04_05", ":", "04_05_:", false},
        {"the date box refuses the dash", StartBox::Date, true, "0", "-./ a", "0", false},
        {"Enter in the date box shows the hint", StartBox::Date, true, "0", "\r", "0", true},
        {"Enter at 04 shows the hint and adds the separator", StartBox::Date, true, "04", "\r", "04_", true},
        {"Backspace empties the date box", StartBox::Date, true, "04_05_02", "\b", "", false},
        {"Ctrl+Backspace empties the box", StartBox::Prize, true, "5000", "\x7f", "", false},
        {"Backspace then typing starts over", StartBox::RaceNumber, true, "12", "\b7", "7", false},
        {"race number holds two characters", StartBox::RaceNumber, true, "", "123", "12", false},
        {"race number lets dash and colon through", StartBox::RaceNumber, true, "", "-:", "-:", false},
        {"Enter does nothing in the race number box", StartBox::RaceNumber, true, "1", "\r", "1", false},
        {"control characters, blank, comma, point, slash refused", StartBox::Acceptors, true, "", "\x01\x16 ,./", "", false},
        {"anything above the colon is refused", StartBox::Prize, true, "1", ";A~\xe9", "1", false},
        {"metres: the dash does nothing", StartBox::Length, true, "", "12-00", "1200", false},
        {"metres: four characters at most", StartBox::Length, true, "", "12345", "1234", false},
        {"furlongs: dash and a fifth character", StartBox::Length, false, "", "7-300", "7-300", false},
        {"furlongs: a sixth character is refused", StartBox::Length, false, "", "7-3000", "7-300", false},
        {"prize holds seven characters", StartBox::Prize, true, "", "123456789", "1234567", false},
        {"prize lets the dash through", StartBox::Prize, true, "", "-5", "-5", false},
        {"acceptors hold two characters", StartBox::Acceptors, true, "", "245", "24", false},
    };
    for (const KeyCase& c : cases) {
        QStringList messages;
        const QString got = typeInto(c.box, c.metric, QString::fromLatin1(c.start), QString::fromLatin1(c.keys), &messages);
        EXPECT_EQ(got, QString::fromLatin1(c.expected)) << c.what;
        // The whole list is compared, so a hint shown twice fails, and so does a message in a row
        // that expects none.
        if (c.tabMessage)
            EXPECT_EQ(messages, QStringList{QStringLiteral("Use TAB to move next\nOR\nShift TAB to move to previous")}) << c.what;
        else
            EXPECT_TRUE(messages.isEmpty()) << c.what;
    }
}

// The typing loop treats Pass and Replace alike, so the difference between them is checked here.
TEST(StartKeyFilter, OutcomeKinds)
{
    // A digit in a box with room reaches the box (which inserts it where the caret is).
    EXPECT_EQ(filterStartKey(StartBox::Prize, QStringLiteral("12"), '3', true).action, StartKeyOutcome::Action::Pass);
    // The date separator is put in by the filter and the key consumed.
    const StartKeyOutcome sep = filterStartKey(StartBox::Date, QStringLiteral("04"), '0', true);
    EXPECT_EQ(sep.action, StartKeyOutcome::Action::Replace);
    // The text already holds the typed 0, so a box that also inserted the key would end up with
    // "04_00".
    EXPECT_EQ(sep.text, QStringLiteral("04_0"));
    // Backspace empties the box whatever it holds, and nothing else applies to it.
    EXPECT_EQ(filterStartKey(StartBox::Date, QStringLiteral("04"), KeyCode::Backspace, true).text, QString());
    // Four characters leave room for a fifth in furlongs, so it is the letter that is refused, not
    // the length.
    EXPECT_EQ(filterStartKey(StartBox::Length, QStringLiteral("7-30"), 'x', false).action, StartKeyOutcome::Action::Refuse);
    // Metres need four characters, as in 1200, and furlongs-yards five, as in 7-300.
    EXPECT_EQ(startBoxMaxLength(StartBox::Length, true), 4);
    EXPECT_EQ(startBoxMaxLength(StartBox::Length, false), 5);
}
