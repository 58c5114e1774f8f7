/*
 * Asks for an existing file, opens it read-only to count its records, and only then writes the
 * choice into the race state. The resets at the top come first and stand even when the user
 * cancels or the file fails to open.
 */
#include "app/ChooseSavedRace.h"

#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/RecordFile.h"
#include "race/HorseRecord.h"

namespace tarvex {

bool chooseSavedRace(RaceState& state)
{
    state.resultfile.clear();
    state.newrace = false;
    state.appfolder = programFolder();

    const std::optional<QString> chosen =
        chooseExistingFile(OpenFileRequest{QStringLiteral("Open"), state.appfolder, kHorseFormFilter});
    if (!chosen || chosen->isEmpty())
        return false;

    // Measured read-only: choosing a race never creates or changes a file.
    RecordFile file(*chosen, HorseRecord::Length);
    if (!file.open(RecordFile::Mode::ReadOnly)) {
        reportFileFailure(file.path(), QStringLiteral("open"), file.errorString());
        return false;
    }
    // Counted while the file is still open.
    const double count = file.recordCount();
    file.close();

    state.chooseRaceFile(*chosen);
    state.horsecount = count;
    return true;
}

} // namespace tarvex
