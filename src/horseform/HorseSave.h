#pragma once
// Storing a checked horse form: the runner's jockey and trainer (through the jockey/trainer
// statistics, when they are wired in), the form record written into the race's horse form file, and,
// only once the record is written, the runner's display name and weight in the field, the last-edited
// line and the editor's result flags.
#include "horseform/SaveChecks.h"
#include "race/HorseRecord.h"
#include "race/RaceState.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace tarvex {

// Writes the runner's jockey and trainer names at record `tab` of the race's jockey/trainer file. When
// they cannot be stored there (the file cannot be written, or holds no whole record for the TAB number)
// the writer tells the user, naming the file, and the form is saved all the same.
using JockeyTrainerWriter = std::function<void(int tab, const QString& jockey, const QString& trainer)>;

enum class SaveStatus {
    Written,           // the record is written and the field updated
    NoRecord,          // no record of this runner was read, so there is nothing to save over
    NotAFormRecord,    // the stored record is neither a form record nor a new race's blank one
    WriteFailed,       // the horse form file could not be written (reported, naming the file)
};

// The runner's label text: the name, " .(", the barrier and ")" (FAST LADY .(5)).
QString displayNameFor(const QString& horseName, int barrier);

// "Last horse edited was FAST LADY on 5-Apr-02 3-07 PM".
QString lastEditedLine(const QString& horseName, const QDateTime& when);

// Blanks the name, gender, spare text, jockey, trainer, date and note and zeroes the weights,
// placings, TAB number, barrier, starts, wins and places, race lengths and NoForm of a record; the other
// fields keep their values.
void clearHorse(HorseRecord& record);

// Saves the form that passed the checks for runner `curentry` (record `horserecno`) of the race; the
// record of a race entered by hand takes the race length of the race details (race.thisrace). Every
// refusal and failure is reported in a message; the field and the flags change only when the record
// has been written.
SaveStatus saveHorseForm(RaceState& race, const CheckOutcome& outcome, const JockeyTrainerWriter& jockeyTrainer,
                         const QDateTime& now);

} // namespace tarvex
