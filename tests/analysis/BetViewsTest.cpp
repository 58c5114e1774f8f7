// The Always, Leg-in-Trifecta and Win/Place views on the recorder: their lines, the columns of TAB texts,
// names and headings, colours and underlines, the marks of the Win/Place view, and the text size each
// leaves for the next drawing.
#include "analysis/BetViews.h"
#include "platform/RecorderSurface.h"
#include "race/RaceCodes.h"

#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// Neither 6 nor 8, the sizes the views are expected to use, so a view that failed to set its size
// would show up.
SurfaceFont pictureFont() { return SurfaceFont{QStringLiteral("MS Sans Serif"), 8.25}; }

// Six picks of a field of five: slot 6 left empty by the rater.
Top6Block fivePicks()
{
    Top6Block top6;
    const char* tabs[] = {"4", "11", "2", "7", "9"};
    const char* names[] = {"DELTA .(3)", "KILO .(8) #2", "BRAVO .(1)", "GOLF .(6)", "INDIA .(12)"};
    // Slots count from 1 and the arrays from 0, hence n - 1.
    for (int n = 1; n <= 5; ++n) {
        // Pads with blanks to the field's width, which is why the views are expected to print "4
        // " and "11  " with the names lined up after them.
        top6.slot(n).Tab = fitText(QString::fromLatin1(tabs[n - 1]), Top6Slot::TabWidth);
        top6.slot(n).Name = fitText(QString::fromLatin1(names[n - 1]), Top6Slot::NameWidth);
    }
    top6.slot(6).makeEmpty();
    top6.FastestLastRace.Tab = fitText(QStringLiteral("11"), PickRef::TabWidth);
    return top6;
}

// Lines count from 0 and columns from 1. Column 0 stands for text that simply follows the piece
// before it, and colour is a palette index.
struct Piece {
    const char* text;
    int line;
    int column;
    int colour;
    bool underline;
};

// Every piece of the table stands on its line at its column, in its colour, underlined or not, at size 6.
void expectPieces(const RecorderSurface& s, const std::vector<Piece>& pieces)
{
    for (const Piece& p : pieces) {
        const DrawItem* found = nullptr;
        // The same TAB text appears once in each block, so the text alone is not enough and the
        // line decides which piece is meant.
        for (const DrawItem* item : s.log().findAll(QString::fromLatin1(p.text)))
            if (item->lineIndex == p.line)
                found = item;
        // A failed ASSERT leaves this helper only; the test that called it carries on with its
        // later checks.
        ASSERT_TRUE(found) << p.text << " on line " << p.line;
        EXPECT_EQ(found->column, p.column) << p.text;
        EXPECT_EQ(found->color, paletteColor(p.colour)) << p.text;
        EXPECT_EQ(found->font.underline, p.underline) << p.text;
        EXPECT_EQ(found->font.size, 6) << p.text;
        // Column 6 must begin five average character widths from the left edge. Pieces with column
        // 0 have no fixed place, so their x is not checked.
        if (p.column > 0) {
            EXPECT_NEAR(found->x, (p.column - 1) * found->font.averageCharWidth(), 0.01) << p.text;
        }
    }
}

} // namespace

TEST(BetViews, AlwaysBetsOfThreeFourAndFive)
{
    RecorderSurface s(6675, 3615, false, pictureFont(), Qt::white, Qt::black);
    showalways345(s, fivePicks());
    const QStringList lines = s.lines();
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], QStringLiteral("Suggested 3 Horse AlWays bet"));
    EXPECT_EQ(lines[1], QStringLiteral("4   DELTA .(3)"));
    EXPECT_EQ(lines[4], QStringLiteral("Suggested 4 Horse AlWays bet"));
    EXPECT_EQ(lines[8], QStringLiteral("7   GOLF .(6)"));
    EXPECT_EQ(lines[9], QStringLiteral("Suggested 5 Horse AlWays bet"));
    EXPECT_EQ(lines[14], QStringLiteral("9   INDIA .(12)"));
    EXPECT_EQ(lines[15], QString());
    // Each block stands ten columns right of the one before: TABs at 2, 12 and 22, names at 6, 16
    // and 26. The headings start at the name column here.
    expectPieces(s, {
                        {"Suggested 3 Horse AlWays bet", 0, 6, 14, true},
                        {"4   ", 1, 2, 15, false},
                        {"DELTA .(3)", 1, 6, 15, false},
                        {"2   ", 3, 2, 15, false},
                        {"Suggested 4 Horse AlWays bet", 4, 16, 10, true},
                        {"4   ", 5, 12, 15, false},
                        {"KILO .(8) #2", 6, 16, 15, false},
                        {"7   ", 8, 12, 15, false},
                        {"Suggested 5 Horse AlWays bet", 9, 26, 11, true},
                        {"9   ", 14, 22, 15, false},
                        {"INDIA .(12)", 14, 26, 15, false},
                    });
    // What the view leaves set is part of the check, because the next drawing on the same surface
    // starts from it.
    EXPECT_EQ(s.fontSize(), 6);
    EXPECT_FALSE(s.fontUnderline());
    EXPECT_EQ(s.foreColor(), paletteColor(15));
}

// Legs of two, four and six picks with their headings take 3 + 5 + 7 = 15 lines; a blank and the
// note bring it to 17. Leg 3 reaches slot 6, so with five picks its last line is the empty slot.
TEST(BetViews, LegInTrifectaListsTwoFourAndSixWithTheFieldNote)
{
    RecorderSurface s(6675, 3615, false, pictureFont(), Qt::white, Qt::black);
    showlegintrifecta(s, fivePicks());
    const QStringList lines = s.lines();
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], QStringLiteral("Leg 1"));
    EXPECT_EQ(lines[2], QStringLiteral("11  KILO .(8) #2"));
    EXPECT_EQ(lines[3], QStringLiteral("Leg 2"));
    EXPECT_EQ(lines[8], QStringLiteral("Leg 3"));
    // The empty slot is listed like any other.
    EXPECT_EQ(lines[14], QStringLiteral("    Not Given"));
    EXPECT_EQ(lines[15], QString());
    EXPECT_EQ(lines[16], QStringLiteral("Could include the rest of the *FIELD* (all horses) in Leg 3"));
    // Unlike the Always view, the headings start at the TAB column. The note is drawn in three
    // pieces so that *FIELD* can have its own colour, and the last two just follow on.
    expectPieces(s, {
                        {"Leg 1", 0, 2, 14, true},
                        {"4   ", 1, 2, 15, false},
                        {"DELTA .(3)", 1, 6, 15, false},
                        {"Leg 2", 3, 12, 10, true},
                        {"7   ", 7, 12, 15, false},
                        {"GOLF .(6)", 7, 16, 15, false},
                        {"Leg 3", 8, 22, 11, true},
                        {"    ", 14, 22, 15, false},
                        {"Not Given", 14, 26, 15, false},
                        {"Could include the rest of the ", 16, 6, 15, false},
                        {"*FIELD*", 16, 0, 11, false},
                        {" (all horses) in Leg 3", 16, 0, 15, false},
                    });
    // The view leaves size 8 for the next drawing.
    EXPECT_EQ(s.fontSize(), 8);
    EXPECT_FALSE(s.fontUnderline());
}

TEST(BetViews, WinPlaceMarksTheFirstPickWhenItRanTheFastestLastRace)
{
    RecorderSurface s(6675, 3615, false, pictureFont(), Qt::white, Qt::black);
    Top6Block top6 = fivePicks();
    // Differ only in outer blanks: the same runner.
    top6.slot(1).Tab = QStringLiteral(" 4  ");
    top6.FastestLastRace.Tab = QStringLiteral("4   ");
    showbest2winplace(s, top6);
    // The TAB is printed with its own blanks after one leading blank, so " 4  " gives two blanks
    // before the 4. Only the comparison with the fastest runner ignores them.
    EXPECT_EQ(s.lines(), (QStringList{
                             QStringLiteral("Top 2 Horses for Win/Place"),
                             QString(),
                             QStringLiteral("  4  DELTA .(3) W/P (F) (S)"),
                             QStringLiteral(" 11  KILO .(8) #2"),
                             QString(),
                             QStringLiteral(" W/P Suggested best Win/Place"),
                             QString(),
                             QStringLiteral(" F Fastest last race"),
                             QString(),
                             QStringLiteral(" (S) Special"),
                         }));
    // The title alone is drawn at size 8; the runners, marks and legend are at 6.
    const DrawItem* title = s.find(QStringLiteral("Top 2 Horses for Win/Place"));
    EXPECT_TRUE(title->font.underline);
    EXPECT_EQ(title->font.size, 8);
    EXPECT_EQ(title->column, 1);
    EXPECT_EQ(s.find(QStringLiteral("DELTA .(3)"))->column, 6);
    // Each legend line has the colour of the mark it explains: 14 for W/P, 10 for F and 11 for S.
    const struct {
        const char* text;
        int colour;
    } marks[] = {{" W/P", 14}, {" (F)", 10}, {" (S)", 11}, {" W/P Suggested best Win/Place", 14},
                 {" F Fastest last race", 10}, {" (S) Special", 11}, {" 11  ", 15}};
    for (const auto& m : marks) {
        const DrawItem* item = s.find(QString::fromLatin1(m.text));
        ASSERT_TRUE(item) << m.text;
        EXPECT_EQ(item->color, paletteColor(m.colour)) << m.text;
        EXPECT_EQ(item->font.size, 6) << m.text;
        EXPECT_FALSE(item->font.underline) << m.text;
    }
    EXPECT_EQ(s.fontSize(), 6);
    EXPECT_FALSE(s.fontUnderline());
}

// The fastest runner is TAB 11 and the first pick TAB 4, so F and S are left out together with
// their legend lines, and the view ends after six lines instead of ten. W/P stays, as it does not
// depend on the fastest runner.
TEST(BetViews, WinPlaceWithoutTheFastestRunnerEndsWithTheWinPlaceLine)
{
    RecorderSurface s(6675, 3615, false, pictureFont(), Qt::white, Qt::black);
    Top6Block top6 = fivePicks(); // the fastest is slot 2's runner: the second pick carries no mark
    showbest2winplace(s, top6);
    EXPECT_EQ(s.lines(), (QStringList{
                             QStringLiteral("Top 2 Horses for Win/Place"),
                             QString(),
                             QStringLiteral(" 4   DELTA .(3) W/P"),
                             QStringLiteral(" 11  KILO .(8) #2"),
                             QString(),
                             QStringLiteral(" W/P Suggested best Win/Place"),
                         }));

    // A blank first slot never counts as the fastest runner, even with a blank pick.
    top6.slot(1).Tab = fitText(QString(), Top6Slot::TabWidth);
    top6.FastestLastRace.Tab = fitText(QString(), PickRef::TabWidth);
    showbest2winplace(s, top6);
    EXPECT_FALSE(s.find(QStringLiteral(" (S)")));
}

// Draws all three views on one surface and looks for a heading that only the previous view writes.
// The count of 3 also shows that each view clears exactly once.
TEST(BetViews, EachViewClearsWhatWasDrawnBefore)
{
    RecorderSurface s(6675, 3615, false, pictureFont(), Qt::white, Qt::black);
    const Top6Block top6 = fivePicks();
    showlegintrifecta(s, top6);
    showalways345(s, top6);
    EXPECT_FALSE(s.find(QStringLiteral("Leg 1")));
    showbest2winplace(s, top6);
    EXPECT_FALSE(s.find(QStringLiteral("Suggested 3 Horse AlWays bet")));
    EXPECT_EQ(s.log().count(DrawItem::Kind::Clear), 3);
}
