#include "horseform/HorseSave.h"

#include "race/LaneStatus.h"
#include "race/RaceCodes.h"

#include "platform/Messages.h"
#include "race/RaceFiles.h"

#include <QLocale>

namespace tarvex {

QString displayNameFor(const QString& horseName, int barrier)
{
    return laneCaption(horseName, barrier);
}

QString lastEditedLine(const QString& horseName, const QDateTime& when)
{
    return QStringLiteral("Last horse edited was ") + horseName.trimmed() + QStringLiteral(" on ") +
           QLocale::c().toString(when, QStringLiteral("d-MMM-yy h-mm AP"));
}

void clearHorse(HorseRecord& h)
{
    h.HorseName.clear();
    h.Sex.clear();
    h.SpareText1.clear();
    h.Jockey.clear();
    h.Trainer.clear();
    h.LastRaceDate.clear();
    h.Note.clear();
    h.WeightThisRace = Currency();
    h.WeightLast = Currency();
    h.PlacingTyped = 0;
    h.PlacingLast = 0;
    h.PlacingBeforeLast = 0;
    h.TabNumber = 0;
    h.Barrier = 0;
    h.Starts = 0;
    h.WinsPlaces = 0;
    h.RaceLength = 0;
    h.LengthLast = 0;
    h.NoForm = 0;
}

SaveStatus saveHorseForm(RaceState& race, const CheckOutcome& outcome, const JockeyTrainerWriter& jockeyTrainer,
                         const QDateTime& now)
{
    if (race.horserecno < 1) {
        showMessage(QStringLiteral("There is no stored form record for this horse, so nothing was saved."),
                    kProductTitle, MsgButtons::Ok, MsgIcon::Warning);
        return SaveStatus::NoRecord;
    }
    HorseRecord record = outcome.record;
    if (record.NoForm != 0 && record.NoForm != 1) {
        showMessage(QStringLiteral("The stored record of this horse is not a form record, so it was not saved."),
                    kProductTitle, MsgButtons::Ok, MsgIcon::Warning);
        return SaveStatus::NotAFormRecord;
    }
    // The jockey and trainer go first; when they cannot be stored the writer has said so, and the form
    // is saved all the same rather than lost with them.
    if (jockeyTrainer)
        jockeyTrainer(outcome.tabNumber, outcome.values.jockeyCaption.trimmed(), outcome.values.trainerCaption.trimmed());

    record.NoForm = 0;
    // The record of a race entered by hand carries this race's length as its details give it; a race
    // prepared elsewhere brought its own.
    if (RaceFileMode::isEnteredByHand(record.FileMode))
        record.RaceLength = race.thisrace.RaceLength;
    if (!writeHorseRecord(horseFilePath(race), race.horserecno, record))
        return SaveStatus::WriteFailed;

    race.thishorse = record;
    if (race.curentry >= 1 && race.curentry <= race.slotCount()) {
        EntryRecord& e = race.entry(race.curentry);
        race.savedcaption = displayNameFor(record.HorseName, record.Barrier);
        e.DisplayName = fitText(race.savedcaption, 30);
        e.DrawnBarrier = record.Barrier;
        if (outcome.weightAccepted)
            e.WeightThisRace = outcome.weight;
    }
    race.lastedited = lastEditedLine(record.HorseName, now);
    race.nojockey = outcome.nojockey;
    race.horsesaved = true;
    clearHorse(race.thishorse);
    return SaveStatus::Written;
}

} // namespace tarvex
