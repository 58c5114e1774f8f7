// The rating rows and the top-six records: what a rater copies into a row, the cuts the views make in
// place, the slot texts and whole ratings, and the empty start.
#include "rating/DecimalCut.h"
#include "rating/RatingState.h"
#include "rating/RatingTotal.h"

#include <gtest/gtest.h>

using namespace tarvex;

namespace {
// Currency keeps four decimals, so a literal such as 12.9999 reaches the assertions exactly and
// can be compared with EXPECT_EQ.
Currency cy(double v) { return Currency::fromDouble(v); }
} // namespace

TEST(DecimalCut, DropsDigitsTowardZero)
{
    struct Case { double value; int decimals; double expected; };
    // The negative cases tell a cut toward zero from rounding down: -2.519 at two decimals gives
    // -2.51 and not -2.52, and -0.9999 at none gives 0 and not -1. The case 7.5 at four decimals
    // has nothing to drop and must come back unchanged.
    const Case cases[] = {
        {12.9999, 0, 12}, {12.75, 0, 12}, {-12.75, 0, -12}, {3.1416, 2, 3.14}, {15.4567, 3, 15.456},
        {-2.519, 2, -2.51}, {12, 2, 12}, {0.0099, 2, 0}, {7.5, 4, 7.5}, {-0.9999, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cutToDecimals(cy(c.value), c.decimals), cy(c.expected)) << c.value << " to " << c.decimals;
}

TEST(RunnerRecord, RowFromARatedRunnerAndItsCuts)
{
    EntryRecord e;
    e.TabNumber = 7;
    e.DisplayName = fitText(QStringLiteral("  SILVER ARROW .(5)"), 30);
    e.RatingTotal = cy(12.5);
    e.FinishCalc = cy(2.519);
    e.LastTwoFinish = cy(3.1416);
    e.Speed = cy(15.4567);
    e.DistanceChange = fitText(QStringLiteral("200_Up"), 12);
    e.PlaceStrikeRate = cy(33.33);
    e.Runs = 9;
    e.DollarAverage = cy(12.9999);
    e.Comment = fitText(QStringLiteral("Fresh"), 40);
    e.JockeyPoints = 2;
    e.WeightThisRace = cy(56.5);
    e.Points = cy(99); // not part of a row

    RunnerRecord row = RunnerRecord::fromRated(e);
    EXPECT_EQ(row.TabNumber, 7);
    EXPECT_EQ(row.Name, QStringLiteral("SILVER ARROW .(5)").leftJustified(30, u' '));
    EXPECT_EQ(row.Rating, cy(12.5));
    EXPECT_EQ(row.DistanceChange, QStringLiteral("200_Up      "));
    EXPECT_EQ(row.Comment.size(), 40);
    EXPECT_EQ(row.JockeyPoints, 2);
    EXPECT_EQ(row.WeightThisRace, cy(56.5));
    EXPECT_EQ(row.Runs, 9);
    // The entry supplies nothing for these four fields, so the row must hold its own blank
    // defaults: three spaces, or zero.
    EXPECT_EQ(row.TimeGraphPos, QStringLiteral("   "));
    EXPECT_EQ(row.ProminenceSum, 0);
    EXPECT_EQ(row.LastWeight, Currency());
    EXPECT_EQ(row.LengthsLost, Currency());

    // Each cut changes the row it is called on, so each one gets a fresh copy. On a shared row,
    // digits dropped by one view would hide what the next view leaves alone, such as Speed here
    // and LastTwoFinish in the lists.
    RunnerRecord view = row;
    view.cutForTop6View();
    EXPECT_EQ(view.DollarAverage, cy(12));
    EXPECT_EQ(view.FinishCalc, cy(2.51));
    EXPECT_EQ(view.LastTwoFinish, cy(3.14));
    EXPECT_EQ(view.Speed, cy(15.4567));

    RunnerRecord printed = row;
    printed.cutForPrint();
    EXPECT_EQ(printed.Speed, cy(15.456));
    EXPECT_EQ(printed.LastTwoFinish, cy(3.14));

    RunnerRecord listed = row;
    listed.cutForLists();
    EXPECT_EQ(listed.FinishCalc, cy(2.51));
    EXPECT_EQ(listed.DollarAverage, cy(12));
    EXPECT_EQ(listed.LastTwoFinish, cy(3.1416));
}

TEST(Top6Slot, TextsWholeRatingsAndEmptySlots)
{
    EXPECT_EQ(Top6Slot::tabText(7), QStringLiteral("7   "));
    EXPECT_EQ(Top6Slot::tabText(12), QStringLiteral("12  "));
    EXPECT_EQ(Top6Slot::tabText(0), QStringLiteral("0   "));

    // A half goes to the even neighbour: 12.5 gives 12 but 13.5 gives 14, and -2.5 gives -2 but
    // -3.5 gives -4. Anything off the half goes to the nearest whole number, and 1e9 stops at
    // 32767, the top of a signed 16-bit number, instead of wrapping.
    EXPECT_EQ(Top6Slot::wholeRating(cy(12.5)), 12);
    EXPECT_EQ(Top6Slot::wholeRating(cy(13.5)), 14);
    EXPECT_EQ(Top6Slot::wholeRating(cy(13.4999)), 13);
    EXPECT_EQ(Top6Slot::wholeRating(cy(13.5001)), 14);
    EXPECT_EQ(Top6Slot::wholeRating(cy(0)), 0);
    EXPECT_EQ(Top6Slot::wholeRating(cy(-2.5)), -2);
    EXPECT_EQ(Top6Slot::wholeRating(cy(-3.5)), -4);
    EXPECT_EQ(Top6Slot::wholeRating(cy(1e9)), 32767);

    Top6Slot slot;
    slot.Tab = Top6Slot::tabText(4);
    slot.Name = fitText(QStringLiteral("RUNNER .(2) #3"), 30);
    slot.Speed = cy(16.2);
    // Rating and LastTwoFinish get values other than zero so that the checks below can show that
    // makeEmpty leaves them standing while it resets Tab, Name and Speed.
    slot.Rating = 9;
    slot.LastTwoFinish = cy(4);
    EXPECT_FALSE(slot.namesNoRunner());
    slot.makeEmpty();
    EXPECT_EQ(slot.Tab, QStringLiteral("    "));
    EXPECT_EQ(slot.Name, QStringLiteral("Not Given").leftJustified(30, u' '));
    EXPECT_EQ(slot.Speed, Currency());
    EXPECT_EQ(slot.Rating, 9);
    EXPECT_EQ(slot.LastTwoFinish, cy(4));
    EXPECT_TRUE(slot.namesNoRunner());
    // The test for an empty slot must see past letter case and a seed number behind the name.
    slot.Name = fitText(QStringLiteral("not given #5"), 30);
    EXPECT_TRUE(slot.namesNoRunner());
}

TEST(RatingState, StartsEmpty)
{
    RatingState s;
    EXPECT_TRUE(s.ratings.empty());
    EXPECT_TRUE(s.seeded.empty());
    EXPECT_EQ(s.ratingview, RatingView::None);
    EXPECT_FALSE(s.jockeyout);
    EXPECT_FALSE(s.searchdone);
    EXPECT_FALSE(s.printtop6);
    // Slots and rows are counted from 1, so slot 7 is past the end and row 1 of an empty list
    // throws as well.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(s.top6.slot(i).Tab.trimmed(), QString());
        EXPECT_EQ(s.top6.slot(i).Name.size(), 30);
        EXPECT_EQ(s.top6.seedRank(i), 0);
    }
    EXPECT_EQ(s.top6.FastestLastRace.Tab.size(), 4);
    EXPECT_THROW(s.top6.slot(7), std::out_of_range);
    EXPECT_THROW(s.rating(1), std::out_of_range);
}

TEST(RatingTotal, SumOfPointsLessJockeyPointsWhenLeftOutNeverBelowZero)
{
    // The parts add up to 3 + 1 - 1 + 2 + 1 = 6, and 4 without the 2 jockey points. With Points at
    // -4 the sum is -1 and is held at 0; with -2 it is 1, and the jockey points would take it to
    // -1, so that is held at 0 too.
    EntryRecord e;
    e.Points = cy(3);
    e.MoneyScore = cy(1);
    e.StrikeRateScore = cy(-1);
    e.WeightScore = cy(2);
    e.TopFCalcPoint = cy(1);
    e.JockeyPoints = 2;
    EXPECT_EQ(ratingTotalOf(e, false), cy(6));
    EXPECT_EQ(ratingTotalOf(e, true), cy(4));
    e.Points = cy(-4);
    EXPECT_EQ(ratingTotalOf(e, false), cy(0));
    e.Points = cy(-2);
    EXPECT_EQ(ratingTotalOf(e, false), cy(1));
    EXPECT_EQ(ratingTotalOf(e, true), cy(0));
}
