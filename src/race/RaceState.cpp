#include "race/RaceState.h"

namespace tarvex {

void RaceState::chooseRaceFile(const QString& path)
{
    racefile = path;
    racebase = path.left(path.size() - 3);
}

} // namespace tarvex
