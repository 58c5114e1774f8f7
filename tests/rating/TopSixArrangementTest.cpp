// The display order of a big field's top six: the best-rated seed first, its fixed partner second, and
// the other four by speed, or by rating on a Slow or Heavy track.
#include "rating/TopSixArrangement.h"

#include <gtest/gtest.h>

using namespace tarvex;

namespace {

Currency cy(double v) { return Currency::fromDouble(v); }

struct Seed {
    int rating;
    double speed;
    double l2f = 5;
};

// The top six as the big-field rater leaves them: slots 1 to 6 hold seeds 6, 2, 1, 3, 4, 5, each
// named "S<k>" and with TAB k.
RatingState seededTop6(const std::array<Seed, 6>& seeds)
{
    RatingState rating;
    const std::array<int, 6> seedInSlot{6, 2, 1, 3, 4, 5};
    for (int i = 1; i <= 6; ++i) {
        const int k = seedInSlot.at(static_cast<std::size_t>(i - 1));
        const Seed& s = seeds.at(static_cast<std::size_t>(k - 1));
        Top6Slot& slot = rating.top6.slot(i);
        slot.Tab = Top6Slot::tabText(k);
        slot.Name = fitText(QStringLiteral("S%1 #%1").arg(k), 30);
        slot.Speed = cy(s.speed);
        slot.Rating = static_cast<std::int16_t>(s.rating);
        slot.LastTwoFinish = cy(s.l2f);
        rating.top6.seedRank(i) = static_cast<std::int16_t>(k);
    }
    return rating;
}

// The seed numbers of the slots, in slot order.
std::string slotSeeds(const RatingState& rating)
{
    std::string seeds;
    for (int i = 1; i <= 6; ++i)
        seeds += static_cast<char>(rating.top6.slot(i).Tab.at(0).toLatin1());
    return seeds;
}

RaceState track(bool slow, bool heavy)
{
    RaceState race;
    race.condgood = !slow && !heavy;
    race.condslow = slow;
    race.condheavy = heavy;
    return race;
}

} // namespace

TEST(ArrangeTop6, BestRatedFirstThenSeedTwoThenTheRestBySpeedOrRating)
{
    // Seeds 1 to 6 rated 40, 35, 50, 20, 20, 10: seed 3 is the best-rated. Seeds 4 and 5 share a
    // rating, 5 being the faster.
    const std::array<Seed, 6> seeds{Seed{40, 12}, Seed{35, 11}, Seed{50, 13}, Seed{20, 15}, Seed{20, 18}, Seed{10, 20}};
    struct Case { bool slow; bool heavy; const char* order; };
    for (const Case c : {Case{false, false, "326541"}, Case{true, false, "321546"}, Case{false, true, "321546"}}) {
        RatingState rating = seededTop6(seeds);
        arrangetop6(track(c.slow, c.heavy), rating);
        EXPECT_EQ(slotSeeds(rating), c.order) << c.slow << c.heavy;
        // The runners carry their own names, speeds and ratings along.
        EXPECT_EQ(rating.top6.slot(1).Name, fitText(QStringLiteral("S3 #3"), 30));
        EXPECT_EQ(rating.top6.slot(1).Speed, cy(13));
        EXPECT_EQ(rating.top6.slot(1).Rating, 50);
    }
}

TEST(ArrangeTop6, PartnerOfTheBestRated)
{
    struct Case { int best; const char* order; };
    // All four others equally fast and rated, so they keep the order in which they were placed.
    for (const Case c : {Case{1, "123456"}, Case{2, "263451"}, Case{3, "321456"}, Case{4, "421356"},
                         Case{5, "521346"}, Case{6, "621345"}}) {
        std::array<Seed, 6> seeds;
        seeds.fill(Seed{10, 15});
        seeds.at(static_cast<std::size_t>(c.best - 1)).rating = 30;
        RatingState rating = seededTop6(seeds);
        arrangetop6(track(false, false), rating);
        EXPECT_EQ(slotSeeds(rating), c.order) << c.best;
    }
}

TEST(ArrangeTop6, TiesOnTheBestRatingGoToTheLowerLastTwoFinishesThenTheLowerSpeed)
{
    std::array<Seed, 6> seeds;
    seeds.fill(Seed{10, 15});
    seeds[0] = Seed{30, 15, 6};
    seeds[3] = Seed{30, 15, 4}; // seed 4: same rating, better last two finishes
    RatingState rating = seededTop6(seeds);
    arrangetop6(track(false, false), rating);
    EXPECT_EQ(slotSeeds(rating).substr(0, 2), "42");

    seeds[3] = Seed{30, 14, 6}; // equal last two finishes: the slower one
    rating = seededTop6(seeds);
    arrangetop6(track(false, false), rating);
    EXPECT_EQ(slotSeeds(rating).substr(0, 2), "42");
}

TEST(PlaceTop6, AModeOutsideOneToSixChangesNothing)
{
    RatingState rating = seededTop6({});
    rating.seeded.assign(6, SeededRunner());
    for (int k = 1; k <= 6; ++k) {
        rating.seededAt(k).Tab = Top6Slot::tabText(k);
        rating.seededAt(k).SeedRank = static_cast<std::int16_t>(k);
    }
    const std::string before = slotSeeds(rating);
    placetop6(rating, 0);
    placetop6(rating, 7);
    EXPECT_EQ(slotSeeds(rating), before);
    EXPECT_EQ(rating.seededRestAt(1).Tab, QStringLiteral("    "));

    // Sorted by seed rank, lowest first.
    std::swap(rating.seededAt(1), rating.seededAt(6));
    std::swap(rating.seededAt(2), rating.seededAt(4));
    sorttop6byseed(rating, 6);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(rating.seededAt(k).SeedRank, k);
}
