// The kind a choice gives, and typing a name by hand.
#include "jockeytrainer/ChoiceRules.h"
#include "jockeytrainer/JockeyTrainerRecord.h"

#include <gtest/gtest.h>

using namespace tarvex;

// The picks decide the kind, and the kind before matters in one combination: a jockey picked for a
// TrainerOnly record completes a Pair, while a trainer picked for a JockeyOnly record replaces it
// with TrainerOnly. With nothing picked the kind stays as it was.
TEST(ChoiceRules, TheKindAfterApplyingFollowsWhatIsPicked)
{
    struct Case {
        std::int16_t before;
        bool trainer, jockey;
        std::int16_t after;
    };
    const Case cases[] = {
        {JTKind::Nothing, true, true, JTKind::Pair},         {JTKind::JockeyOnly, true, false, JTKind::TrainerOnly},
        {JTKind::Nothing, true, false, JTKind::TrainerOnly}, {JTKind::Nothing, false, true, JTKind::JockeyOnly},
        {JTKind::TrainerOnly, false, true, JTKind::Pair},    {JTKind::Pair, false, true, JTKind::JockeyOnly},
        {JTKind::JockeyOnly, false, false, JTKind::JockeyOnly}, {JTKind::Nothing, false, false, JTKind::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kindAfterApply(c.before, c.trainer, c.jockey), c.after)
            << c.before << " trainer " << c.trainer << " jockey " << c.jockey;
}

namespace {

// Types keys into a name box as the key handler does, starting from an empty box.
QString typed(const QString& keys, EditState s = {})
{
    // Each key gets the state the previous key left, so the cursor and the firstkey flag carry
    // through the whole string.
    for (const QChar k : keys) {
        const KeyResult r = typedNameKey(s, k.unicode());
        s = r.after;
        // typedNameKey does not delete the character itself when it passes Backspace on, so the
        // helper does what the text box would. At cursor 0 there is nothing to the left to remove.
        if (r.passToControl && k.unicode() == KeyCode::Backspace && s.cursor > 0) {
            s.text.remove(s.cursor - 1, 1);
            --s.cursor;
        }
    }
    return s.text;
}

} // namespace

TEST(ChoiceRules, TypedNamesAreUpperCaseWithoutPunctuationAndAtMostTwentyCharacters)
{
    EXPECT_EQ(typed(QStringLiteral("abcde")), QStringLiteral("ABCDE"));
    EXPECT_EQ(typed(QStringLiteral("ab'c,d")), QStringLiteral("ABCD"));
    EXPECT_EQ(typed(QStringLiteral("a*bcde.f")), QStringLiteral("ABCDEF"));
    EXPECT_EQ(typed(QString(25, u'x')), QString(20, u'X'));
    // Twenty characters fill the box, Backspace leaves 19, and the y then fits as the twentieth.
    EXPECT_EQ(typed(QString(20, u'x') + QChar(8) + u'y'), QString(19, u'X') + u'Y'); // backspace at 20 still works

    EditState prompt;
    prompt.text = kTypedNamePrompt;
    prompt.cursor = static_cast<int>(prompt.text.size());
    prompt.firstkey = true;
    EXPECT_EQ(typed(QStringLiteral("mo"), prompt), QStringLiteral("MO")); // the first key replaces the prompt

    // Enter on the untouched prompt asks a question and keeps the text, but it uses up the
    // first-key state.
    const KeyResult enter = typedNameKey(prompt, KeyCode::Enter);
    EXPECT_EQ(enter.message, EnterMessage::Question);
    EXPECT_EQ(enter.after.text, kTypedNamePrompt);
    EXPECT_FALSE(enter.after.firstkey);

    // Pasted text follows the same rules as typed keys: the apostrophe, comma and full stop go,
    // the space stays.
    EXPECT_EQ(typedNamePaste(EditState{}, QStringLiteral("o'brien, j.")).text, QStringLiteral("OBRIEN J"));
}

TEST(ChoiceRules, OnlyANameLongerThanFourCharactersBecomesTheCaption)
{
    // Blanks at both ends are removed before the length is judged, so this counts as five
    // characters; the four of ABCD are one too few.
    EXPECT_EQ(typedNameCaption(QStringLiteral("  ABCDE ")), QStringLiteral("ABCDE"));
    EXPECT_FALSE(typedNameCaption(QStringLiteral("ABCD")).has_value());
    EXPECT_FALSE(typedNameCaption(kTypedNamePrompt).has_value());
    EXPECT_TRUE(typedNameCaption(QStringLiteral("ENTER HERE")).has_value()); // the prompt is matched in its own case
}
