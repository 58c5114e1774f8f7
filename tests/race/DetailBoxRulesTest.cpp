/*
 * Pins down the typing rules of the race detail boxes by feeding strings of keys through
 * typeIntoDetailBox, the Enter key through detailKey and box values through detailFocus, then
 * comparing the results with tables. The rules work on values handed in, such as the text, the
 * length limit and the first-key flag, so no window is needed. That flag links entering with
 * typing: detailFocus says whether entering a box sets it, and the first key typed while it is set
 * can replace the old text.
 */
#include "race/DetailBoxRules.h"

#include <gtest/gtest.h>

using namespace tarvex;

namespace {

struct KeyCase {
    const char* name;
    DetailBox box;
    const char* start;
    bool firstkey;
    QString keys;
    const char* result;
};

} // namespace

// Each row types its keys one after another and compares only the final text. Separators come in
// front of the next key, before that key is judged: with "01" in the date box the letter "a" first
// adds "_" and is then refused, leaving "01_".
TEST(DetailBoxRules, KeysInTextOut)
{
    // Backspace and Delete travel as characters 8 and 127 inside the key string. In the Date box
    // both empty the whole text rather than take off one character, so "01_05" becomes "".
    const QString bs(QChar(8));
    const QString del(QChar(127));
    const KeyCase cases[] = {
        {"dateDigits", DetailBox::Date, "", false, QStringLiteral("010502"), "01_05_02"},
        {"dateNinthRefused", DetailBox::Date, "01_05_02", false, QStringLiteral("3"), "01_05_02"},
        {"dateFirstKeyEmpties", DetailBox::Date, "12_31_01", true, QStringLiteral("0"), "0"},
        {"dateLetterAddsSeparatorOnly", DetailBox::Date, "01", false, QStringLiteral("a"), "01_"},
        {"dateLetterRefused", DetailBox::Date, "0", false, QStringLiteral("a"), "0"},
        {"dateRefusedAtOnce", DetailBox::Date, "01", false, QStringLiteral("-./ "), "01"},
        {"dateBackspaceEmpties", DetailBox::Date, "01_05", false, bs, ""},
        {"dateDeleteEmpties", DetailBox::Date, "01_05", false, del, ""},
        {"dateColon", DetailBox::Date, "", false, QStringLiteral(":"), ":"},
        {"timeDigits", DetailBox::Time, "", false, QStringLiteral("1230"), "12.30"},
        {"timeSixthRefused", DetailBox::Time, "12.30", false, QStringLiteral("1"), "12.30"},
        {"timeMinus", DetailBox::Time, "", false, QStringLiteral("-1"), "-1"},
        {"timeDotRefused", DetailBox::Time, "1", false, QStringLiteral("."), "1"},
        {"timeLetterAddsPoint", DetailBox::Time, "12", false, QStringLiteral("x"), "12."},
        {"timeBackspace", DetailBox::Time, "12.3", false, bs, ""},
        {"lengthDigits", DetailBox::Length, "", false, QStringLiteral("1200"), "1200"},
        {"lengthFifthRefused", DetailBox::Length, "1200", false, QStringLiteral("5"), "1200"},
        {"lengthFirstLetterEmpties", DetailBox::Length, "1400 m", true, QStringLiteral("a"), ""},
        {"lengthFirstDigitReplaces", DetailBox::Length, "1400 m", true, QStringLiteral("16"), "16"},
        {"lengthLetterRefused", DetailBox::Length, "12", false, QStringLiteral("m"), "12"},
        {"lengthFurlongs", DetailBox::Length, "", false, QStringLiteral("7-30"), "7-30"},
        {"lengthBackspace", DetailBox::Length, "1400", false, bs + QStringLiteral("9"), "9"},
        {"venueTakesAll", DetailBox::Venue, "", true, QStringLiteral("Ab c.-"), "Ab c.-"},
        {"prizeTakesAll", DetailBox::Prize, "", false, QStringLiteral("$5,000"), "$5,000"},
    };
    for (const KeyCase& c : cases) {
        // Only the Length rows get a real limit, which is why a fifth digit after "1200" is
        // refused. With 0 the date rows still stop at eight characters and the time rows at five.
        int maxlen = c.box == DetailBox::Length ? 4 : 0;
        // The rows are const, so the flag is copied for the call. It must drop after one key:
        // typing "16" over "1400 m" gives "16" because the 1 replaces the text and the 6 is
        // appended.
        bool firstkey = c.firstkey;
        EXPECT_EQ(typeIntoDetailBox(c.box, QString::fromLatin1(c.start), c.keys, maxlen, firstkey),
                  QString::fromLatin1(c.result))
            << c.name;
    }
}

TEST(DetailBoxRules, EnterOnlyGivesTheHint)
{
    for (DetailBox box : {DetailBox::Venue, DetailBox::RaceNumber, DetailBox::Length, DetailBox::Condition,
                          DetailBox::Prize, DetailBox::Date, DetailBox::Time}) {
        int maxlen = 4;
        bool firstkey = true;
        // Character 13 is Enter. It must leave both the text and the first-key flag alone, so that
        // the next real key still replaces the old text.
        const DetailKey k = detailKey(box, QStringLiteral("12"), 13, maxlen, firstkey);
        EXPECT_TRUE(k.enterHint);
        EXPECT_FALSE(k.delivered);
        EXPECT_EQ(k.text, QStringLiteral("12"));
        EXPECT_TRUE(firstkey);
    }
    EXPECT_EQ(enterKeyHint(), QStringLiteral("Use TAB to move next\rOR\rShift TAB to move to previous"));
}

TEST(DetailBoxRules, EnteringABox)
{
    struct Case {
        DetailBox box;
        // An empty optional means the box names no limit or status text at all, which differs from
        // a limit of 0 or an empty text.
        std::optional<int> maxlen;
        std::optional<QString> status;
        bool highlight;
    };
    const Case cases[] = {
        {DetailBox::Venue, 20, QStringLiteral("Select from list, the  Track Location"), false},
        {DetailBox::RaceNumber, 2, QStringLiteral("Select from list, the  Race Number"), false},
        {DetailBox::Length, 4, QStringLiteral("Type in or select from list, the  Length of this race in METRES"), true},
        {DetailBox::Condition, 6, QStringLiteral("Select from list, the  Track condition Good(Fine) or Slow(Wet)"), false},
        {DetailBox::Prize, std::nullopt, std::nullopt, false},
        {DetailBox::Date, 8, QStringLiteral("Enter date of race Month-Day-Year   e.g. 07_02_01 is July 2nd 2001 "), true},
    };
    for (const Case& c : cases) {
        const DetailFocus f = detailFocus(c.box);
        EXPECT_TRUE(f.setsFirstKey);
        EXPECT_EQ(f.maxlen, c.maxlen);
        EXPECT_EQ(f.statusLine, c.status);
        EXPECT_EQ(f.highlight, c.highlight);
    }
    EXPECT_EQ(detailFocus(DetailBox::Date).hintLine,
              QStringLiteral("<Shift+TAB>=last <TAB>=Next <Up> <Down> <HOME> <END> = moves <DEL,BS> = edit"));
    const DetailFocus time = detailFocus(DetailBox::Time);
    // Time stands outside the table because the loop expects every row to set the first-key flag,
    // and entering this box does not.
    EXPECT_FALSE(time.setsFirstKey);
    EXPECT_FALSE(time.maxlen || time.statusLine || time.hintLine || time.highlight);
}
