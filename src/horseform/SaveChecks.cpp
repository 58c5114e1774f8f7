/*
 * Runs the form's checks on copies of the box values and the stored record, and hands both back as
 * they stand when the checks end. Pass::run chains one step per box with &&, so the first step to
 * return false stops the rest; a step may rewrite its box before reading it, and copies what it
 * accepts into the record. Failures go out through fail(), except the zero lengths of the last
 * race, which wait in deferred_ until the chain is through. boxOfField turns the failure numbers
 * used by the steps back into boxes, so the two must change together.
 */
#include "horseform/SaveChecks.h"

#include "horseform/FormNormalisers.h"
#include "platform/Messages.h"

#include <cmath>

namespace tarvex {
namespace {

// Limits for the last race, the race before it and this race's weight. The length steps refuse a
// value equal to the low limit but take one equal to the high limit; the weight step takes both
// ends.
struct Bounds {
    double lastLow, lastHigh, beforeLow, beforeHigh, weightLow, weightHigh;
};

// In a metric race a last length of 750 is refused while 751 and 5000 pass. The other set is in
// yards and pounds, and there the race before last may be longer than the last one, 7600 against
// 6600.
Bounds boundsFor(bool metric)
{
    if (metric)
        return {750, 5000, 750, 5000, 45, 70};
    return {825, 6600, 825, 7600, 90, 154};
}

// One run of the pass; each step returns false when it ends the pass.
class Pass {
public:
    // The values and the record are copied into out_, so a failing pass never alters the caller's
    // own. The options are only referenced and must outlive the Pass.
    Pass(const FormValues& v, const HorseRecord& r, const CheckOptions& o) : opt_(o), b_(boundsFor(o.metric))
    {
        out_.values = v;
        out_.record = r;
    }

    CheckOutcome run()
    {
        // Hiding the last start also hides the start before it, so before is false whenever full
        // is.
        const bool full = !opt_.nolaststart;
        const bool before = full && !opt_.nostartbefore;
        // The order matters beyond the messages: each placing is checked before the lengths step
        // that reads it, and placingLast must come before lengthsLast because it zeroes a winner's
        // lengths. A skipped step counts as true and leaves its record fields alone.
        // lengthBeforeLast is called in every case and gets the flag as an argument, since part of
        // its work is needed even when its frame is hidden.
        const bool ok = tracks() && name() && note() && gender() && (!full || weightLast()) &&
                        (!before || weightBeforeLast()) && (!full || lengthLast()) && lengthBeforeLast(before) &&
                        (!full || prizeLast()) && (!before || prizeBeforeLast()) &&
                        (!before || placingBeforeLast()) && earnings() && (!before || lengthsBeforeLast()) &&
                        starts() && winsPlaces() && (!full || timeLast()) && (!before || timeBeforeLast()) &&
                        (!full || placingLast()) && (!full || lengthsLast()) && (!full || date()) && barrier() &&
                        weightThisRace() && jockey() && tab() && (!full || conditionLast()) &&
                        (!before || conditionBeforeLast());
        // This uses setFailure and not fail(), because fail() would empty deferred_ and the test
        // that sets passed below would then let the form through.
        if (ok && !deferred_.isEmpty()) {
            // Zero lengths for a horse that did not win its last race: reported now that nothing later failed.
            setFailure(deferred_, 10, FormBox::Textnumb8);
        }
        out_.passed = ok && deferred_.isEmpty();
        if (out_.passed) {
            out_.badfield = -1;
            out_.comboIndex = -1;
            out_.badBox.reset();
            out_.message.clear();
        }
        return out_;
    }

private:
    QString& text(FormBox b) { return out_.values.text(b); }
    HorseRecord& rec() { return out_.record; }

    void setFailure(const QString& message, int field, FormBox box, int combo = -1)
    {
        out_.message = message;
        out_.badfield = field;
        out_.comboIndex = combo;
        out_.badBox = box;
    }
    // Ends the pass: the false it returns goes straight back through the step to the chain in
    // run(). Emptying deferred_ drops a waiting zero-lengths message, so the later failure is the
    // one reported.
    bool fail(const QString& message, int field, FormBox box, int combo = -1)
    {
        setFailure(message, field, box, combo);
        deferred_.clear();
        return false;
    }
    // The combo boxes share field number 2, so the index has to travel with it to tell them apart.
    bool failCombo(const QString& message, int index) { return fail(message, 2, comboBox(index), index); }

    // A whole number for a 16-bit field; false when it does not fit.
    static bool int16Of(double value, std::int16_t& out) { return toInt16(value, out); }

    // A box that must hold a whole number for a 16-bit field: stored in `field`, or the pass ends with
    // the box's message.
    bool wholeNumber(FormBox box, std::int16_t& field, const QString& message, int number)
    {
        const QString& t = text(box);
        std::int16_t n = 0;
        if (boxEmpty(t) || !int16Of(boxValue(t), n))
            return fail(message, number, box);
        field = n;
        return true;
    }

    // A prize money list that must hold more than 0: stored in `field`, or the pass ends with its message.
    bool prize(int comboIndex, Currency& field, const QString& message)
    {
        const QString& t = text(comboBox(comboIndex));
        if (boxValue(t) <= 0)
            return failCombo(message, comboIndex);
        field = boxCurrency(t);
        return true;
    }

    // Cannot fail; it returns true only to fit the chain. Each track depends on its own shown
    // flag, not on the options, and a track that is not shown keeps the record's text.
    bool tracks()
    {
        if (out_.values.lasttrackShown)
            rec().TrackLast = text(FormBox::Lasttrack).trimmed().left(20);
        if (out_.values.trackbeforeShown)
            rec().TrackBeforeLast = text(FormBox::Trackbefore).trimmed().left(20);
        return true;
    }

    // Blanks are trimmed before the cut, so they use up none of the 30 characters.
    bool name()
    {
        const QString& t = text(FormBox::Textletter0);
        if (boxEmpty(t))
            return fail(QStringLiteral("horse's name ?"), 1, FormBox::Textletter0);
        rec().HorseName = t.trimmed().toUpper().left(30);
        return true;
    }

    // An empty note is not an error: it is stored as a fixed text.
    bool note()
    {
        const QString t = text(FormBox::Textletter2).trimmed();
        rec().Note = t.isEmpty() ? QStringLiteral("None Given") : t.left(40);
        return true;
    }

    bool gender()
    {
        const QString& t = text(FormBox::Combo4);
        if (boxEmpty(t))
            return failCombo(QStringLiteral("Gender ?"), 4);
        rec().Sex = t.trimmed().toUpper().left(15);
        return true;
    }

    // Writes the result back into the box, so the later checks and the caller see plain pounds.
    // With the cap, 8-15 becomes 112 + 13 = 125; without it, 112 + 15 = 127. Text without a "-"
    // stays as typed.
    void stonePounds(FormBox box, bool cap)
    {
        if (auto n = stonePoundsForm(text(box), cap))
            text(box) = *n;
    }

    bool weightLast()
    {
        stonePounds(FormBox::Combo5, true);
        const QString& t = text(FormBox::Combo5);
        if (boxEmpty(t))
            return failCombo(QStringLiteral("weight carried last race ?"), 5);
        rec().WeightLast = boxCurrency(t);
        return true;
    }

    // A typed 0 counts as missing here, whereas weightLast only refuses an empty box.
    bool weightBeforeLast()
    {
        stonePounds(FormBox::Combo1, true);
        const QString& t = text(FormBox::Combo1);
        if (boxEmpty(t) || boxValue(t) == 0)
            return failCombo(QStringLiteral("weight carried race before last?"), 1);
        rec().WeightBeforeLast = boxCurrency(t);
        return true;
    }

    void furlongsYards(FormBox box)
    {
        if (auto n = furlongsYardsForm(text(box)))
            text(box) = *n;
    }

    // The shorthand must be converted before the range test: 5-10 becomes 5 x 220 + 10 = 1110,
    // which lies inside the yard limits, while the raw text would be read as 5.
    bool lengthLast()
    {
        furlongsYards(FormBox::Combo3);
        const QString& t = text(FormBox::Combo3);
        if (boxEmpty(t))
            return failCombo(QStringLiteral("Length of last race ?"), 3);
        const double v = boxValue(t);
        std::int16_t n = 0;
        if (v <= b_.lastLow || v > b_.lastHigh || !int16Of(v, n))
            return failCombo(QStringLiteral("Length of last race, doesn't look right!"), 3);
        rec().LengthLast = n;
        return true;
    }

    bool lengthBeforeLast(bool shown)
    {
        // The shorthand is turned into yards even while the frame is hidden.
        furlongsYards(FormBox::Combo0);
        if (!shown)
            return true;
        const QString& t = text(FormBox::Combo0);
        if (boxEmpty(t))
            return failCombo(QStringLiteral("Length of race before last?"), 0);
        const double v = boxValue(t);
        if (v <= b_.beforeLow)
            return failCombo(QStringLiteral("Length of race before last, doesn't look right!"), 0);
        // A length that is too high and one that does not fit 16 bits share this message, which
        // differs from the one for a low length by a blank before the comma.
        std::int16_t n = 0;
        if (v > b_.beforeHigh || !int16Of(v, n))
            return failCombo(QStringLiteral("Length of race before last , doesn't look right!"), 0);
        rec().LengthBeforeLast = n;
        return true;
    }

    bool prizeLast() { return prize(7, rec().PrizeLast, QStringLiteral(" prize money for last race.")); }

    bool prizeBeforeLast()
    {
        return prize(8, rec().PrizeBeforeLast, QStringLiteral(" prize money for race before last."));
    }

    bool placingBeforeLast()
    {
        return wholeNumber(FormBox::Textnumb0, rec().PlacingBeforeLast,
                           QStringLiteral("position finished race before last?"), 0);
    }

    // An empty box and a typed 0 both have the value 0, so the text itself is compared: only a
    // plain "0" is taken as no earnings.
    bool earnings()
    {
        const QString& t = text(FormBox::Textnumb1);
        const double v = boxValue(t);
        if (v <= 0 && t.trimmed() != QStringLiteral("0"))
            return fail(QStringLiteral("$ Total of Horse's earnings"), 12, FormBox::Textnumb1);
        if (v > 0)
            rec().CareerPrize = boxCurrency(t);
        return true;
    }

    // Accepts 0 or a figure from 0.001 to 50. Zero is refused at once when the placing is above 1,
    // with no waiting as in lengthsLast. An empty box reads as 0, so it passes for a winner.
    bool lengthsBeforeLast()
    {
        const QString& t = text(FormBox::Textnumb2);
        const double v = boxValue(t);
        const double position = boxValue(text(FormBox::Textnumb0));
        if (v == 0 && position > 1)
            return fail(QStringLiteral("number of lengths can only be 0 if a winner."), 13, FormBox::Textnumb2);
        if (v != 0 && (v < 0.001 || v > 50))
            return fail(QStringLiteral("number of lengths behind winner,race before last."), 13, FormBox::Textnumb2);
        rec().LengthsBeforeLast = boxCurrency(t);
        return true;
    }

    bool starts() { return wholeNumber(FormBox::Textnumb3, rec().Starts, QStringLiteral("number of races run ?"), 5); }

    bool winsPlaces()
    {
        return wholeNumber(FormBox::Textnumb4, rec().WinsPlaces, QStringLiteral("number of races placed ?"), 6);
    }

    // A winner's time: in time form between 44 and 400 seconds, or "NTT".
    bool winnersTime(FormBox box, QString& field, const QString& outOfRange, const QString& notATime, int number)
    {
        const QString t = text(box).trimmed();
        if (isTimeForm(t)) {
            // At most four characters after the "-" are measured, so 1-10.25 counts as 60 + 10.2 =
            // 70.2 seconds, while the stored text keeps its full fraction. Exactly 44 and exactly
            // 400 seconds both pass.
            const Currency s = timeSeconds(t);
            if (s < Currency::fromInt(44) || s > Currency::fromInt(400))
                return fail(outOfRange, number, box);
            field = t.left(15);
            return true;
        }
        if (!isNoTimeTaken(t))
            return fail(notATime, number, box);
        return true;
    }

    bool timeLast()
    {
        return winnersTime(FormBox::Textnumb5, rec().TimeLast, QStringLiteral("race winners time does not look right!"),
                           QStringLiteral("Last race winner's time?"), 14);
    }

    bool timeBeforeLast()
    {
        return winnersTime(FormBox::Textnumb6, rec().TimeBeforeLast,
                           QStringLiteral("race winner's time does not look right!"),
                           QStringLiteral("Race winner's time?"), 15);
    }

    bool placingLast()
    {
        if (!wholeNumber(FormBox::Textnumb7, rec().PlacingLast, QStringLiteral("final placing for last race ?"), 9))
            return false;
        // Clears lengths left in the record from an earlier save. lengthsLast does not write a
        // zero for a winner, so without this the old figure would stay.
        if (boxValue(text(FormBox::Textnumb7)) == 1)
            rec().LengthsLast = Currency();
        return true;
    }

    bool lengthsLast()
    {
        const QString& t = text(FormBox::Textnumb8);
        const double v = boxValue(t);
        const double position = boxValue(text(FormBox::Textnumb7));
        if (v == 0 && position > 1) {
            // Reported only when no later step fails.
            rec().LengthsLast = Currency();
            setFailure(QStringLiteral("number of lengths can only be 0, if a winner."), 10, FormBox::Textnumb8);
            // Must follow setFailure, whose message it copies; being non-empty is what marks the
            // failure as pending. Returning true lets the date, barrier, weight and remaining
            // steps run and store their values, though the pass will not succeed.
            deferred_ = out_.message;
            return true;
        }
        // Lengths lost are never below 0 (a "-" typed before the figure).
        if (v > 50 || v < 0)
            return fail(QStringLiteral("number of lengths behind winner,last race."), 10, FormBox::Textnumb8);
        if (v != 0)
            rec().LengthsLast = boxCurrency(t);
        return true;
    }

    bool date()
    {
        const QString t = text(FormBox::TextDate).trimmed();
        if (t.isEmpty())
            return fail(QStringLiteral("date of last race ?"), 11, FormBox::TextDate);
        // The size is tested first because t[5] needs at least six characters. Only the separators
        // are checked here; formDate then decides whether the parts make a real day.
        if (t.size() < 6 || t[2] != u'_' || t[5] != u'_')
            return fail(QStringLiteral("date of last race as month_day_year."), 11, FormBox::TextDate);
        if (!formDate(t))
            return fail(t + QStringLiteral(" is not a valid date as Month-Day-Year"), 11, FormBox::TextDate);
        // The typed text is stored, not the parsed date; eight characters hold a full 11_01_99.
        rec().LastRaceDate = t.left(8);
        return true;
    }

    bool barrier()
    {
        QString& t = text(FormBox::Betcombo3);
        const double v = boxValue(t);
        if (v == 0)
            return fail(QStringLiteral("barrier for this race?"), 21, FormBox::Betcombo3);
        // Refuses fractions such as 3.5 as well as numbers out of range, so the cast below cannot
        // overflow. The box is emptied through the reference, and the caller gets it back blank.
        if (v != std::floor(v) || v < 1 || v > 24) {
            t.clear();
            return fail(QStringLiteral("need a number from 1 to 24"), 21, FormBox::Betcombo3);
        }
        rec().Barrier = static_cast<std::int16_t>(v);
        return true;
    }

    bool weightThisRace()
    {
        // Pounds are not capped for this race's weight. The conversion comes before the limits are
        // applied, so 9-4 is judged as 130.
        stonePounds(FormBox::Betcombo1, false);
        QString& t = text(FormBox::Betcombo1);
        const double v = boxValue(t);
        if (boxEmpty(t) || v == 0)
            return fail(QStringLiteral("weight for this race?"), 20, FormBox::Betcombo1);
        if (v < b_.weightLow || v > b_.weightHigh) {
            // The beep may be left unset, and calling an empty std::function would throw.
            if (opt_.beep)
                opt_.beep();
            const MsgAnswer a = showMessage(t.trimmed() + QStringLiteral(" doesn't look right, Change it?"),
                                            kWeightQuestionTitle, MsgButtons::YesNo, MsgIcon::Question,
                                            MsgAnswer::No);
            if (a == MsgAnswer::Yes) {
                t.clear();
                return fail(QStringLiteral("correct weight for this race?"), 20, FormBox::Betcombo1);
            }
        }
        rec().WeightThisRace = boxCurrency(t);
        // saveHorseForm copies the weight into the runner's entry only when this flag is set.
        out_.weightAccepted = true;
        out_.weight = rec().WeightThisRace;
        return true;
    }

    // Never fails. Ratings 1 to 3 are kept, while any other index is stored as 0 and reported as
    // no jockey. The names are cut to 20 characters in the record only; saveHorseForm gives the
    // writer the full trimmed captions.
    bool jockey()
    {
        const int index = out_.values.jockeyRating;
        rec().JockeyRating = static_cast<std::int16_t>(index > 0 && index <= 3 ? index : 0);
        rec().Jockey = out_.values.jockeyCaption.trimmed().left(20);
        rec().Trainer = out_.values.trainerCaption.trimmed().left(20);
        out_.reachedJockey = true;
        out_.nojockey = !(index > 0 && index <= 3);
        return true;
    }

    // The number goes into the outcome and not into the record; saveHorseForm uses it to tell the
    // jockey and trainer writer which runner is meant.
    bool tab()
    {
        QString& t = text(FormBox::Racecombo3);
        const double v = boxValue(t);
        if (v < 1) {
            t.clear();
            return fail(QStringLiteral("Horse's TAB number"), 19, FormBox::Racecombo3);
        }
        if (v > 24) {
            t.clear();
            return fail(QStringLiteral("Horse's TAB number from 1 to 24"), 19, FormBox::Racecombo3);
        }
        std::int16_t n = 0;
        int16Of(v, n);
        out_.tabNumber = n;
        return true;
    }

    // The index is taken by reference, so a choice outside 0 to 5 is handed back to the caller as
    // -1.
    bool condition(int& index, std::int16_t& field, int number, FormBox box)
    {
        if (index < 0 || index > 5) {
            index = -1;
            return fail(QStringLiteral("Track condition, select good if Not Given"), number, box);
        }
        field = static_cast<std::int16_t>(index);
        return true;
    }
    bool conditionLast() { return condition(out_.values.conditionLast, rec().ConditionLast, 16, FormBox::Trackcond0); }
    bool conditionBeforeLast()
    {
        return condition(out_.values.conditionBeforeLast, rec().ConditionBeforeLast, 17, FormBox::Trackcond1);
    }

    const CheckOptions& opt_;
    const Bounds b_;
    CheckOutcome out_;
    QString deferred_; // the message of the zero-lengths step, pending
};

} // namespace

CheckOutcome runSaveChecks(const FormValues& values, const HorseRecord& record, const CheckOptions& options)
{
    // Each call builds its own Pass, because out_ and deferred_ carry the state of a single run.
    return Pass(values, record, options).run();
}

std::optional<FormBox> boxOfField(int badfield, int comboIndex)
{
    switch (badfield) {
    case 0: return FormBox::Textnumb0;
    case 1: return FormBox::Textletter0;
    case 2:
        // These are the combo indexes that the steps report through failCombo; any other index
        // names no box. A new combo step needs its index added here.
        if (comboIndex == 0 || comboIndex == 1 || comboIndex == 3 || comboIndex == 4 || comboIndex == 5 ||
            comboIndex == 7 || comboIndex == 8)
            return comboBox(comboIndex);
        return std::nullopt;
    case 5: return FormBox::Textnumb3;
    case 6: return FormBox::Textnumb4;
    case 9: return FormBox::Textnumb7;
    case 10: return FormBox::Textnumb8;
    case 11: return FormBox::TextDate;
    case 12: return FormBox::Textnumb1;
    case 13: return FormBox::Textnumb2;
    case 14: return FormBox::Textnumb5;
    case 15: return FormBox::Textnumb6;
    case 16: return FormBox::Trackcond0;
    case 17: return FormBox::Trackcond1;
    case 19: return FormBox::Racecombo3;
    case 20: return FormBox::Betcombo1;
    case 21: return FormBox::Betcombo3;
    // Covers the -1 of a pass that succeeded as well as numbers that no step uses.
    default: return std::nullopt;
    }
}

} // namespace tarvex
