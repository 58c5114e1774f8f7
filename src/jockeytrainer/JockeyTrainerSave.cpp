#include "jockeytrainer/JockeyTrainerSave.h"

#include "jockeytrainer/JockeyTrainerFile.h"

namespace tarvex {

bool saveRunnerJockeyTrainer(const RaceState& race, JockeyTrainerState& jt, bool recordLoaded, int tab,
                             const QString& jockey, const QString& trainer)
{
    if (recordLoaded)
        jt.thisjt.TabKey = static_cast<std::int16_t>(tab);
    JockeyTrainerFile file(jockeyTrainerFilePath(race));
    if (!file.open(race.horsecount))
        return false;
    jt.jtcount = file.jtcount();
    if (tab < 1 || tab > jt.jtcount)
        return true;
    JockeyTrainerRecord record;
    if (recordLoaded) {
        jt.thisjt.JockeyName = jockey.trimmed().left(JockeyTrainerRecord::NameWidth);
        jt.thisjt.TrainerName = trainer.trimmed().left(JockeyTrainerRecord::NameWidth);
        record = jt.thisjt;
    } else {
        const auto stored = file.read(tab);
        if (!stored)
            return false;
        record = *stored;
        record.TabKey = static_cast<std::int16_t>(tab);
        record.JockeyName = jockey.trimmed().left(JockeyTrainerRecord::NameWidth);
        record.TrainerName = trainer.trimmed().left(JockeyTrainerRecord::NameWidth);
    }
    return file.write(tab, record);
}

} // namespace tarvex
