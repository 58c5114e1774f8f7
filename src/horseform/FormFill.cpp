/*
 * Turns a runner's record into display texts, list selections and flags, as plain values that hold
 * no widget. A record with form goes through fillForm and a blank one through fillNoForm; both
 * return a FilledForm whose inner FormValues carries the box contents. The unit texts and the
 * fixed lists are built separately, without a record. Rating and condition selections are
 * positions in those lists, so list order, list length and the entry counts in fillForm must
 * change together.
 */
#include "horseform/FormFill.h"

#include "horseform/FormNormalisers.h"

namespace tarvex {
namespace {

// A stored list index, or nothing selected when the list has no such entry.
int listIndex(int stored, int entries) { return stored >= 0 && stored < entries ? stored : -1; }

// Drops leading spaces only: trailing blanks and a leading tab stay, which trimmed() would remove.
// A text of nothing but spaces comes out empty.
QString leftTrimmed(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

} // namespace

QString placeStrikeRateCaption(int starts, int winsPlaces)
{
    // Keeps the division below from running with zero starts; negative counts also show as 0%.
    if (starts < 1 || winsPlaces < 1)
        return QStringLiteral("SR: 0%");
    // The rate is rounded to Currency before it is scaled, so 2 out of 3 becomes 0.6667, then
    // 66.67, and prints as 66% from its whole part.
    const Currency rate = Currency::fromDouble(static_cast<double>(winsPlaces) / static_cast<double>(starts));
    const Currency percent = Currency::fromRaw(rate.raw() * 100);
    // Wins and places of 3 over 2 starts give 1.5, then 150, and take this branch, which does not
    // cut the figure to its whole part.
    if (percent >= Currency::fromInt(100))
        return QStringLiteral("SR: ") + numberText(percent) + u'%';
    return QStringLiteral("SR: ") + QString::number(percent.wholePart()) + u'%';
}

FilledForm fillForm(const HorseRecord& h)
{
    FilledForm f;
    FormValues& v = f.values;
    f.firstUp = h.FirstUp == 1;
    // First up wins when a record carries both marks, so the two flags are never true together.
    f.oneStart = !f.firstUp && h.OneStart == 1;

    v.text(FormBox::Textletter0) = leftTrimmed(h.HorseName);
    v.text(FormBox::Combo4) = h.Sex.trimmed();
    v.text(FormBox::Textnumb1) = numberText(h.CareerPrize);
    v.text(FormBox::Textnumb3) = QString::number(h.Starts);
    v.text(FormBox::Textnumb4) = QString::number(h.WinsPlaces);
    f.strikeRate = placeStrikeRateCaption(h.Starts, h.WinsPlaces);
    v.text(FormBox::Racecombo3) = QString::number(h.TabNumber);
    v.text(FormBox::Betcombo3) = QString::number(h.Barrier);

    // A jockey counts as missing when the name is blank or reads "Not Given" in any letter case;
    // the trainer below is tested for blank only.
    const QString jockey = h.Jockey.trimmed();
    v.jockeyCaption = (jockey.isEmpty() || jockey.compare(QStringLiteral("Not Given"), Qt::CaseInsensitive) == 0)
                          ? kAddNamePrompt
                          : jockey;
    const QString trainer = h.Trainer.trimmed();
    v.trainerCaption = trainer.isEmpty() ? kAddNamePrompt : trainer;
    // The 4 is the length of jockeyRatingList: 0 to 3 select an entry, while 4 or a negative value
    // selects nothing.
    v.jockeyRating = listIndex(h.JockeyRating, 4);
    v.text(FormBox::Betcombo1) = numberText(h.WeightThisRace);

    f.frame1Caption = kFrame1Caption + QStringLiteral(" @ ") + h.TrackLast.trimmed();
    f.frame2Caption = kFrame2Caption + QStringLiteral(" @ ") + h.TrackBeforeLast.trimmed();
    // Only the first three characters of the last track decide here, whereas the track before is
    // tested over its whole text.
    v.lasttrackShown = h.TrackLast.left(3).trimmed().isEmpty();
    v.trackbeforeShown = h.TrackBeforeLast.trimmed().isEmpty();

    v.text(FormBox::Textnumb8) = numberText(h.LengthsLast);
    v.text(FormBox::Textnumb2) = numberText(h.LengthsBeforeLast);
    v.text(FormBox::Textnumb7) = QString::number(h.PlacingLast);
    v.text(FormBox::Textnumb0) = QString::number(h.PlacingBeforeLast);
    f.lastWonBy = h.PlacingLast == 1;
    f.beforeWonBy = h.PlacingBeforeLast == 1;
    v.text(FormBox::Combo5) = numberText(h.WeightLast);
    v.text(FormBox::Combo1) = numberText(h.WeightBeforeLast);
    v.text(FormBox::Combo3) = QString::number(h.LengthLast);
    v.text(FormBox::Combo0) = QString::number(h.LengthBeforeLast);
    v.text(FormBox::Textnumb5) = h.TimeLast.trimmed();
    v.text(FormBox::Textnumb6) = h.TimeBeforeLast.trimmed();
    v.text(FormBox::Combo7) = numberText(h.PrizeLast);
    v.text(FormBox::Combo8) = numberText(h.PrizeBeforeLast);
    // The 6 is the length of trackConditionList, so 0 to 5 are valid positions for both
    // conditions.
    v.conditionLast = listIndex(h.ConditionLast, 6);
    v.conditionBeforeLast = listIndex(h.ConditionBeforeLast, 6);
    v.text(FormBox::TextDate) = h.LastRaceDate.trimmed();
    v.text(FormBox::Textletter2) = h.Note.trimmed();
    return f;
}

FilledForm fillNoForm(int slot)
{
    FilledForm f;
    FormValues& v = f.values;
    v.text(FormBox::Racecombo3) = QString::number(slot);
    // 1 is the position of "Good" in trackConditionList. The jockey rating is left at its default
    // of -1, nothing selected.
    v.conditionLast = 1;
    v.conditionBeforeLast = 1;
    // These captions end in a full stop, unlike kAddNamePrompt, so a test for an unset name has to
    // know both texts.
    v.jockeyCaption = QStringLiteral("To add click here.");
    v.trainerCaption = QStringLiteral("To add click here.");
    f.frame1Caption = kFrame1Caption + u'@';
    f.frame2Caption = kFrame2Caption + u'@';
    v.lasttrackShown = true;
    v.trackbeforeShown = true;
    return f;
}

UnitTexts unitTexts(bool metric)
{
    UnitTexts u;
    if (metric) {
        u.weightCaption = QStringLiteral("Weight (KG's)");
        u.lengthCaption = QStringLiteral("Race length (m)");
        // Each pass adds a whole and a half kilogram, so the list runs 45, 45.5 and so on to 70.5,
        // 52 entries in all.
        for (int w = 45; w <= 70; ++w) {
            u.weightList << QString::number(w);
            u.weightList << QString::number(w) + QStringLiteral(".5");
        }
        u.weightThisRaceTip = QStringLiteral("Weight carried this race, in Kilograms.");
        u.weightLastTip = QStringLiteral("Weight carried last race, in Kilograms.");
        u.weightBeforeTip = QStringLiteral("Weight carried 2 races ago, in Kilograms.");
        u.lengthLastTip = QStringLiteral("Length of last race in metres.");
        u.lengthBeforeTip = QStringLiteral("Length of race before last in metres.");
    } else {
        u.weightCaption = QStringLiteral("Weight (lb's)");
        u.lengthCaption = QStringLiteral("Race length (y)");
        for (int w = 90; w <= 160; ++w)
            u.weightList << QString::number(w);
        // The form the tip describes is the one stonePoundsForm reads: 9-4 is 14 * 9 + 4 = 130
        // pounds.
        u.weightThisRaceTip = QStringLiteral("Weight carried this race, to use stone - pounds add -, eg 9-4 = 9 stone 4 pounds");
        u.weightLastTip = QStringLiteral("Weight carried last race, 9-4 = 9 stone 4 pounds");
        u.weightBeforeTip = QStringLiteral("Weight carried 2 races ago, 9-4 = 9 stone 4 pounds");
        // furlongsYardsForm reads this form: 9-40 is 220 * 9 + 40 = 2020 yards.
        u.lengthLastTip = QStringLiteral("Length of last race in yards. 9-40 = 9 Furlongs 40 yards, add the -");
        u.lengthBeforeTip = QStringLiteral("Length of race before last in yards. 9-40 = 9 Furlongs 40 yards, add the -");
    }
    return u;
}

QStringList jockeyRatingList()
{
    return {QStringLiteral("Not set"), QStringLiteral("Wins often here."), QStringLiteral("Wins sometimes."),
            QStringLiteral("Place at best.")};
}

QStringList trackConditionList()
{
    // Records hold the position and not the word, so a reordered list would change the meaning of
    // conditions already stored.
    return {QStringLiteral("Fast"), QStringLiteral("Good"), QStringLiteral("Dead"), QStringLiteral("Slow"),
            QStringLiteral("Heavy"), QStringLiteral("Don't know")};
}

QStringList numbersOneTo24()
{
    QStringList out;
    for (int i = 1; i <= 24; ++i)
        out << QString::number(i);
    return out;
}

// fillForm passes the gender on as text, so unlike the conditions it does not depend on the order
// here.
QStringList genderList() { return {QStringLiteral("Female"), QStringLiteral("Male")}; }

} // namespace tarvex
