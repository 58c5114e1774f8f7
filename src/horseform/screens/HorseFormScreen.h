#pragma once
// The horse form editor: the modal screen on which one runner's form (its career and this race, its
// last start and its start before) is shown, typed in under the form's entry rules, checked on Save
// and written into the race's horse form file.
//
// How a caller uses it: set RaceState::curentry to the runner's slot (its record number is taken from
// the slot's EntryRecord), construct the screen (it loads the runner's form at once), set the race line
// and the caption of the leave-without-saving button, show it with runModal, and read the results from
// the RaceState once it has closed: horsesaved (True only when the form record was written), nojockey
// (no jockey rating chosen), the slot's EntryRecord DisplayName and WeightThisRace (updated only by a
// written Save) and thishorse.FileMode.
#include "horseform/FormBox.h"
#include "horseform/EntryRules.h"
#include "horseform/SaveChecks.h"
#include "horseform/screens/HorseFormHooks.h"
#include "race/RaceState.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tarvex {

class ClickableLabel;

class HorseFormScreen : public QDialog {
    Q_OBJECT
public:
    explicit HorseFormScreen(RaceState& race, HorseFormHooks hooks = {}, QWidget* parent = nullptr);
    ~HorseFormScreen() override;

    // The race line across the top (Racestuff).
    void setRaceLine(const QString& text);
    // The caption of Command(1), the button that leaves without saving ("&Back" or "&Stop rating").
    void setBackCaption(const QString& caption);

    // The box of the form for a FormBox.
    QWidget* box(FormBox b) const { return boxes_[static_cast<std::size_t>(b)]; }

    // Frames of the two past starts, with their row captions.
    void hide1ststart();
    void hide2ndstart();
    void show2ndstart();

    // The help file that the Help button opens.
    QString helpFile() const { return helpFile_; }

    // The jockey and trainer controls, for the handlers of the jockey and trainer statistics.
    JockeyTrainerControls jockeyTrainerControls() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void formLoad();
    void fillLists();
    void readRunner();
    void fillform();
    void fillnoform();
    void clearform();
    void applyUnits(bool lengths, bool weightBefore, bool weightLast);
    void applyValues(const FormValues& v);

    void Check1_Click(bool checked);
    void Check2_Click(bool checked);
    void Command_Click(int index);
    void Command_GotFocus(int index);
    void save();
    void failureReport(const CheckOutcome& outcome);

    void boxGotFocus(FormBox b);
    void boxLostFocus(FormBox b);
    bool boxKeyPress(FormBox b, QKeyEvent* event);
    void pasteInto(FormBox b);

    QString boxText(FormBox b) const;
    void setBoxText(FormBox b, const QString& text);
    EditState editState(FormBox b) const;
    void applyEditState(FormBox b, const EditState& s);
    void showPlain(FormBox b);
    void showHighlighted(FormBox b, const QColor& background, const QColor& text);
    FormValues readValues() const;
    void writeBack(const FormValues& before, const FormValues& after);
    int boxIndexOf(QObject* object) const;
    void syncFlags(const EditState& s);

    RaceState& race_;
    HorseFormHooks hooks_;
    QString helpFile_;
    bool recordRead_ = false; // the runner's record was read from the horse form file
    int currentBox_ = -1;     // the box that has the focus, -1 none

    std::array<QWidget*, kFormBoxCount> boxes_{};
    QLabel* Racestuff_ = nullptr;
    QFrame* Frame3_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    std::array<QLabel*, 22> captlab_{};
    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLabel* Label13_ = nullptr;
    QLabel* lastrider_ = nullptr;
    QLabel* JSrate_ = nullptr;
    ClickableLabel* Jockey_ = nullptr;
    ClickableLabel* Trainer_ = nullptr;
    QLineEdit* Jockname_ = nullptr;
    QLineEdit* Trainername_ = nullptr;
    QComboBox* Jolist_ = nullptr;
    QComboBox* TRlist_ = nullptr;
    QListWidget* JoListLoc_ = nullptr;
    QListWidget* TRListloc_ = nullptr;
    std::vector<QPushButton*> jockeyTrainerButtons_;
    QPushButton* JOTRUse_ = nullptr;
    QCheckBox* Check1_ = nullptr;
    QCheckBox* Check2_ = nullptr;
    std::array<QPushButton*, 3> Command_{};
};

} // namespace tarvex
