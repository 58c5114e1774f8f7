#pragma once
// What the horse form editor leaves to the jockey and trainer statistics, filled in by the window
// controller: each hook may stay empty, and the editor then does without it.
#include "horseform/HorseSave.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarvex {

class HorseFormScreen;

// The horse form's jockey and trainer controls, whose handlers the jockey and trainer statistics own.
struct JockeyTrainerControls {
    QComboBox* Jolist = nullptr;       // jockey names, "Not listed" first
    QComboBox* TRlist = nullptr;       // trainer names
    QListWidget* JoListLoc = nullptr;  // the jockeys' code texts, never shown
    QListWidget* TRListloc = nullptr;  // the trainers' code texts
    QLabel* Jockey = nullptr;          // the chosen names, clicked to type one
    QLabel* Trainer = nullptr;
    QLineEdit* Jockname = nullptr;     // the boxes a name is typed into
    QLineEdit* Trainername = nullptr;
    QLabel* JSrate = nullptr;          // the strike rates
    QPushButton* JOClick = nullptr;
    QPushButton* TRClick = nullptr;
    QPushButton* ZeroJo = nullptr;
    QPushButton* ZeroTr = nullptr;
    QPushButton* Bothreport = nullptr;
    QPushButton* JoReport = nullptr;
    QPushButton* TrReport = nullptr;
    QPushButton* JOTRUse = nullptr;
    QComboBox* JockeyRating = nullptr; // betcombo(4)
};

struct HorseFormHooks {
    // For a race prepared elsewhere in metric units: sets up the jockey and trainer lists, reads the
    // runner's jockey/trainer record, shows its strike rates in JSrate and enables the seven jockey/trainer
    // buttons. Called while the screen loads, before the runner's form is read.
    std::function<void(HorseFormScreen&)> setUpJockeyTrainer;
    // Writes the runner's jockey and trainer at record TAB of the race's jockey/trainer file on Save,
    // before the form record is written; when they cannot be stored the hook says so and the Save goes on.
    JockeyTrainerWriter saveJockeyTrainer;
    // A click on the Jockey or the Trainer label (typing a name by hand).
    std::function<void(HorseFormScreen&)> jockeyClicked;
    std::function<void(HorseFormScreen&)> trainerClicked;
};

} // namespace tarvex
