/*
 * Prints one section of the rating report per call, chosen by rating.ratingview. The whole-field
 * section leaves the document open and the top-six section ends it, so on one surface the whole
 * field has to be printed first. The rating rows and the top six must already have been filled by
 * the rater. Text is placed by column, and the headings and the rows below them share the same
 * column numbers.
 */
#include "rating/RatingViewPrint.h"

#include "platform/RaceDates.h"
#include "rating/PrintNumber.h"

namespace tarvex {

namespace {

QString trimmedRight(const QString& text)
{
    // Only the right end is cut, so leading blanks stay; text made up of blanks alone becomes
    // empty.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

void printWholeField(DrawingSurface& p, const RaceState& race, RatingState& rating, const RaceHeadingTexts& boxes,
                     const QDate& today)
{
    p.print();
    p.setFontSize(12);
    p.setFontUnderline(true);
    p.writeAt(2, ratingViewHeading(race, boxes));
    p.endLine();
    p.print();
    const QString track = trackConditionPart(race);
    // With no track condition text the print date is left out too, and the line is ended without
    // text.
    if (!track.isEmpty())
        p.writeAt(2, QStringLiteral("Printed on ") + printedDate(today) + track);
    p.endLine();
    p.print();
    p.setFontUnderline(false);

    p.setFontUnderline(true);
    p.writeAt(2, QStringLiteral("List of all horses in Race"));
    p.writeAt(42, QStringLiteral("Tot"));
    p.writeAt(47, QStringLiteral("FCalc"));
    p.writeAt(53, QStringLiteral("L2F"));
    p.writeAt(59, QStringLiteral("TCalc"));
    p.writeAt(67, QStringLiteral("Up/Down"));
    p.writeAt(77, QStringLiteral("SRate%"));
    p.writeAt(86, QStringLiteral("$Srate"));
    p.endLine();
    p.setFontUnderline(false);
    p.print();

    for (RunnerRecord& row : rating.ratings) {
        // Changes the stored row itself, which is why the rating state is not const here, and must
        // run before the row's figures are read.
        row.cutForPrint();
        // The sign position and trailing blank are part of the text: " 12 " fills columns 2 to 5,
        // right up to the name at 6.
        p.writeAt(2, printNumberOnItsOwn(row.TabNumber));
        p.writeAt(6, fitText(row.Name, RunnerRecord::NameWidth));
        p.writeAt(42, printNumber(row.Rating));
        p.writeAt(47, printNumber(row.FinishCalc));
        p.writeAt(53, printNumber(row.LastTwoFinish));
        p.writeAt(59, printNumber(row.Speed));
        p.writeAt(67, row.DistanceChange.trimmed());
        p.writeAt(77, printNumber(row.PlaceStrikeRate) + u'%');
        p.writeAt(86, u'$' + printNumber(row.DollarAverage));
        p.endLine();
    }
    p.print();
}

void writeMark(DrawingSurface& p, const QString& mark)
{
    // Bold stays on after the mark, so further marks on the line are bold too, and the caller must
    // switch it off after ending the line.
    p.setFontBold(true);
    p.write(mark);
}

void printTopSix(DrawingSurface& p, const RatingState& rating)
{
    const Top6Block& top6 = rating.top6;
    // TAB texts are blank-padded, so both sides are trimmed before they are compared.
    const QString fastest = top6.FastestLastRace.Tab.trimmed();
    const bool firstIsFastest = top6.slot(1).Tab.trimmed() == fastest;

    p.setFontSize(12);
    p.setFontUnderline(true);
    p.writeAt(2, QStringLiteral("Top 6 Horses in order"));
    p.endLine();
    p.setFontUnderline(false);
    p.print();

    const Top6Slot& first = top6.slot(1);
    p.writeAt(2, fitText(first.Tab, Top6Slot::TabWidth));
    p.writeAt(6, first.Name.trimmed());
    writeMark(p, QStringLiteral(" (W/P)"));
    if (firstIsFastest) {
        p.write(QStringLiteral(" (F)"));
        p.write(QStringLiteral(" (S)"));
    }
    p.endLine();
    p.setFontBold(false);

    for (int i = 2; i <= 6; ++i) {
        const Top6Slot& slot = top6.slot(i);
        p.writeAt(2, fitText(slot.Tab, Top6Slot::TabWidth));
        // Reached only when the first slot is not the fastest, since that case was marked above.
        // The name is trimmed here so that the mark follows it directly instead of after the
        // padding.
        if (!firstIsFastest && slot.Tab.trimmed() == fastest) {
            p.writeAt(6, slot.Name.trimmed());
            writeMark(p, QStringLiteral(" (F)"));
            p.endLine();
            p.setFontBold(false);
        } else {
            p.writeAt(6, fitText(slot.Name, Top6Slot::NameWidth));
            p.endLine();
        }
    }
    p.print();

    p.setFontBold(true);
    p.writeAt(2, QStringLiteral(" (W/P) Suggested best Win/Place"));
    p.writeAt(42, QStringLiteral(" (F) Fastest last race"));
    p.endLine();
    p.setFontBold(false);
    p.print();
    // Ends the document for both sections; the rating run checks that the job has ended before it
    // counts a copy as printed.
    p.endDoc();
}

} // namespace

QString ratingViewHeading(const RaceState& race, const RaceHeadingTexts& boxes)
{
    // The length box holds the number and a unit letter ("1200 m", "1320 y"); the heading spells the
    // unit out whether or not the letter is there.
    const QString length = raceLengthWords(boxes.length, race.metric) + QStringLiteral(". Start Time:- ");
    return QStringLiteral("Rating view, ") + boxes.venue.trimmed() + QStringLiteral(" ") + QStringLiteral("Race ")
        + trimmedRight(boxes.raceNumber) + QStringLiteral(" on ") + race.racedatelong + QStringLiteral(" over ")
        + length + boxes.startTime.trimmed();
}

void printratingview(DrawingSurface& printer, const RaceState& race, RatingState& rating,
                     const RaceHeadingTexts& boxes, const QDate& today)
{
    // Clears the size and bold left by an earlier section. Both sections change to size 12
    // themselves, the whole-field one after its first print call, so 10 lasts throughout only when
    // the view is neither.
    printer.setFontSize(10);
    printer.setFontBold(false);
    printer.setFontItalic(false);
    switch (rating.ratingview) {
    case RatingView::WholeField:
        printWholeField(printer, race, rating, boxes, today);
        break;
    case RatingView::TopSix:
        printTopSix(printer, rating);
        break;
    default:
        printer.print();
        break;
    }
}

} // namespace tarvex
