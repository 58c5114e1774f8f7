// What the form shows for a stored record, and the texts that depend on the units.
#include "horseform/FormFill.h"
#include "horseform/FormNormalisers.h"

#include "fixtures/RaceFixture.h"

#include <gtest/gtest.h>

using namespace tarvex;

// Checks the texts, list indexes and captions that fillForm builds from a stored record and
// fillNoForm from a tab number alone, plus the helpers for strike rate, unit texts and plain
// numbers. Input goes in as a value and the result is compared as a value. The tests share no
// state, so their order does not matter.
TEST(FormFill, PlaceStrikeRate)
{
    // The percentage is cut, not rounded: 2 of 3 is 66.67 and shows 66, 1 of 200 is 0.5 and shows
    // 0. No starts gives 0%, and 3 placings from 2 starts are not capped at 100.
    const struct {
        int starts, winsPlaces;
        const char* caption;
    } cases[] = {{4, 3, "SR: 75%"}, {12, 1, "SR: 8%"}, {3, 2, "SR: 66%"}, {4, 4, "SR: 100%"},
                 {0, 0, "SR: 0%"},  {5, 0, "SR: 0%"}, {2, 3, "SR: 150%"}, {200, 1, "SR: 0%"}};
    for (const auto& c : cases)
        EXPECT_EQ(placeStrikeRateCaption(c.starts, c.winsPlaces), QString::fromUtf8(c.caption)) << c.starts << "/" << c.winsPlaces;
}

TEST(FormFill, ARecordWithForm)
{
    HorseRecord h = fixtures::runner(QStringLiteral("Fast Lady"), 3, 5, 3);
    h.HorseName = QStringLiteral("  FAST LADY");
    // A text of "not given" and a field of spaces both count as no name, so each caption becomes
    // the prompt.
    h.Jockey = QStringLiteral("not given");
    h.Trainer = QStringLiteral("   ");
    h.TrackBeforeLast = QString();
    h.LengthLast = 1320;
    h.PlacingLast = 1;
    h.WeightThisRace = Currency::fromDouble(57.5);
    h.ConditionLast = 7;  // no entry of the list: nothing selected
    h.JockeyRating = 5;
    const FilledForm f = fillForm(h);
    EXPECT_EQ(f.values.text(FormBox::Textletter0), "FAST LADY");
    EXPECT_EQ(f.values.text(FormBox::Combo3), "1320"); // yards as stored, never furlongs
    EXPECT_EQ(f.values.text(FormBox::Betcombo1), "57.5");
    EXPECT_EQ(f.values.text(FormBox::Betcombo3), "5");
    EXPECT_EQ(f.values.text(FormBox::Racecombo3), "3");
    EXPECT_EQ(f.values.conditionLast, -1);
    EXPECT_EQ(f.values.conditionBeforeLast, 0);
    EXPECT_EQ(f.values.jockeyRating, -1);
    EXPECT_EQ(f.values.jockeyCaption, "To add click here");
    EXPECT_EQ(f.values.trainerCaption, "To add click here");
    EXPECT_EQ(f.frame1Caption, "Last Start @ RANDWICK");
    EXPECT_EQ(f.frame2Caption, "Start before @ ");
    EXPECT_FALSE(f.values.lasttrackShown);
    EXPECT_TRUE(f.values.trackbeforeShown);
    EXPECT_TRUE(f.lastWonBy);
    EXPECT_EQ(f.values.text(FormBox::Textletter2), "None Given");
}

TEST(FormFill, ABlankRecordAndTheUnits)
{
    const FilledForm f = fillNoForm(3);
    EXPECT_EQ(f.values.text(FormBox::Racecombo3), "3");
    EXPECT_EQ(f.values.conditionLast, 1);
    EXPECT_EQ(f.values.conditionBeforeLast, 1);
    // This prompt ends in a full stop; the one for a record without a jockey does not.
    EXPECT_EQ(f.values.jockeyCaption, "To add click here.");
    EXPECT_EQ(f.frame1Caption, "Last Start@");
    EXPECT_TRUE(f.values.lasttrackShown);

    const UnitTexts metric = unitTexts(true);
    // Half-kilo steps from 45 to 70.5 make (70.5 - 45) / 0.5 + 1 = 52 entries. ASSERT ends the
    // test before a list of another size is indexed.
    ASSERT_EQ(metric.weightList.size(), 52);
    EXPECT_EQ(metric.weightList.front(), "45");
    EXPECT_EQ(metric.weightList[1], "45.5");
    EXPECT_EQ(metric.weightList.back(), "70.5");
    EXPECT_EQ(metric.weightCaption, "Weight (KG's)");
    const UnitTexts imperial = unitTexts(false);
    ASSERT_EQ(imperial.weightList.size(), 71);
    EXPECT_EQ(imperial.weightList.back(), "160");
    EXPECT_EQ(imperial.lengthCaption, "Race length (y)");
}

TEST(FormFill, NumberTexts)
{
    EXPECT_EQ(numberText(Currency::fromDouble(57.5)), "57.5");
    EXPECT_EQ(numberText(Currency::fromInt(1200)), "1200");
    EXPECT_EQ(numberText(Currency()), "0");
    // The raw value counts ten-thousandths, so -12345 reads -1.2345 and 5 reads 0.0005.
    EXPECT_EQ(numberText(Currency::fromRaw(-12345)), "-1.2345");
    EXPECT_EQ(numberText(Currency::fromRaw(5)), "0.0005");
}
