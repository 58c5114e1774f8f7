/*
 * Stores a runner's jockey and trainer names in the race's file and words the warning when there
 * is no record to hold them. The save opens the file, checks the TAB number against its whole
 * records, chooses the record to write and writes it. Each early return leaves the result marked
 * as not stored.
 */
#include "jockeytrainer/JockeyTrainerSave.h"

#include "jockeytrainer/JockeyTrainerFile.h"

namespace tarvex {

QString notStoredText(int tab, const QString& path, int wholeRecords)
{
    const QString holds = wholeRecords < 1 ? QStringLiteral("holds no whole record.")
                          : wholeRecords == 1
                              ? QStringLiteral("holds a whole record for TAB number 1 only.")
                              : QStringLiteral("holds whole records for TAB numbers 1 to %1 only.").arg(wholeRecords);
    // All three values go in with one call, so a percent sign and digit inside the path are not
    // taken for a placeholder.
    return QStringLiteral("The jockey and trainer of TAB number %1 are not stored: the jockey/trainer file\n%2\n%3")
        .arg(QString::number(tab), path, holds);
}

JockeyTrainerSaveResult saveRunnerJockeyTrainer(const RaceState& race, JockeyTrainerState& jt, bool recordLoaded,
                                                int tab, const QString& jockey, const QString& trainer)
{
    JockeyTrainerSaveResult result;
    // Done before the file is opened, so the shared record carries the TAB number even when the
    // open fails.
    if (recordLoaded)
        jt.thisjt.TabKey = static_cast<std::int16_t>(tab);
    JockeyTrainerFile file(jockeyTrainerFilePath(race));
    if (!file.open(race.horsecount))
        return result;
    jt.jtcount = file.jtcount();
    result.warning = file.leftoverWarning();
    if (tab < 1 || tab > file.wholeRecords()) {
        const QString notStored = notStoredText(tab, file.path(), file.wholeRecords());
        result.warning = result.warning.isEmpty() ? notStored : notStored + QStringLiteral("\n\n") + result.warning;
        return result;
    }
    JockeyTrainerRecord record;
    if (recordLoaded) {
        // The shared record takes the names, cut to 25 characters, before the write, so it keeps
        // them if the write fails.
        jt.thisjt.JockeyName = jockey.trimmed().left(JockeyTrainerRecord::NameWidth);
        jt.thisjt.TrainerName = trainer.trimmed().left(JockeyTrainerRecord::NameWidth);
        record = jt.thisjt;
    } else {
        // Read afresh so that the counts, texts and choice already in the file survive the write.
        const auto stored = file.read(tab);
        if (!stored)
            return result;
        record = *stored;
        record.TabKey = static_cast<std::int16_t>(tab);
        record.JockeyName = jockey.trimmed().left(JockeyTrainerRecord::NameWidth);
        record.TrainerName = trainer.trimmed().left(JockeyTrainerRecord::NameWidth);
    }
    result.stored = file.write(tab, record);
    // Into a file that ends in a partial record, the warning says what this Save did with it (a failed
    // write was reported already, naming the file).
    result.warning = file.saveBesideLeftoverWarning(tab, result.stored);
    return result;
}

} // namespace tarvex
