#pragma once
// The jockey and trainer statistics' part of the program's shared state: the record of the runner being
// edited on the horse form (read when the form opens, changed by the counting and the choices, written
// back whole by the form's Save) and the jockey/trainer file's record count as it was last opened.
#include "jockeytrainer/JockeyTrainerRecord.h"

namespace tarvex {

struct JockeyTrainerState {
    JockeyTrainerRecord thisjt;
    double jtcount = 0;
};

} // namespace tarvex
