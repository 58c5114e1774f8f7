/*
 * Draws three betting suggestions as text from the ranked slots of one Top6Block. Two of the views
 * are built from pickBlock, called three times with more picks each time and ten columns further
 * right, so the blocks step down the picture like stairs. The Win/Place view writes its two rows
 * itself, because the first row carries coloured marks that a legend below explains. Colour,
 * underline and font size are state of the surface that lasts until changed, so the order of the
 * setter calls matters.
 */
#include "analysis/BetViews.h"

#include "analysis/Top6Marks.h"
#include "race/RaceCodes.h"

namespace tarvex {
namespace {

using namespace PaletteIndex;

// A name as the views write it: without its trailing blanks.
QString shownName(const QString& name)
{
    // Works on a copy, so the stored name keeps its padding. Leading blanks stay, unlike with
    // trimmed(), and a name of blanks only becomes empty.
    QString text = name;
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// One block of picks: its heading underlined in its colour at `headingColumn`, then slots 1 to `picks`
// in bright white, each its TAB text as stored at `tabColumn` and its name 4 columns further on.
void pickBlock(DrawingSurface& s, const Top6Block& top6, const QString& heading, int colour, int headingColumn,
               int tabColumn, int picks)
{
    s.setFontUnderline(true);
    s.setForeColor(paletteColor(colour));
    s.writeAt(headingColumn, heading);
    s.endLine();
    // Underline and heading colour end here, so the picks are plain and white and the next block
    // starts from a known state.
    s.setFontUnderline(false);
    s.setForeColor(paletteColor(kWhite));
    // Slots are numbered from 1, with the best pick first.
    for (int n = 1; n <= picks; ++n) {
        s.writeAt(tabColumn, top6.slot(n).Tab);
        s.writeAt(tabColumn + 4, shownName(top6.slot(n).Name));
        s.endLine();
    }
}

} // namespace

void showalways345(DrawingSurface& s, const Top6Block& top6)
{
    s.clear();
    s.setForeColor(paletteColor(kWhite));
    s.setFontSize(8);
    s.setFontUnderline(true);
    s.setFontSize(6);
    // With the TAB at column 2 the names start at 6, right under the heading; the other two blocks
    // keep the same offset.
    pickBlock(s, top6, QStringLiteral("Suggested 3 Horse AlWays bet"), kYellow, 6, 2, 3);
    pickBlock(s, top6, QStringLiteral("Suggested 4 Horse AlWays bet"), kLightGreen, 16, 12, 4);
    pickBlock(s, top6, QStringLiteral("Suggested 5 Horse AlWays bet"), kLightCyan, 26, 22, 5);
    s.endLine();
}

void showlegintrifecta(DrawingSurface& s, const Top6Block& top6)
{
    s.clear();
    s.setForeColor(paletteColor(kWhite));
    s.setFontSize(8);
    s.setFontSize(6);
    // Here heading and TAB share a column, so the names stand 4 columns to the right of the
    // heading.
    pickBlock(s, top6, QStringLiteral("Leg 1"), kYellow, 2, 2, 2);
    pickBlock(s, top6, QStringLiteral("Leg 2"), kLightGreen, 12, 12, 4);
    pickBlock(s, top6, QStringLiteral("Leg 3"), kLightCyan, 22, 22, 6);
    s.endLine();
    s.setForeColor(paletteColor(kWhite));
    // One sentence in three pieces, since a colour change needs a separate write; only endLine
    // finishes the line.
    s.writeAt(6, QStringLiteral("Could include the rest of the "));
    s.setForeColor(paletteColor(kLightCyan));
    s.write(QStringLiteral("*FIELD*"));
    s.setForeColor(paletteColor(kWhite));
    s.write(QStringLiteral(" (all horses) in Leg 3"));
    s.endLine();
    s.setFontSize(8);
}

void showbest2winplace(DrawingSurface& s, const Top6Block& top6)
{
    // Tested once and used twice, so the marks beside the first pick and their legend lines appear
    // together or not at all.
    const bool fastest = isFastestLastRace(top6.slot(1).Tab, top6.FastestLastRace);
    s.clear();
    s.setForeColor(paletteColor(kWhite));
    s.setFontSize(8);
    s.setFontUnderline(true);
    s.writeAt(1, QStringLiteral("Top 2 Horses for Win/Place"));
    s.endLine();

    s.setFontUnderline(false);
    s.setFontSize(6);
    s.setForeColor(paletteColor(kWhite));
    s.endLine();

    s.write(u' ' + top6.slot(1).Tab);
    s.writeAt(6, shownName(top6.slot(1).Name));
    s.setForeColor(paletteColor(kYellow));
    s.write(QStringLiteral(" W/P"));
    if (fastest) {
        s.setForeColor(paletteColor(kLightGreen));
        s.write(QStringLiteral(" (F)"));
        s.setForeColor(paletteColor(kLightCyan));
        s.write(QStringLiteral(" (S)"));
    }
    s.endLine();

    // The first row ends in yellow, or in light cyan when it carries the special marks, so white
    // has to be set again.
    s.setForeColor(paletteColor(kWhite));
    s.write(u' ' + top6.slot(2).Tab);
    s.writeAt(6, shownName(top6.slot(2).Name));
    s.endLine();

    s.setForeColor(paletteColor(kYellow));
    s.endLine();
    s.print(QStringLiteral(" W/P Suggested best Win/Place"));

    if (fastest) {
        // print has already ended its line, so this leaves an empty one between the legend
        // entries.
        s.endLine();
        s.setForeColor(paletteColor(kLightGreen));
        s.print(QStringLiteral(" F Fastest last race"));
        s.endLine();
        s.setForeColor(paletteColor(kLightCyan));
        s.print(QStringLiteral(" (S) Special"));
    }
}

} // namespace tarvex
