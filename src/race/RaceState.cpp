/*
 * Keeps the race's file name and base name in step, and turns a track condition from list position
 * to flags and from flags to words.
 */
#include "race/RaceState.h"

namespace tarvex {

void RaceState::chooseRaceFile(const QString& path)
{
    racefile = path;
    racebase = path.left(path.size() - 3);
}

void RaceState::setCondition(int condition)
{
    if (condition < 0 || condition > 4)
        condition = 1;
    // All five flags are assigned each time, which clears the earlier choice; position 7 becomes
    // 1, so only condgood is set.
    condfast = condition == 0;
    condgood = condition == 1;
    conddead = condition == 2;
    condslow = condition == 3;
    condheavy = condition == 4;
}

QString trackConditionPart(const RaceState& race)
{
    QString word;
    if (race.condfast)
        word = QStringLiteral(":Track is Fast");
    if (race.condgood)
        word = QStringLiteral(":Track is Good");
    if (race.condslow)
        word = QStringLiteral(":Track is Slow");
    if (race.conddead)
        word = QStringLiteral(":Track is Dead");
    if (race.condheavy)
        word = QStringLiteral(":Track is Heavy");
    return word;
}

} // namespace tarvex
