#include "platform/RecorderSurface.h"
#include "platform/TableLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace tarvex;

namespace {

// A picture-box-like recorder: not paged, white text on black.
RecorderSurface pictureRecorder()
{
    return RecorderSurface(6675, 3615, false, SurfaceFont::pictureBoxDefault(), Qt::white, Qt::black);
}

} // namespace

TEST(DrawingSurface, PrintEndsTheLineAndWriteStaysOnIt)
{
    RecorderSurface s = pictureRecorder();
    const double lineHeight = s.textHeight();
    ASSERT_GT(lineHeight, 100); // 8.25 points are 165 twips; a line is a little more
    s.print(QStringLiteral("Suggested seeding"));
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
    EXPECT_DOUBLE_EQ(s.currentY(), lineHeight);
    s.print(); // an empty line
    s.write(QStringLiteral(" 7"));
    const double afterTab = s.currentX();
    EXPECT_DOUBLE_EQ(afterTab, s.textWidth(QStringLiteral(" 7")));
    s.write(QStringLiteral(" (W/P)"));
    s.endLine();

    const auto& items = s.items();
    const DrawItem* first = s.find(QStringLiteral("Suggested seeding"));
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->x, 0);
    EXPECT_DOUBLE_EQ(first->y, 0);
    const DrawItem* mark = s.find(QStringLiteral(" (W/P)"));
    ASSERT_NE(mark, nullptr);
    EXPECT_DOUBLE_EQ(mark->x, afterTab);
    EXPECT_DOUBLE_EQ(mark->y, 2 * lineHeight);
    EXPECT_EQ(mark->lineIndex, 2);
    EXPECT_EQ(s.lines(), (QStringList{QStringLiteral("Suggested seeding"), QString(), QStringLiteral(" 7 (W/P)")}));
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const DrawItem& i) { return i.kind == DrawItem::Kind::LineEnd; }), 3);
}

TEST(DrawingSurface, ColumnsAreAverageCharacterWidthsAndWrapWhenPassed)
{
    RecorderSurface s; // a printer job, Arial 10 points
    const double column = s.averageCharWidth();
    // The Liberation face measures as the face it stands for: Arial's average character at 10 points
    // is 904/2048 of 200 twips, Times New Roman's 821/2048.
    EXPECT_NEAR(column, 200.0 * 904 / 2048, 1.0);
    s.setFontName(QStringLiteral("Times New Roman"));
    EXPECT_NEAR(s.averageCharWidth(), 200.0 * 821 / 2048, 1.0);
    s.setFontName(QStringLiteral("Arial"));

    s.writeAt(2, QStringLiteral("List of all horses in Race"));
    s.writeAt(42, QStringLiteral("Tot"));
    s.writeAt(42, QStringLiteral("again")); // already past column 42: next line, column 42
    s.tab(6);                                // before column 6 on a fresh line: no line end
    s.write(QStringLiteral("x"));
    s.setCurrentX(3000); // a column set by position
    s.write(QStringLiteral("y"));
    s.endLine();

    const DrawItem* tot = s.find(QStringLiteral("Tot"));
    const DrawItem* again = s.find(QStringLiteral("again"));
    const DrawItem* x = s.find(QStringLiteral("x"));
    const DrawItem* y = s.find(QStringLiteral("y"));
    ASSERT_TRUE(tot && again && x && y);
    EXPECT_EQ(tot->column, 42);
    EXPECT_NEAR(tot->x, 41 * column, 1e-6);
    EXPECT_EQ(tot->lineIndex, 0);
    EXPECT_EQ(again->lineIndex, 1);
    EXPECT_NEAR(again->x, 41 * column, 1e-6);
    EXPECT_EQ(x->lineIndex, 2);
    EXPECT_EQ(x->column, 6);
    EXPECT_DOUBLE_EQ(y->x, 3000);
    EXPECT_EQ(y->column, 0);
    EXPECT_EQ(s.lines(), (QStringList{QStringLiteral("List of all horses in RaceTot"), QStringLiteral("again"),
                                      QStringLiteral("xy")}));
}

TEST(DrawingSurface, DigitColumnsHoldOneDigitEachUntilTheSurfaceIsCleared)
{
    RecorderSurface s = pictureRecorder();
    const double digit = s.textWidth(QStringLiteral("0"));
    ASSERT_GT(digit, s.averageCharWidth() * 1.1); // the face's digits are wider than its average character
    s.setColumnUnit(DrawingSurface::ColumnUnit::Digit);
    s.writeAt(1, QStringLiteral("4000"));
    s.writeAt(5, QStringLiteral("12")); // four digits end at column 5: same line
    s.writeAt(1, QStringLiteral("10000"));
    s.writeAt(5, QStringLiteral("3")); // five run past it: next line
    s.endLine();
    EXPECT_EQ(s.lines(), (QStringList{QStringLiteral("400012"), QStringLiteral("10000"), QStringLiteral("3")}));
    EXPECT_NEAR(s.find(QStringLiteral("12"))->x, 4 * digit, 1e-6);
    EXPECT_NEAR(s.find(QStringLiteral("3"))->x, 4 * digit, 1e-6);

    s.clear();
    EXPECT_EQ(s.columnUnit(), DrawingSurface::ColumnUnit::AverageCharacter);
    s.writeAt(5, QStringLiteral("x"));
    EXPECT_NEAR(s.find(QStringLiteral("x"))->x, 4 * s.averageCharWidth(), 1e-6);
}

TEST(TableLayout, ColumnsGiveWayToWideTextsOnlyAsFarAsTheyNeed)
{
    RecorderSurface s = pictureRecorder();
    s.setColumnUnit(DrawingSurface::ColumnUnit::Digit);
    const double digit = s.columnWidth();
    const double blank = s.textWidth(QStringLiteral(" "));
    const TableRow heading{{1, "1st"}, {5, "2nd"}, {10, "3rd"}, {15, "Other"}};
    struct Case {
        const char* what;
        TableRow row;
        std::array<double, 4> shifts; // how far each column moves right, in twips (0 when it has room)
    };
    const double fourDigits = s.textWidth(QStringLiteral("1252"));
    const double sixDigits = s.textWidth(QStringLiteral("124700"));
    const Case cases[] = {
        {"three digits fit", {{1, "125"}, {5, "622"}, {10, "7"}, {15, "9"}}, {0, 0, 0, 0}},
        // "1252" ends where "622" would start: "622" moves one blank right; the 3rd column keeps its place.
        {"four digits move the next column only", {{1, "1252"}, {5, "622"}, {10, "7"}, {15, "9"}},
         {0, fourDigits + blank - 4 * digit, 0, 0}},
        // Six digits under 2nd push 3rd past them, and 3rd's own width pushes Other in turn.
        {"a wide column pushes the next ones in turn", {{1, "1"}, {5, "124700"}, {10, "124700"}, {15, "9"}},
         {0, 0, sixDigits + blank - 5 * digit, 2 * (sixDigits + blank) - 10 * digit}},
        // An empty cell takes no room: Other keeps its distance from the text before the gap.
        {"an empty cell is skipped", {{1, "1"}, {5, "12470000000"}, {10, ""}, {15, "9"}},
         {0, 0, 0, 4 * digit + s.textWidth(QStringLiteral("12470000000")) + blank - 14 * digit}},
        // Blanks at either end are room: after "1252 ", " 7" keeps its column.
        {"end blanks are room", {{1, "1252 "}, {5, " 7"}, {10, "1"}, {15, "1"}}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        s.clear();
        s.setColumnUnit(DrawingSurface::ColumnUnit::Digit);
        const std::vector<TableRow> rows{heading, c.row};
        const TableLayout layout(s, rows);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(layout.shift(i), std::max(c.shifts[i], 0.0), 1e-6) << c.what << ", column " << i;
        layout.writeRow(s, rows[0]);
        layout.writeRow(s, rows[1]);
        // Every text stays on its line and is recorded at its table's column, heading and cell moved alike.
        ASSERT_EQ(s.lines().size(), 2) << c.what;
        for (int line = 0; line < 2; ++line) {
            for (const DrawItem* item : s.log().textItems()) {
                if (item->lineIndex != line)
                    continue;
                const auto at = std::find_if(rows[line].begin(), rows[line].end(),
                                             [&](const TableCell& cell) { return cell.column == item->column; });
                const auto i = static_cast<std::size_t>(at - rows[line].begin());
                ASSERT_LT(i, 4u) << c.what;
                EXPECT_EQ(item->text, rows[line][i].text) << c.what;
                EXPECT_NEAR(item->x, (item->column - 1) * digit + layout.shift(i), 1e-6) << c.what;
            }
        }
    }
}

TEST(TableLayout, ABoldCellIsMeasuredAndWrittenBoldOnColumnsOfTheNormalWeight)
{
    RecorderSurface s = pictureRecorder();
    const QString wide = QStringLiteral("WWWWWWWW");
    const std::vector<TableRow> rows{{{1, wide, true}, {12, "x"}}};
    const TableLayout layout(s, rows);
    SurfaceFont bold = s.font();
    bold.bold = true;
    ASSERT_GT(bold.textWidth(wide), 11 * s.averageCharWidth());
    EXPECT_NEAR(layout.cellX(rows[0], 1), bold.textWidth(wide) + s.textWidth(QStringLiteral(" ")), 1e-6);
    layout.writeRow(s, rows[0]);
    EXPECT_TRUE(s.find(wide)->font.bold);
    EXPECT_FALSE(s.find(QStringLiteral("x"))->font.bold);
    EXPECT_FALSE(s.fontBold());
}

TEST(DrawingSurface, FontsAndColoursAreRecordedAndLineHeightFollowsTheFont)
{
    RecorderSurface s;
    s.setFontSize(12);
    s.setFontUnderline(true);
    s.setForeColor(QColor(255, 255, 0));
    const double big = s.textHeight();
    s.print(QStringLiteral("Rating view"));
    s.setFontUnderline(false);
    s.setFontSize(8);
    s.setFontBold(true);
    s.setFontName(QStringLiteral("MS Sans Serif"));
    s.write(QStringLiteral("(F)"));
    s.setFontSize(-3); // a size that cannot be drawn keeps the size
    EXPECT_DOUBLE_EQ(s.fontSize(), 8);

    const DrawItem* heading = s.find(QStringLiteral("Rating view"));
    const DrawItem* mark = s.find(QStringLiteral("(F)"));
    ASSERT_TRUE(heading && mark);
    EXPECT_EQ(heading->font.family(), QStringLiteral("Liberation Sans"));
    EXPECT_DOUBLE_EQ(heading->font.size, 12);
    EXPECT_TRUE(heading->font.underline);
    EXPECT_FALSE(heading->font.bold);
    EXPECT_EQ(heading->color, QColor(255, 255, 0));
    EXPECT_DOUBLE_EQ(mark->y, big);
    EXPECT_TRUE(mark->font.bold);
    EXPECT_FALSE(mark->font.underline);
    EXPECT_EQ(mark->font.name, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(mark->font.family(), QStringLiteral("Liberation Sans"));
    EXPECT_LT(mark->y2 - mark->y, big); // 8 points are lower than 12
    EXPECT_EQ(SurfaceFont::platformFamily(QStringLiteral("Times New Roman")), QStringLiteral("Liberation Serif"));
}

TEST(DrawingSurface, ClearKeepsFontAndColourAndStartsAtTheTopLeft)
{
    RecorderSurface s = pictureRecorder();
    s.setFontSize(6);
    s.setForeColor(Qt::yellow);
    s.print(QStringLiteral("old view"));
    s.line(0, 0, 600, 300, Qt::red);
    EXPECT_DOUBLE_EQ(s.currentX(), 600); // a line leaves the position at its end
    s.box(10, 10, 100, 100, Qt::green, true);
    s.clear();
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
    EXPECT_DOUBLE_EQ(s.currentY(), 0);
    EXPECT_DOUBLE_EQ(s.fontSize(), 6);
    s.write(QStringLiteral("new view"));
    EXPECT_EQ(s.lines(), QStringList{QStringLiteral("new view")});
    EXPECT_EQ(s.find(QStringLiteral("new view"))->color, QColor(Qt::yellow));
    EXPECT_EQ(s.find(QStringLiteral("old view")), nullptr);
    EXPECT_EQ(s.log().count(DrawItem::Kind::Box), 1);
    const auto box = std::find_if(s.items().begin(), s.items().end(), [](const DrawItem& i) { return i.kind == DrawItem::Kind::Box; });
    EXPECT_TRUE(box->filled);
    EXPECT_EQ(box->color, QColor(Qt::green));
    // A picture box has no pages: newPage and endDoc change nothing.
    s.newPage();
    EXPECT_EQ(s.page(), 1);
    EXPECT_TRUE(s.endDoc());
    s.write(QStringLiteral("!"));
    EXPECT_EQ(s.lines(), QStringList{QStringLiteral("new view!")});
}

TEST(DrawingSurface, FullPagesContinueOnTheNextAndTheDocumentEnds)
{
    RecorderSurface s(11520, 1000, true, SurfaceFont::printerDefault(), Qt::black, Qt::white);
    const double h = s.textHeight();
    const int perPage = static_cast<int>(1000 / h);
    for (int i = 1; i <= perPage + 1; ++i) {
        s.tab(5);
        s.print(QStringLiteral("row %1").arg(i));
    }
    const DrawItem* last = s.find(QStringLiteral("row %1").arg(perPage + 1));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->page, 2);
    EXPECT_DOUBLE_EQ(last->y, 0);
    EXPECT_EQ(last->column, 5); // the row keeps its column on the new page
    EXPECT_EQ(s.find(QStringLiteral("row %1").arg(perPage))->page, 1);
    EXPECT_EQ(s.lines().size(), perPage + 1);

    s.newPage();
    EXPECT_EQ(s.page(), 3);
    EXPECT_TRUE(s.endDoc());
    EXPECT_TRUE(s.ended());
    s.print(QStringLiteral("after the end")); // nothing is drawn after the end of the document
    EXPECT_EQ(s.find(QStringLiteral("after the end")), nullptr);
    EXPECT_EQ(s.log().count(DrawItem::Kind::EndDoc), 1);
}

TEST(DrawingSurface, LandscapeTurnsThePage)
{
    RecorderSurface s;
    const double w = s.scaleWidth();
    const double h = s.scaleHeight();
    ASSERT_LT(w, h);
    s.setOrientation(PageOrientation::Landscape);
    EXPECT_DOUBLE_EQ(s.scaleWidth(), h);
    EXPECT_DOUBLE_EQ(s.scaleHeight(), w);
    EXPECT_EQ(s.log().count(DrawItem::Kind::Orientation), 1);
}
