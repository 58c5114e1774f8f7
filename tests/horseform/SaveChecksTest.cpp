// The Save checks as tables: boxes in, message and focused box out, in the order the pass reads them.
#include "horseform/SaveChecks.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>
#include <functional>

using namespace tarvex;

namespace {

// A complete form of a metric race that passes every check.
FormValues goodMetricForm()
{
    // The failure tables change one or a few boxes of this form, so every value here has to pass
    // by itself. Otherwise an earlier check would fail first and hide the case under test.
    FormValues v;
    v.text(FormBox::Textletter0) = QStringLiteral("fast lady");
    v.text(FormBox::Textletter2) = QStringLiteral("good in the wet");
    v.text(FormBox::Combo4) = QStringLiteral("Female");
    v.text(FormBox::Combo5) = QStringLiteral("56.5");
    v.text(FormBox::Combo1) = QStringLiteral("57");
    v.text(FormBox::Combo3) = QStringLiteral("1200");
    v.text(FormBox::Combo0) = QStringLiteral("1400");
    v.text(FormBox::Combo7) = QStringLiteral("30000");
    v.text(FormBox::Combo8) = QStringLiteral("25000.5");
    v.text(FormBox::Textnumb0) = QStringLiteral("2");
    v.text(FormBox::Textnumb1) = QStringLiteral("125000");
    v.text(FormBox::Textnumb2) = QStringLiteral("1.5");
    v.text(FormBox::Textnumb3) = QStringLiteral("12");
    v.text(FormBox::Textnumb4) = QStringLiteral("5");
    v.text(FormBox::Textnumb5) = QStringLiteral("1-10.25");
    v.text(FormBox::Textnumb6) = QStringLiteral("1-23.40");
    // Placed third and beaten by 2.5 lengths belong together: 0 lengths would be refused for a
    // horse that did not win. The same holds for second place and 1.5 lengths in the race before
    // last.
    v.text(FormBox::Textnumb7) = QStringLiteral("3");
    v.text(FormBox::Textnumb8) = QStringLiteral("2.5");
    v.text(FormBox::TextDate) = QStringLiteral("03_20_02");
    v.text(FormBox::Betcombo3) = QStringLiteral("5");
    v.text(FormBox::Betcombo1) = QStringLiteral("54.5");
    v.text(FormBox::Racecombo3) = QStringLiteral("2");
    // Index 0 would still pass but would set nojockey, so the good form needs at least 1.
    v.jockeyRating = 1;
    v.conditionLast = 1;
    v.conditionBeforeLast = 0;
    v.jockeyCaption = QStringLiteral("J SMITH");
    v.trainerCaption = QStringLiteral("T BROWN");
    return v;
}

// The same horse in an imperial race.
FormValues goodImperialForm()
{
    // Only weights and lengths depend on the units; the other boxes keep their metric values. The
    // dashed texts are stones and pounds or furlongs and yards, so 8-10 means 8 * 14 + 10 = 122
    // pounds, well inside the 90 to 154 that raise no question.
    FormValues v = goodMetricForm();
    v.text(FormBox::Combo5) = QStringLiteral("9-4");
    v.text(FormBox::Combo1) = QStringLiteral("126");
    v.text(FormBox::Combo3) = QStringLiteral("5-10");
    v.text(FormBox::Combo0) = QStringLiteral("1540");
    v.text(FormBox::Betcombo1) = QStringLiteral("8-10");
    return v;
}

// The defaults describe the common case: a metric race, both earlier starts on the form and a
// blank base record. The two flags are neighbouring bools, so a swapped pair compiles without
// complaint; nostartbefore comes first.
CheckOutcome check(const FormValues& v, bool metric = true, bool nostartbefore = false, bool nolaststart = false,
                   const HorseRecord& record = HorseRecord())
{
    CheckOptions o;
    o.metric = metric;
    o.nostartbefore = nostartbefore;
    o.nolaststart = nolaststart;
    return runSaveChecks(v, record, o);
}

// One row of the failure table. The change is applied to a fresh good form, and the rest is what
// the outcome must report. The box and the field number are both kept because several boxes share
// one number: the seven combo boxes of the table all report field 2.
struct FailCase {
    const char* what;
    std::function<void(FormValues&)> change;
    const char* message;
    FormBox box;
    int field;
};

} // namespace

TEST(SaveChecks, AGoodFormPassesAndFillsTheRecord)
{
    // The messages are captured for the whole test, so the later check for an empty list shows
    // that a good form raises no question.
    ScriptedMessages messages;
    HorseRecord before;
    // These two fields have no box on the form. Values other than the defaults show whether the
    // checks start from the record passed in or from a blank one.
    before.FileMode = 2;
    before.Spare8 = QByteArray("12345678");
    const CheckOutcome out = check(goodMetricForm(), true, false, false, before);
    ASSERT_TRUE(out.passed) << out.message.toStdString();
    EXPECT_TRUE(messages.shown().empty());
    // A pass reports -1 and not 0, because 0 is a real field number: the position in the race
    // before last uses it.
    EXPECT_EQ(out.badfield, -1);
    const HorseRecord& h = out.record;
    EXPECT_EQ(h.HorseName, "FAST LADY");
    EXPECT_EQ(h.Sex, "FEMALE");
    EXPECT_EQ(h.Note, "good in the wet");
    EXPECT_EQ(h.WeightLast, Currency::fromDouble(56.5));
    EXPECT_EQ(h.WeightBeforeLast, Currency::fromInt(57));
    EXPECT_EQ(h.LengthLast, 1200);
    EXPECT_EQ(h.LengthBeforeLast, 1400);
    EXPECT_EQ(h.PrizeBeforeLast, Currency::fromDouble(25000.5));
    EXPECT_EQ(h.LengthsLast, Currency::fromDouble(2.5));
    EXPECT_EQ(h.LengthsBeforeLast, Currency::fromDouble(1.5));
    EXPECT_EQ(h.TimeLast, "1-10.25");
    EXPECT_EQ(h.LastRaceDate, "03_20_02");
    EXPECT_EQ(h.Barrier, 5);
    EXPECT_EQ(h.WeightThisRace, Currency::fromDouble(54.5));
    EXPECT_EQ(h.JockeyRating, 1);
    EXPECT_EQ(h.Jockey, "J SMITH");
    EXPECT_EQ(h.ConditionLast, 1);
    EXPECT_EQ(h.ConditionBeforeLast, 0);
    EXPECT_EQ(h.FileMode, 2); // fields the form does not fill travel unchanged
    EXPECT_EQ(h.Spare8, QByteArray("12345678"));
    EXPECT_EQ(h.TabNumber, 0); // the TAB number box is not written back into the record
    // The number is handed on beside the record, so a caller that needs it must take it from the
    // outcome.
    EXPECT_EQ(out.tabNumber, 2);
    EXPECT_TRUE(out.weightAccepted);
    EXPECT_FALSE(out.nojockey);
}

// Walks through the failures one at a time. The first row breaks three boxes at once and expects
// the message for the name, which shows that the pass stops at its first failure.
TEST(SaveChecks, EachFailureHasItsMessageAndBox)
{
    using B = FormBox;
    // Messages are compared character for character, so the leading space before "prize money" and
    // the space before a comma count. Many rows sit on a limit: 750 and 5001 are the nearest whole
    // metric lengths that fail, and 7-00.00 is exactly 7 * 60 = 420 seconds. Earnings of "0.0"
    // fail although "0" is accepted, and a number of starts too large for its field gives the same
    // message as an empty box.
    const FailCase cases[] = {
        {"empty name, whatever else is wrong",
         [](FormValues& v) { v.text(B::Textletter0) = QStringLiteral("  "); v.text(B::Combo4).clear(); v.text(B::TextDate).clear(); },
         "horse's name ?", B::Textletter0, 1},
        {"gender", [](FormValues& v) { v.text(B::Combo4).clear(); }, "Gender ?", B::Combo4, 2},
        {"weight last race", [](FormValues& v) { v.text(B::Combo5).clear(); }, "weight carried last race ?", B::Combo5, 2},
        {"weight before last 0", [](FormValues& v) { v.text(B::Combo1) = QStringLiteral("0"); }, "weight carried race before last?", B::Combo1, 2},
        {"length last empty", [](FormValues& v) { v.text(B::Combo3).clear(); }, "Length of last race ?", B::Combo3, 2},
        {"length last 750", [](FormValues& v) { v.text(B::Combo3) = QStringLiteral("750"); }, "Length of last race, doesn't look right!", B::Combo3, 2},
        {"length last 5001", [](FormValues& v) { v.text(B::Combo3) = QStringLiteral("5001"); }, "Length of last race, doesn't look right!", B::Combo3, 2},
        {"length before empty", [](FormValues& v) { v.text(B::Combo0).clear(); }, "Length of race before last?", B::Combo0, 2},
        {"length before 750", [](FormValues& v) { v.text(B::Combo0) = QStringLiteral("750"); }, "Length of race before last, doesn't look right!", B::Combo0, 2},
        {"length before 5001", [](FormValues& v) { v.text(B::Combo0) = QStringLiteral("5001"); }, "Length of race before last , doesn't look right!", B::Combo0, 2},
        {"prize last empty", [](FormValues& v) { v.text(B::Combo7).clear(); }, " prize money for last race.", B::Combo7, 2},
        {"prize before 0", [](FormValues& v) { v.text(B::Combo8) = QStringLiteral("0"); }, " prize money for race before last.", B::Combo8, 2},
        {"position before", [](FormValues& v) { v.text(B::Textnumb0).clear(); }, "position finished race before last?", B::Textnumb0, 0},
        {"earnings 0.0", [](FormValues& v) { v.text(B::Textnumb1) = QStringLiteral("0.0"); }, "$ Total of Horse's earnings", B::Textnumb1, 12},
        {"earnings empty", [](FormValues& v) { v.text(B::Textnumb1).clear(); }, "$ Total of Horse's earnings", B::Textnumb1, 12},
        {"zero lengths before, beaten", [](FormValues& v) { v.text(B::Textnumb2) = QStringLiteral("0"); }, "number of lengths can only be 0 if a winner.", B::Textnumb2, 13},
        {"lengths before 51", [](FormValues& v) { v.text(B::Textnumb2) = QStringLiteral("51"); }, "number of lengths behind winner,race before last.", B::Textnumb2, 13},
        {"starts", [](FormValues& v) { v.text(B::Textnumb3).clear(); }, "number of races run ?", B::Textnumb3, 5},
        {"starts too large for the field", [](FormValues& v) { v.text(B::Textnumb3) = QStringLiteral("40000"); }, "number of races run ?", B::Textnumb3, 5},
        {"wins and places", [](FormValues& v) { v.text(B::Textnumb4).clear(); }, "number of races placed ?", B::Textnumb4, 6},
        {"time 43.9 s", [](FormValues& v) { v.text(B::Textnumb5) = QStringLiteral("0-43.99"); }, "race winners time does not look right!", B::Textnumb5, 14},
        {"time without point", [](FormValues& v) { v.text(B::Textnumb5) = QStringLiteral("1-10"); }, "Last race winner's time?", B::Textnumb5, 14},
        {"time before 420 s", [](FormValues& v) { v.text(B::Textnumb6) = QStringLiteral("7-00.00"); }, "race winner's time does not look right!", B::Textnumb6, 15},
        {"time before not a time", [](FormValues& v) { v.text(B::Textnumb6) = QStringLiteral("83"); }, "Race winner's time?", B::Textnumb6, 15},
        {"placing last", [](FormValues& v) { v.text(B::Textnumb7).clear(); }, "final placing for last race ?", B::Textnumb7, 9},
        {"lengths last 51", [](FormValues& v) { v.text(B::Textnumb8) = QStringLiteral("51"); }, "number of lengths behind winner,last race.", B::Textnumb8, 10},
        {"lengths last below 0", [](FormValues& v) { v.text(B::Textnumb8) = QStringLiteral("-2"); }, "number of lengths behind winner,last race.", B::Textnumb8, 10},
        {"date empty", [](FormValues& v) { v.text(B::TextDate).clear(); }, "date of last race ?", B::TextDate, 11},
        {"date form", [](FormValues& v) { v.text(B::TextDate) = QStringLiteral("4_05_02"); }, "date of last race as month_day_year.", B::TextDate, 11},
        {"date that does not exist", [](FormValues& v) { v.text(B::TextDate) = QStringLiteral("04_31_02"); }, "04_31_02 is not a valid date as Month-Day-Year", B::TextDate, 11},
        {"date without a year", [](FormValues& v) { v.text(B::TextDate) = QStringLiteral("04_05_"); }, "04_05_ is not a valid date as Month-Day-Year", B::TextDate, 11},
        {"date with day 00", [](FormValues& v) { v.text(B::TextDate) = QStringLiteral("04_00_02"); }, "04_00_02 is not a valid date as Month-Day-Year", B::TextDate, 11},
        {"date with month 13", [](FormValues& v) { v.text(B::TextDate) = QStringLiteral("13_05_02"); }, "13_05_02 is not a valid date as Month-Day-Year", B::TextDate, 11},
        {"barrier empty", [](FormValues& v) { v.text(B::Betcombo3).clear(); }, "barrier for this race?", B::Betcombo3, 21},
        {"barrier 25", [](FormValues& v) { v.text(B::Betcombo3) = QStringLiteral("25"); }, "need a number from 1 to 24", B::Betcombo3, 21},
        {"barrier 2.5", [](FormValues& v) { v.text(B::Betcombo3) = QStringLiteral("2.5"); }, "need a number from 1 to 24", B::Betcombo3, 21},
        {"weight this race empty", [](FormValues& v) { v.text(B::Betcombo1).clear(); }, "weight for this race?", B::Betcombo1, 20},
        {"weight this race 0", [](FormValues& v) { v.text(B::Betcombo1) = QStringLiteral("0"); }, "weight for this race?", B::Betcombo1, 20},
        {"TAB 0", [](FormValues& v) { v.text(B::Racecombo3) = QStringLiteral("0"); }, "Horse's TAB number", B::Racecombo3, 19},
        {"TAB 25", [](FormValues& v) { v.text(B::Racecombo3) = QStringLiteral("25"); }, "Horse's TAB number from 1 to 24", B::Racecombo3, 19},
        {"condition last", [](FormValues& v) { v.conditionLast = -1; }, "Track condition, select good if Not Given", B::Trackcond0, 16},
        {"condition before", [](FormValues& v) { v.conditionBeforeLast = -1; }, "Track condition, select good if Not Given", B::Trackcond1, 17},
    };
    for (const FailCase& c : cases) {
        // The form is built anew for each row, so a change cannot leak into the next one.
        FormValues v = goodMetricForm();
        c.change(v);
        const CheckOutcome out = check(v);
        EXPECT_FALSE(out.passed) << c.what;
        EXPECT_EQ(out.message, QString::fromUtf8(c.message)) << c.what;
        // The box must be present before it is dereferenced below. ASSERT ends the whole test
        // here, so the rows after a missing box are not run.
        ASSERT_TRUE(out.badBox.has_value()) << c.what;
        EXPECT_EQ(*out.badBox, c.box) << c.what;
        EXPECT_EQ(out.badfield, c.field) << c.what;
        // The way back from field number to box must agree with the box reported. For field 2 the
        // number alone is not enough, and comboIndex tells which combo box is meant.
        EXPECT_EQ(boxOfField(out.badfield, out.comboIndex), c.box) << c.what;
    }
}

// The counterpart of the failure table: values just inside the limits, and texts that the pass
// rewrites into plain numbers.
TEST(SaveChecks, BoundsAndNormalisedBoxes)
{
    // The shown text is read from the outcome and not from the form passed in, since the checks
    // return their own copy of the boxes.
    struct Pass {
        const char* what;
        bool metric;
        std::function<void(FormValues&)> change;
        FormBox box;
        const char* shown; // the box's text after the pass
    };
    using B = FormBox;
    // The two weight boxes treat too many pounds differently. In the last start's box 9-20 is
    // capped at 13 pounds, 9 * 14 + 13 = 139, while this race's box adds all 20 and gives 146. The
    // upper length limits differ as well: 6600 yards for the last race and 7600 for the one
    // before. A time of "ntt" passes without being a time, and a year may have one digit.
    const Pass passes[] = {
        {"751 m", true, [](FormValues& v) { v.text(B::Combo3) = QStringLiteral("751"); }, B::Combo3, "751"},
        {"5000 m", true, [](FormValues& v) { v.text(B::Combo0) = QStringLiteral("5000"); }, B::Combo0, "5000"},
        {"3-20 in metres too", true, [](FormValues& v) { v.text(B::Combo3) = QStringLiteral("3-20"); }, B::Combo3, "900"},
        {"826 y", false, [](FormValues& v) { v.text(B::Combo3) = QStringLiteral("826"); }, B::Combo3, "826"},
        {"6600 y last", false, [](FormValues& v) { v.text(B::Combo3) = QStringLiteral("6600"); }, B::Combo3, "6600"},
        {"7600 y before", false, [](FormValues& v) { v.text(B::Combo0) = QStringLiteral("7600"); }, B::Combo0, "7600"},
        {"5-10 furlongs", false, [](FormValues& v) { v.text(B::Combo3) = QStringLiteral("5-10"); }, B::Combo3, "1110"},
        {"9-4 stone", false, [](FormValues& v) { v.text(B::Combo5) = QStringLiteral("9-4"); }, B::Combo5, "130"},
        {"9-20 last start caps the pounds", false, [](FormValues& v) { v.text(B::Combo5) = QStringLiteral("9-20"); }, B::Combo5, "139"},
        {"9-20 this race does not", false, [](FormValues& v) { v.text(B::Betcombo1) = QStringLiteral("9-20"); }, B::Betcombo1, "146"},
        {"earnings 0", true, [](FormValues& v) { v.text(B::Textnumb1) = QStringLiteral("0"); }, B::Textnumb1, "0"},
        {"ntt", true, [](FormValues& v) { v.text(B::Textnumb5) = QStringLiteral("ntt"); }, B::Textnumb5, "ntt"},
        {"29 February 2000", true, [](FormValues& v) { v.text(B::TextDate) = QStringLiteral("02_29_00"); }, B::TextDate, "02_29_00"},
        {"a date of this century", true, [](FormValues& v) { v.text(B::TextDate) = QStringLiteral("03_15_25"); }, B::TextDate, "03_15_25"},
        {"a date of the last century", true, [](FormValues& v) { v.text(B::TextDate) = QStringLiteral("11_01_99"); }, B::TextDate, "11_01_99"},
        {"a one-digit year (5 April 2002)", true, [](FormValues& v) { v.text(B::TextDate) = QStringLiteral("04_05_2"); }, B::TextDate, "04_05_2"},
        {"zero lengths before for a winner", true, [](FormValues& v) { v.text(B::Textnumb2) = QStringLiteral("0"); v.text(B::Textnumb0) = QStringLiteral("1"); }, B::Textnumb2, "0"},
    };
    for (const Pass& p : passes) {
        // The unit picks the base form too, so that the unchanged boxes suit the race.
        FormValues v = p.metric ? goodMetricForm() : goodImperialForm();
        p.change(v);
        const CheckOutcome out = check(v, p.metric);
        EXPECT_TRUE(out.passed) << p.what << ": " << out.message.toStdString();
        EXPECT_EQ(out.values.text(p.box), QString::fromUtf8(p.shown)) << p.what;
    }
    // One more than the upper bounds fails in imperial units too.
    FormValues v = goodImperialForm();
    // 6601 and 7601 are one yard above the limits accepted in the table, and 825 is one below the
    // 826 accepted there. Each case starts from a new form, because the previous value would fail
    // first.
    v.text(FormBox::Combo3) = QStringLiteral("6601");
    EXPECT_EQ(check(v, false).message, "Length of last race, doesn't look right!");
    v = goodImperialForm();
    v.text(FormBox::Combo0) = QStringLiteral("7601");
    EXPECT_EQ(check(v, false).message, "Length of race before last , doesn't look right!");
    v = goodImperialForm();
    v.text(FormBox::Combo3) = QStringLiteral("825");
    EXPECT_EQ(check(v, false).message, "Length of last race, doesn't look right!");
    // A failed barrier or TAB number empties its box.
    v = goodMetricForm();
    // The refused text is gone from the returned values, so a caller that copies them back shows
    // an empty box. The message is then the only place where the limits are named.
    v.text(FormBox::Betcombo3) = QStringLiteral("25");
    EXPECT_EQ(check(v).values.text(FormBox::Betcombo3), "");
    v = goodMetricForm();
    v.text(FormBox::Racecombo3) = QStringLiteral("25");
    EXPECT_EQ(check(v).values.text(FormBox::Racecombo3), "");
}

// A beaten horse with 0 lengths in the last race is not reported on the spot. The pass goes on,
// and this failure comes out only when nothing after it has failed.
TEST(SaveChecks, ZeroLengthsOfABeatenHorseAreReportedLast)
{
    FormValues v = goodMetricForm();
    // Two things are wrong at once: 0 lengths for a third place, and an empty date, which is
    // checked later but reported first.
    v.text(FormBox::Textnumb8) = QStringLiteral("0");
    v.text(FormBox::Textnumb7) = QStringLiteral("3");
    v.text(FormBox::TextDate).clear();
    CheckOutcome out = check(v);
    EXPECT_EQ(out.message, "date of last race ?"); // a later failure comes first
    EXPECT_EQ(out.badBox, FormBox::TextDate);

    // With the date filled in, the postponed failure is the one left, and it still points at the
    // lengths box and its field 10.
    v.text(FormBox::TextDate) = QStringLiteral("03_20_02");
    out = check(v);
    EXPECT_FALSE(out.passed);
    EXPECT_EQ(out.message, "number of lengths can only be 0, if a winner.");
    EXPECT_EQ(out.badBox, FormBox::Textnumb8);
    EXPECT_EQ(out.badfield, 10);

    // A winner's lengths are 0 whatever the box holds "0".
    v.text(FormBox::Textnumb7) = QStringLiteral("1");
    // The base record holds 7 lengths, so the test tells a 0 that was really stored from a field
    // that was merely left alone.
    HorseRecord old;
    old.LengthsLast = Currency::fromInt(7);
    out = check(v, true, false, false, old);
    EXPECT_TRUE(out.passed);
    EXPECT_EQ(out.record.LengthsLast, Currency());
}

// A weight outside the usual range is a question and not a failure. The user's answer decides
// whether the form passes, so the test needs scripted answers.
TEST(SaveChecks, TheWeightQuestion)
{
    FormValues v = goodMetricForm();
    // 75 lies outside the usual range but is neither empty nor 0, which would fail without a
    // question.
    v.text(FormBox::Betcombo1) = QStringLiteral("75");
    int beeps = 0;
    CheckOptions o;
    // The counter is captured by reference and keeps counting over both runs below; its value is
    // checked after the first run only.
    o.beep = [&beeps] { ++beeps; };
    {
        ScriptedMessages messages;
        // The question is whether to change the weight, so No keeps it and lets the form pass. No
        // is also the default button, which means that confirming without a choice accepts the
        // unusual weight.
        messages.answer(MsgAnswer::No);
        const CheckOutcome out = runSaveChecks(v, HorseRecord(), o);
        ASSERT_EQ(messages.shown().size(), 1u);
        const MessageRequest& q = messages.shown()[0];
        EXPECT_EQ(q.text, "75 doesn't look right, Change it?");
        EXPECT_EQ(q.title, "Tarvex*  for Horses");
        EXPECT_EQ(q.buttons, MsgButtons::YesNo);
        EXPECT_EQ(q.icon, MsgIcon::Question);
        EXPECT_EQ(q.defaultButton, MsgAnswer::No);
        EXPECT_EQ(beeps, 1);
        EXPECT_TRUE(out.passed);
        EXPECT_EQ(out.record.WeightThisRace, Currency::fromInt(75));
        EXPECT_EQ(out.weight, Currency::fromInt(75));
    }
    {
        ScriptedMessages messages;
        // Yes turns the question into an ordinary failure at the weight box. The box is emptied
        // and weightAccepted stays false, so the weight has to be typed again.
        messages.answer(MsgAnswer::Yes);
        const CheckOutcome out = runSaveChecks(v, HorseRecord(), o);
        EXPECT_FALSE(out.passed);
        EXPECT_EQ(out.message, "correct weight for this race?");
        EXPECT_EQ(out.badBox, FormBox::Betcombo1);
        EXPECT_EQ(out.values.text(FormBox::Betcombo1), "");
        EXPECT_FALSE(out.weightAccepted);
    }
    // Within the bounds there is no question; the imperial bounds are 90 to 154 pounds.
    {
        ScriptedMessages messages;
        FormValues w = goodImperialForm();
        // The limit itself is inside the range, so 154 raises no question and 155 does.
        w.text(FormBox::Betcombo1) = QStringLiteral("154");
        EXPECT_TRUE(check(w, false).passed);
        w.text(FormBox::Betcombo1) = QStringLiteral("155");
        // The result is ignored because no answer was scripted. One message after both calls
        // proves that 155 asked and 154 did not.
        check(w, false);
        EXPECT_EQ(messages.shown().size(), 1u);
    }
}

// Covers first a form without the start before last, then one without either start. Hidden boxes
// must neither fail the pass nor overwrite what the record already holds.
TEST(SaveChecks, HiddenFramesAreSkipped)
{
    HorseRecord old;
    // These values differ from both the good form and a blank record, so a field that was
    // overwritten or reset would be noticed.
    old.WeightBeforeLast = Currency::fromInt(58);
    old.LengthBeforeLast = 1600;
    old.TimeBeforeLast = QStringLiteral("1-36.00");
    old.ConditionBeforeLast = 3;
    FormValues v = goodMetricForm();
    // With the frame shown, each of these empty boxes would fail, and so would the condition of -1
    // below. The form can pass only if all of them are skipped.
    for (FormBox b : {FormBox::Combo1, FormBox::Combo0, FormBox::Combo8, FormBox::Textnumb0, FormBox::Textnumb2,
                      FormBox::Textnumb6})
        v.text(b).clear();
    v.conditionBeforeLast = -1;
    // Only the start before last is hidden here, so the boxes of the last start are still checked
    // and need their good values.
    const CheckOutcome out = check(v, true, true, false, old);
    ASSERT_TRUE(out.passed) << out.message.toStdString();
    EXPECT_EQ(out.record.WeightBeforeLast, Currency::fromInt(58));
    EXPECT_EQ(out.record.LengthBeforeLast, 1600);
    EXPECT_EQ(out.record.TimeBeforeLast, "1-36.00");
    EXPECT_EQ(out.record.ConditionBeforeLast, 3);

    // A first-up horse: only the boxes that stay shown are checked and stored.
    FormValues first;
    // The form starts empty and gets just the boxes that stay in use. Zeros are typed for
    // earnings, starts and placings, because an empty box would fail there even for a horse that
    // has never run.
    first.text(FormBox::Textletter0) = QStringLiteral("debut");
    first.text(FormBox::Combo4) = QStringLiteral("Male");
    first.text(FormBox::Textnumb1) = QStringLiteral("0");
    first.text(FormBox::Textnumb3) = QStringLiteral("0");
    first.text(FormBox::Textnumb4) = QStringLiteral("0");
    first.text(FormBox::Betcombo3) = QStringLiteral("7");
    first.text(FormBox::Betcombo1) = QStringLiteral("55");
    first.text(FormBox::Racecombo3) = QStringLiteral("4");
    first.jockeyRating = 0;
    first.jockeyCaption = QStringLiteral("To add click here");
    // The blank date is eight spaces, as long as a written one such as 03_20_02. It is not held
    // against the horse, since the date check is skipped together with the last start.
    HorseRecord firstUp;
    firstUp.FirstUp = 1;
    firstUp.LastRaceDate = QStringLiteral("        ");
    const CheckOutcome fo = check(first, true, true, true, firstUp);
    ASSERT_TRUE(fo.passed) << fo.message.toStdString();
    EXPECT_EQ(fo.record.HorseName, "DEBUT");
    EXPECT_EQ(fo.record.Barrier, 7);
    EXPECT_EQ(fo.record.WeightThisRace, Currency::fromInt(55));
    EXPECT_EQ(fo.record.Note, "None Given");
    EXPECT_EQ(fo.record.Jockey, "To add click here");
    // Rating index 0 sets the flag, while the prompt from the caption is stored as the jockey's
    // text all the same.
    EXPECT_TRUE(fo.nojockey);
    EXPECT_EQ(fo.record.FirstUp, 1);
    // Hiding both starts does not switch off the checks on the horse itself: without a name the
    // form still fails.
    first.text(FormBox::Textletter0).clear();
    EXPECT_EQ(check(first, true, true, true, firstUp).message, "horse's name ?");
}

// An index of -1 means that nothing is selected and 0 is the first entry; both are stored as
// rating 0. The caption still names a jockey in these runs, so the flag follows the rating and not
// the name.
TEST(SaveChecks, NoJockeyRatingMeansNojockey)
{
    for (int index : {-1, 0}) {
        FormValues v = goodMetricForm();
        v.jockeyRating = index;
        const CheckOutcome out = check(v);
        EXPECT_TRUE(out.passed);
        EXPECT_TRUE(out.nojockey) << index;
        EXPECT_EQ(out.record.JockeyRating, 0);
    }
    // From 1 upwards the index is stored unchanged, here 3 as rating 3, and the flag stays off.
    FormValues v = goodMetricForm();
    v.jockeyRating = 3;
    EXPECT_FALSE(check(v).nojockey);
    EXPECT_EQ(check(v).record.JockeyRating, 3);
}
