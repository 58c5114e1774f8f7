/*
 * Validates the typed race details one item at a time and moves each accepted one into the shared
 * state. The order is venue, race number, length, prize, condition, date; the first failure ends
 * the sequence, sets badfield and raceok, and warns the user. Items accepted before a failure stay
 * in the state, but the files are written only after all have passed. The screen is reached solely
 * through optional hooks, so the check also runs without one.
 */
#include "race/RaceDetailsCheck.h"

#include "platform/Messages.h"
#include "platform/RaceDates.h"
#include "platform/TextNumber.h"
#include "race/RaceFiles.h"

#include <QLocale>
#include <cmath>

namespace tarvex {
namespace {

// Has no text for the date, whose three different failures bring their own wording in the check;
// needToKnowText for that field ends after "Need to know ".
QString itemText(int field)
{
    switch (field) {
    case RaceDetailField::Venue: return QStringLiteral("Race Venue?");
    case RaceDetailField::RaceNumber: return QStringLiteral("Race Number");
    case RaceDetailField::Length: return QStringLiteral("Length this race ?");
    case RaceDetailField::Prize: return QStringLiteral("Track prize money ?");
    case RaceDetailField::Condition: return QStringLiteral("Track condition ?");
    default: return QString();
    }
}

// Money a Currency field can hold: ten-thousandths in a signed 64-bit count.
bool fitsCurrency(double value)
{
    // A signed 64-bit count ends near 9.223372036854775807e18, which at ten thousand units per
    // dollar is about 922337203685477.58. Infinity and NaN are refused as well.
    return std::isfinite(value) && std::fabs(value) < 922337203685477.0;
}

} // namespace

QString oddLengthQuestion(const QString& lengthText)
{
    return lengthText.trimmed() + QStringLiteral(" doesn't look right, Change it?");
}

QString needToKnowText(int field)
{
    return QStringLiteral("Need to know ") + itemText(field);
}

// Returns the same value it leaves in state.raceok. A hook left unset is skipped.
bool checkRaceDetails(RaceState& state, const RaceDetailsInput& input, const RaceDetailsCheckHooks& hooks)
{
    auto beep = [&] {
        if (hooks.beep)
            hooks.beep();
    };
    // The checks in their order; the first that fails gives the item and its text.
    int failed = RaceDetailField::None;
    QString failedText;
    // Returns nothing, which lets the checks below write "return fail(...)" to record the failure
    // and leave in one step.
    auto fail = [&](int field, const QString& text) {
        failed = field;
        failedText = text;
    };

    // A lambda called on the spot: a return inside it ends only the sequence of checks, and
    // control goes on to the common failure handling after it.
    [&] {
        const QString venue = input.venue.trimmed();
        if (venue.isEmpty())
            return fail(RaceDetailField::Venue, itemText(RaceDetailField::Venue));
        // Capitals first, then the cut to 20, so the stored venue cannot exceed 20 characters even
        // if a letter grows when capitalised.
        state.thisrace.Venue = venue.toUpper().left(20);

        const QString number = input.raceNumber.trimmed();
        std::int16_t raceNumber = 0;
        if (number.isEmpty() || !toInt16(numberOfText(number), raceNumber))
            return fail(RaceDetailField::RaceNumber, itemText(RaceDetailField::RaceNumber));
        state.thisrace.RaceNumber = raceNumber;

        // An unusual length is only questioned: the user may keep it.
        QString lengthText = input.length;
        // Metres in a metric race, yards otherwise. The limits themselves are accepted: 500 metres
        // raises no question, 499 does.
        const double lower = state.metric ? 500 : 770;
        const double upper = state.metric ? 5000 : 6600;
        const double asTyped = numberOfText(lengthText);
        bool changeIt = false;
        if (asTyped < lower || asTyped > upper) {
            beep();
            const MsgAnswer a = showMessage(oddLengthQuestion(lengthText), QStringLiteral("Tarvex*  for Horses"),
                                            MsgButtons::YesNo, MsgIcon::Question, MsgAnswer::No);
            if (a == MsgAnswer::Yes) {
                changeIt = true;
                lengthText.clear();
                if (hooks.clearLength)
                    hooks.clearLength();
            }
        }
        // A length kept (in range, or after "No") goes into the details at once, even an empty box's 0;
        // one too large for its field fails as a missing length.
        std::int16_t length = 0;
        // After "Yes" the conversion is skipped, so thisrace.RaceLength keeps its earlier value;
        // the cleared text then fails the next test and the user is sent back to the length box.
        if (!changeIt) {
            if (!toInt16(numberOfText(lengthText.trimmed()), length))
                return fail(RaceDetailField::Length, itemText(RaceDetailField::Length));
            state.thisrace.RaceLength = length;
        }
        // Catches both the text cleared after "Yes" and a box left empty for which the user
        // answered "No".
        if (lengthText.trimmed().isEmpty())
            return fail(RaceDetailField::Length, itemText(RaceDetailField::Length));
        state.thishorse.RaceLength = length;

        const QString prizeText = input.prize.trimmed();
        const double prize = numberOfText(prizeText);
        // The range is tested before the conversion to Currency, so an oversized amount is handled
        // as a missing prize.
        if (prizeText.isEmpty() || !fitsCurrency(prize))
            return fail(RaceDetailField::Prize, itemText(RaceDetailField::Prize));
        state.thisrace.Prize = currencyOfText(prizeText);
        state.raceprize = state.thisrace.Prize.toDouble();

        if (input.conditionText.trimmed().isEmpty())
            return fail(RaceDetailField::Condition, itemText(RaceDetailField::Condition));
        // A text without a usable list index, such as -1, counts as condition 1 (Good).
        const int condition = input.conditionIndex >= 0 && input.conditionIndex <= 4 ? input.conditionIndex : 1;
        state.thisrace.Condition = static_cast<std::int16_t>(condition);
        state.setCondition(condition);

        if (input.date.trimmed().isEmpty())
            return fail(RaceDetailField::Date, QStringLiteral("date of event"));
        // Expects the shape "03_15_24", with underscores at positions 2 and 5. The positions are
        // taken in the untrimmed text, so a leading blank fails here although the date is trimmed
        // afterwards.
        const qsizetype first = input.date.indexOf(u'_');
        const qsizetype second = first < 0 ? -1 : input.date.indexOf(u'_', first + 1);
        if (first != 2 || second != 5)
            return fail(RaceDetailField::Date, QStringLiteral("date of last race as month-day-year."));
        const QString dateText = input.date.trimmed();
        // The shape test only places the underscores; this decides whether the parts form a date.
        const auto date = parseRaceDate(dateText);
        if (!date)
            return fail(RaceDetailField::Date, QStringLiteral(" right date"));
        state.racedate = dateText;
        state.thisrace.RaceDate = dateText;
        // The C locale gives English month names whatever the user's system language, as in
        // "15-March-2024".
        state.racedatelong = QLocale::c().toString(*date, QStringLiteral("d-MMMM-yyyy"));
    }();

    if (failed != RaceDetailField::None) {
        // Set before the focus hook runs, so code reached through the hook already sees which item
        // failed.
        state.badfield = failed;
        if (hooks.focus)
            hooks.focus(failed);
        state.raceok = false;
        beep();
        beep();
        showMessage(QStringLiteral("Need to know ") + failedText, QStringLiteral("Tarvex* for Horses"),
                    MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }

    // Every item passed: save the details and the start time. A file that cannot be written has been
    // named in its own message; the check then fails without a further warning.
    if (!writeRaceHeader(detailsFilePath(state), state.thisrace) ||
        !saveStartTime(startTimeFilePath(state), input.startTime)) {
        // The details file is written first and a failure there skips the start time file. If only
        // the start time fails, the new details are already on disk.
        state.badfield = RaceDetailField::SaveFailed;
        state.raceok = false;
        return false;
    }
    state.badfield = RaceDetailField::None;
    state.raceok = true;
    return true;
}

} // namespace tarvex
