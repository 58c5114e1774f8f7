// Rating and seeding a field: the working list and its sorts (gap from the whole list, first pass to
// the sort length, later passes to the last exchange), the picks and fillers of a small field, the six
// seeds of a big field, and the guard on the rating view.
#include "platform/Messages.h"
#include "platform/ShellSort.h"
#include "rating/BigFieldRater.h"
#include "rating/SmallFieldRater.h"
#include "rating/StartRating.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

using namespace tarvex;

namespace {

Currency cy(double v) { return Currency::fromDouble(v); }

struct Figures {
    double total;
    double l2f = 5;
    double fcalc = 1;
    double speed = 15;
    double dollars = 100;
};

// A rated runner whose points add up to `total` (all of it scoring points), named by a letter.
EntryRecord runner(char letter, int tab, const Figures& f)
{
    EntryRecord e;
    e.TabNumber = static_cast<std::int16_t>(tab);
    e.DisplayName = fitText(QString(QChar(letter)) + QStringLiteral(" .(") + QString::number(tab) + u')', 30);
    e.Points = cy(f.total);
    e.LastTwoFinish = cy(f.l2f);
    e.FinishCalc = cy(f.fcalc);
    e.Speed = cy(f.speed);
    e.DollarAverage = cy(f.dollars);
    e.DistanceChange = fitText(QStringLiteral("Same"), 12);
    return e;
}

// A field of runners A, B, C ... with TABs 1, 2, 3 ... in that order in the rated list.
RaceState fieldOf(const std::vector<Figures>& figures)
{
    RaceState race;
    for (std::size_t i = 0; i < figures.size(); ++i)
        race.rated.push_back(runner(static_cast<char>('A' + i), static_cast<int>(i + 1), figures[i]));
    return race;
}

RatingState wholeField()
{
    RatingState rating;
    rating.ratingview = RatingView::WholeField;
    return rating;
}

// The letters of the rating rows in order.
QString rowLetters(const RatingState& rating)
{
    QString letters;
    for (const RunnerRecord& row : rating.ratings)
        letters += row.Name.at(0);
    return letters;
}

// The first letter of each slot's name ('N' for "Not Given").
QString slotLetters(const RatingState& rating)
{
    QString letters;
    for (int i = 1; i <= 6; ++i)
        letters += rating.top6.slot(i).Name.at(0);
    return letters;
}

std::vector<Figures> totals(std::initializer_list<double> values)
{
    std::vector<Figures> f;
    for (double v : values)
        f.push_back(Figures{v});
    return f;
}

} // namespace

TEST(RateSmallField, TiesFollowTheExchangesOfTheWholeWorkingList)
{
    // Five runners make a working list of six (a filler is appended), so the gap starts at 3 and not 2;
    // the filler itself stays outside the sort.
    RaceState race = fieldOf(totals({5, 5, 1, 9, 1}));
    RatingState rating = wholeField();
    ratesmallfield(race, rating, 5);
    EXPECT_EQ(rowLetters(rating), QStringLiteral("DBACE"));

    // The same five sorted as a list of their own (gap from 5) come out with A and B the other way round.
    std::vector<int> plain{5, 5, 1, 9, 1};
    std::vector<char> letters{'A', 'B', 'C', 'D', 'E'};
    shellSort(
        5, 5, [&](int i, int j) { return plain[static_cast<std::size_t>(i - 1)] < plain[static_cast<std::size_t>(j - 1)]; },
        [&](int i, int j) {
            std::swap(plain[static_cast<std::size_t>(i - 1)], plain[static_cast<std::size_t>(j - 1)]);
            std::swap(letters[static_cast<std::size_t>(i - 1)], letters[static_cast<std::size_t>(j - 1)]);
        });
    EXPECT_EQ(std::string(letters.begin(), letters.end()), "DABCE");

    // The rows carry the totals, and the rated list itself is not touched.
    EXPECT_EQ(rating.rating(1).Rating, cy(9));
    EXPECT_EQ(rating.rating(1).TabNumber, 4);
    EXPECT_EQ(rating.rating(1).Name, fitText(QStringLiteral("D .(4)"), 30));
    EXPECT_EQ(race.rated[0].RatingTotal, Currency());
    EXPECT_EQ(slotLetters(rating), QStringLiteral("DBACEN"));
}

TEST(RateBigField, TiesFollowTheExchangesOfTheWholeWorkingList)
{
    RaceState race = fieldOf(totals({5, 5, 1, 1, 9, 1, 1, 1}));
    RatingState rating = wholeField();
    ratebigfield(race, rating, 8);
    EXPECT_EQ(rowLetters(rating), QStringLiteral("EBADCFGH"));
}

TEST(RateSmallField, TheFillerOutsideTheSortLengthNeverMoves)
{
    // Three runners and a filler. The main sort's first pass (gap 2, one comparison) exchanges A and
    // C; its next pass stops at that exchange. Had it run to the end of the working list, B (last two
    // finishes 150, total 0) would have been compared with the filler (100, total 0) and lost its row.
    RaceState race = fieldOf({{0, 50, 1, 2}, {0, 150, 2, 2}, {1, 150, 2, 2}});
    RatingState rating = wholeField();
    ratesmallfield(race, rating, 3);
    EXPECT_EQ(rowLetters(rating), QStringLiteral("CAB"));
    EXPECT_EQ(rating.top6.BestByFCalc.Name.at(0), u'C');
    EXPECT_EQ(rating.top6.FastestLastRace.Tab, QStringLiteral("3   "));

    // A is the first pick (better last two finishes than the leader C). Both runners left have last two
    // finishes above the filler's 100, so the filler wins the second pick; only the better of B and C
    // by total reaches slot 3, and slots 4 to 6 are empty.
    EXPECT_EQ(rating.top6.slot(1).Tab, QStringLiteral("1   "));
    EXPECT_EQ(rating.top6.slot(1).Name, fitText(QStringLiteral("A .(1)"), 30));
    EXPECT_EQ(rating.top6.slot(2).Tab, QStringLiteral("0   "));
    EXPECT_EQ(rating.top6.slot(2).Name, fitText(QStringLiteral("Not Given"), 30));
    EXPECT_EQ(rating.top6.slot(2).Speed, cy(-10));
    EXPECT_EQ(rating.top6.slot(3).Tab, QStringLiteral("3   "));
    for (int i = 4; i <= 6; ++i) {
        EXPECT_EQ(rating.top6.slot(i).Tab, QStringLiteral("    ")) << i;
        EXPECT_EQ(rating.top6.slot(i).Name, fitText(QStringLiteral("Not Given"), 30)) << i;
        EXPECT_EQ(rating.top6.slot(i).Speed, Currency()) << i;
    }
}

TEST(RateSmallField, EqualRunnersKeepTheirOrderAndEmptySlotsFollow)
{
    struct Case { int count; const char* expect; };
    for (const Case c : {Case{3, "ABCNNN"}, Case{4, "ABCDNN"}, Case{5, "ABCDEN"}, Case{6, "ABCDEF"}}) {
        RaceState race = fieldOf(std::vector<Figures>(static_cast<std::size_t>(c.count), Figures{4}));
        RatingState rating = wholeField();
        rating.top6.slot(1).Rating = 77; // not written by the small-field rater
        rating.top6.seedRank(1) = 5;
        ratesmallfield(race, rating, c.count);
        EXPECT_EQ(rowLetters(rating), QString::fromLatin1("ABCDEF").left(c.count)) << c.count;
        EXPECT_EQ(slotLetters(rating), QString::fromLatin1(c.expect)) << c.count;
        EXPECT_EQ(rating.top6.BestByFCalc.Tab, QStringLiteral("1   "));
        EXPECT_EQ(rating.top6.FastestLastRace.Name, fitText(QStringLiteral("A .(1)"), 30));
        EXPECT_EQ(rating.top6.slot(1).Rating, 77);
        EXPECT_EQ(rating.top6.seedRank(1), 5);
    }
}

TEST(RateSmallField, FirstPickPrefersTheBetterLastTwoFinishesOfTheTwoLeaders)
{
    struct Case {
        Figures first, second;
        char pick;
    };
    const Case cases[] = {
        {{12, 9, 1}, {10, 4, 1}, 'B'}, // the second leader has the better last two finishes
        {{12, 4, 1}, {10, 4, 2}, 'B'}, // equal last two finishes: the higher finish calculation
        {{12, 4, 2}, {10, 4, 2}, 'A'}, // no better: the leader
        {{12, 4, 1}, {10, 9, 3}, 'A'},
        {{10, 9, 1}, {10, 4, 1}, 'B'}, // equal totals: the main sort already put B first
    };
    for (const Case& c : cases) {
        RaceState race = fieldOf({c.first, c.second, {1, 20, 0}, {0, 30, 0}});
        RatingState rating = wholeField();
        ratesmallfield(race, rating, 4);
        EXPECT_EQ(rating.top6.slot(1).Name.at(0), QChar(c.pick)) << c.first.total << " " << c.second.l2f;
    }
    // The runner with 12 that was not picked stays for the later picks.
    RaceState race = fieldOf({{12, 9, 1}, {10, 4, 1}, {1, 20, 0}, {0, 30, 0}});
    RatingState rating = wholeField();
    ratesmallfield(race, rating, 4);
    EXPECT_EQ(slotLetters(rating), QStringLiteral("BACDNN"));
}

TEST(RateSmallField, TotalsTakeOffJockeyPointsAndNeverGoBelowZero)
{
    RaceState race = fieldOf(totals({3, 0, -2}));
    race.rated[0].MoneyScore = cy(1);
    race.rated[0].JockeyPoints = 2;
    race.rated[1].Points = cy(1);
    race.rated[1].JockeyPoints = 2; // 1 - 2 is below 0

    RatingState with = wholeField();
    ratesmallfield(race, with, 3);
    EXPECT_EQ(with.rating(1).Rating, cy(4));
    EXPECT_EQ(with.rating(2).Rating, cy(1));
    EXPECT_EQ(with.rating(3).Rating, cy(0));

    RatingState without = wholeField();
    without.jockeyout = true;
    ratesmallfield(race, without, 3);
    EXPECT_EQ(without.rating(1).Rating, cy(2));
    EXPECT_EQ(without.rating(2).Rating, cy(0));
    EXPECT_EQ(without.rating(3).Rating, cy(0));
}

TEST(Raters, ChangeNothingUnlessTheWholeFieldIsRated)
{
    for (int view : {RatingView::None, RatingView::TopSix}) {
        for (int n : {4, 9}) {
            RaceState race = fieldOf(std::vector<Figures>(static_cast<std::size_t>(n), Figures{3}));
            RatingState rating;
            rating.ratingview = view;
            rating.ratings.push_back(RunnerRecord());
            rating.top6.slot(1).Name = fitText(QStringLiteral("OLD"), 30);
            rating.top6.FastestLastRace.Tab = QStringLiteral("9   ");
            if (n < 7)
                ratesmallfield(race, rating, n);
            else
                ratebigfield(race, rating, n);
            EXPECT_EQ(rating.ratings.size(), 1u);
            EXPECT_EQ(rating.top6.slot(1).Name, fitText(QStringLiteral("OLD"), 30));
            EXPECT_EQ(rating.top6.FastestLastRace.Tab, QStringLiteral("9   "));
            EXPECT_TRUE(rating.seeded.empty()); // not arranged
        }
    }
}

TEST(Raters, ACountThatDoesNotFitTheListChangesNothing)
{
    RaceState race = fieldOf(totals({1, 2, 3, 4}));
    RatingState rating = wholeField();
    ratesmallfield(race, rating, 5);
    ratesmallfield(race, rating, 2);
    ratebigfield(race, rating, 7);
    EXPECT_TRUE(rating.ratings.empty());
}

TEST(RateBigField, EqualRunnersAreSeededInOrder)
{
    RaceState race = fieldOf(std::vector<Figures>(9, Figures{4}));
    RatingState rating = wholeField();
    ratebigfield(race, rating, 9);
    EXPECT_EQ(rowLetters(rating), QStringLiteral("ABCDEFGHI"));
    EXPECT_EQ(rating.top6.BestByFCalc.Tab, QStringLiteral("1   "));
    EXPECT_EQ(rating.top6.FastestLastRace.Tab, QStringLiteral("1   "));
    // Seeds #1 to #6 are A to F, in slots 3, 2, 4, 5, 6, 1 with ranks 1, 2, 3, 4, 5, 6 ...
    const std::array<std::int16_t, 6> ranks{6, 2, 1, 3, 4, 5};
    EXPECT_EQ(rating.top6.SeedRank, ranks);
    // ... and, all rated alike, the arrangement puts the seed first that sits in slot 1 (#6), then
    // seed 2, then seeds 1, 3, 4, 5.
    const char* expected[6] = {"F .(6) #6", "B .(2) #2", "A .(1) #1", "C .(3) #3", "D .(4) #4", "E .(5) #5"};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(rating.top6.slot(i).Name, fitText(QString::fromLatin1(expected[i - 1]), 30)) << i;
        EXPECT_EQ(rating.top6.slot(i).Rating, 4) << i;
    }
}

TEST(RateBigField, EachSeedByItsOwnOrder)
{
    // Field of seven (one filler): A has the best finish calculation, B the best last two finishes,
    // C the most dollars, D and E are the fastest, F has the highest total of the rest, G nothing.
    RaceState race = fieldOf({
        {10, 6, 5, 17, 200},  // A
        {12, 1, 2, 14, 300},  // B
        {8, 6, 2, 16, 5000},  // C
        {6.5, 7, 1, 20, 100}, // D
        {5, 7, 1, 19, 100},   // E
        {15, 8, 1, 10, 100},  // F
        {3, 9, 0, 9, 50},     // G
    });
    RatingState rating = wholeField();
    ratebigfield(race, rating, 7);
    EXPECT_EQ(rowLetters(rating), QStringLiteral("FBACDEG"));
    EXPECT_EQ(rating.top6.BestByFCalc.Tab, QStringLiteral("1   "));
    EXPECT_EQ(rating.top6.FastestLastRace.Tab, QStringLiteral("4   "));

    // F (#6, rating 15) is the best-rated: slot 1, B (#2) slot 2, the rest by speed: D, E, A, C.
    // D's total of 6.5 is a whole rating of 6 (a half to the even number).
    const char* expected[6] = {"F .(6) #6", "B .(2) #2", "D .(4) #4", "E .(5) #5", "A .(1) #1", "C .(3) #3"};
    const int wholeRatings[6] = {15, 12, 6, 5, 10, 8};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(rating.top6.slot(i).Name, fitText(QString::fromLatin1(expected[i - 1]), 30)) << i;
        EXPECT_EQ(rating.top6.slot(i).Rating, wholeRatings[i - 1]) << i;
    }

    // On a Heavy track the four go by rating: A, C, D, E.
    race.condgood = false;
    race.condheavy = true;
    RatingState heavy = wholeField();
    ratebigfield(race, heavy, 7);
    EXPECT_EQ(slotLetters(heavy), QStringLiteral("FBACDE"));
}

TEST(RateBigField, FieldsOfSevenTwelveAndTwentyFour)
{
    for (int n : {7, 12, 24}) {
        // Figures spread out so that the seeds differ: a small deterministic mix.
        std::vector<Figures> figures;
        for (int i = 0; i < n; ++i) {
            const int k = (i * 7 + 3) % n;
            figures.push_back(Figures{static_cast<double>(k % 9) + 0.5, static_cast<double>((k * 5) % 11),
                                      static_cast<double>((k * 3) % 7) / 2, 10 + static_cast<double>((k * 11) % 13),
                                      static_cast<double>(k * 100)});
        }
        RaceState race = fieldOf(figures);
        RatingState rating = wholeField();
        ratebigfield(race, rating, n);
        ASSERT_EQ(static_cast<int>(rating.ratings.size()), n);
        for (int i = 2; i <= n; ++i)
            EXPECT_LE(rating.rating(i).Rating, rating.rating(i - 1).Rating) << n;

        // Six different runners, each with its seed number; the best-rated of them first; slots 3 to 6
        // from fastest to slowest.
        QStringList tabs;
        QString seeds;
        for (int i = 1; i <= 6; ++i) {
            const Top6Slot& slot = rating.top6.slot(i);
            EXPECT_FALSE(slot.namesNoRunner()) << n << " slot " << i;
            tabs << slot.Tab;
            seeds += slot.Name.trimmed().right(1);
            EXPECT_LE(slot.Rating, rating.top6.slot(1).Rating) << n << " slot " << i;
            if (i >= 4) {
                EXPECT_LE(slot.Speed, rating.top6.slot(i - 1).Speed) << n << " slot " << i;
            }
        }
        tabs.removeDuplicates();
        EXPECT_EQ(tabs.size(), 6) << n;
        QString sorted = seeds;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, QStringLiteral("123456")) << n;
    }
}

TEST(RateBigField, ALongNameLosesItsSeedNumber)
{
    RaceState race = fieldOf(std::vector<Figures>(7, Figures{2}));
    race.rated[0].DisplayName = fitText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ .(1)"), 30);
    RatingState rating = wholeField();
    ratebigfield(race, rating, 7);
    // Runner 1 is seed #1 (slot 3 before the arrangement, slot 3 after it too: all equal).
    EXPECT_EQ(rating.top6.slot(3).Name, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ .(1"));
}

TEST(StartRating, PicksTheRaterByTheSizeOfTheRatedList)
{
    ScriptedMessages messages;
    for (int n : {0, 2, 3, 6, 7, 24}) {
        RaceState race = fieldOf(std::vector<Figures>(static_cast<std::size_t>(n), Figures{2}));
        RatingState rating = wholeField();
        startrating(race, rating);
        EXPECT_EQ(static_cast<int>(rating.ratings.size()), n < 3 ? 0 : n);
        EXPECT_EQ(rating.top6.slot(1).Name.contains(u'#'), n >= 7) << n;
        EXPECT_EQ(enoughrated(race), n >= 3);
    }
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Need to rate 3 horses (minimum, 6 ideal)"));
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Tarvex for horses"));
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Warning);
}
