#pragma once
// The handlers of the horse form's jockey and trainer controls: for a race prepared elsewhere in metres
// the track's jockey and trainer lists, the counting of strike rates from the list buttons, the choice
// made with "&Use above selection(s)", the strike-rate label, the "0" buttons and the three report
// buttons; for every race, typing a jockey's or a trainer's name by hand. One panel belongs to one
// opening of the form (it is a child of the form) and works on the shared record of the runner being
// edited.
#include "horseform/screens/HorseFormHooks.h"
#include "jockeytrainer/JockeyTrainerState.h"
#include "jockeytrainer/StrikeRateCounting.h"
#include "race/RaceState.h"

#include <QObject>
#include <QString>
#include <functional>

class QKeyEvent;
class QWidget;

namespace tarvex {

class HorseFormScreen;

// What the panel needs of the rest of the program.
struct JockeyTrainerServices {
    // The track's file base (the data folder's path and the track's name), looking the race's venue up
    // when no results file is known yet; empty when the venue is not known.
    std::function<QString()> trackFileBase;
    // One counting pass over the track's results file into the record (unchanged unless counted).
    std::function<CountOutcome(JockeyTrainerRecord&, const CountPass&)> count;
    // Shows report kind 9, 10 or 11 over the horse form.
    std::function<void(int reportKind, QWidget* form)> showReport;
};

class JockeyTrainerPanel : public QObject {
    Q_OBJECT
public:
    // The panel of a form, made on first use.
    static JockeyTrainerPanel& of(HorseFormScreen& form, RaceState& race, JockeyTrainerState& jt,
                                  const JockeyTrainerServices& services);

    // The form's loading for a race prepared elsewhere in metres: enables the seven buttons, fills the
    // lists from the track's list files, reads the runner's record and shows its strike rates.
    void setUp();
    // True once setUp has read the runner's record (the form's Save then writes it back whole).
    bool recordLoaded() const { return recordLoaded_; }

    void Jockey_Click();
    void Trainer_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    JockeyTrainerPanel(HorseFormScreen& form, RaceState& race, JockeyTrainerState& jt, JockeyTrainerServices services);

    enum class Side { Jockey, Trainer };

    void fillLists();
    void pick(Side side, int index);      // sets a list's selection from code and runs its handler
    void listPicked(Side side, int index); // JOlist_click, TRlist_Click
    void listButton(Side side);            // JOClick_Click, TRClick_Click
    void JOTRUse_Click();
    void zero(Side side);                  // ZeroJo_Click, ZeroTr_Click
    void showKind();
    void setRate(const QString& text);
    void setKindColours(std::int16_t kind);
    std::int16_t pickedCode(Side side) const;
    CountOutcome countPass(const CountPass& pass);

    void nameClicked(Side side);
    void nameGotFocus(Side side);
    bool nameKeyPress(Side side, QKeyEvent* event);
    void nameLostFocus(Side side);

    HorseFormScreen& form_;
    RaceState& race_;
    JockeyTrainerState& jt_;
    JockeyTrainerServices services_;
    JockeyTrainerControls c_;
    bool recordLoaded_ = false;
    bool askOnFocus_[2] = {false, false}; // the name box got the focus from a click on its label
    bool typing_[2] = {false, false};     // the name box is open between the click and leaving it
};

} // namespace tarvex
