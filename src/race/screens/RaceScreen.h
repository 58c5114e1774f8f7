#pragma once
// The race screen ("Raceinfo"), the hub while a race is open: the race's details in seven boxes that the
// user may correct, its runners as 24 labels by TAB number in their status colours, the scroll bar to the
// previous or next race of the meeting, the per-horse menu, and the buttons that start the rest of the
// work. The window controller creates it, calls load(), shows it, and swaps it for the start screen
// after Exit; the screen never deletes itself.
#include "race/DetailBoxRules.h"
#include "race/RaceDisplay.h"
#include "race/RaceState.h"
#include "race/screens/RaceScreenHooks.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;

namespace tarvex {

class RaceScreen : public QDialog {
    Q_OBJECT

public:
    static constexpr int LaneCount = 24;

    RaceScreen(RaceState& state, RaceScreenHooks& hooks, QWidget* parent = nullptr);
    ~RaceScreen() override;

    // Opens the screen on the current race (the state's racefile, racebase and newrace, set by the
    // caller). False when the race was refused; the message has been shown and the state is unchanged.
    bool load();

    // The race details check on the detail boxes; leaves raceok and returns it.
    bool checkraceinfo();
    // Recolours the runner labels by status and writes the statuses to the horse form file.
    void showlanestatus();
    bool savelanestatus();
    // Enables the controls whose actions have been filled in since (see RaceScreenHooks).
    void updateCommands();

    // Edits the runner of the state's curentry (record horserecno) in the horse form editor: checks the
    // race details, shows the editor, and after a save gives the runner its new status, scores it again
    // and reloads a race entered by hand. True when the form was saved and its status written.
    bool edithorse();
    // "&Rate all": the editor for every runner that can be rated, in TAB order, until one is not saved.
    void rateAll();

    QLabel* lane(int index) const { return lanes_.at(static_cast<std::size_t>(index)); }
    int selectedLane() const { return selectedlane_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void buildControls();
    QWidget* detailBoxWidget(DetailBox box) const;
    std::optional<DetailBox> detailBoxOf(QObject* watched) const;

    // Loads a race and shows it; `another` says that it is not the race shown read again.
    bool loadall(const std::function<std::optional<RaceDisplay>()>& loader, bool another);
    void applyDisplay(const RaceDisplay& display);
    void recolourLanes();
    void removeHighlight();
    void highlightLane(int index);
    void setLaneLook(QLabel* label, int textColour, int backColour, bool border);
    void setLaneFont(QLabel* label, std::optional<bool> italic, std::optional<bool> bold);
    void setLaneCaptions(const std::vector<std::optional<QString>>& captions);

    void laneClicked(int index);
    void menuItemChosen(int item);
    bool runnerSaved(int slot);
    bool reloadRace();
    RaceDetailTexts detailTexts() const;
    void scrollChanged(int position);
    void setScrollQuietly(int position);
    void stopScrollStepping();
    void anotherMeeting();
    void exitToStart();
    void showScreenHelp();
    // The run-graph panel: shown for the state's curentry, its "&Close", "&Next"/"&Back" and
    // "Show detailed &form ".
    void showRunGraph();
    void closeRunGraph();
    void stepRunGraph(int step);
    void runGraphForm();

    void boxGotFocus(DetailBox box);
    void boxLostFocus(DetailBox box);
    bool boxKeyPressed(DetailBox box, QKeyEvent* event);
    QString boxText(DetailBox box) const;
    void setBoxText(DetailBox box, const QString& text);

    void installStateHooks();
    void removeStateHooks();

    RaceState& state_;
    RaceScreenHooks& hooks_;

    QLabel* title_ = nullptr;            // Label2_0
    QLabel* headings_ = nullptr;         // raceLabel_1
    QComboBox* venue_ = nullptr;         // racecombo_0
    QComboBox* raceNumber_ = nullptr;    // racecombo_1
    QComboBox* length_ = nullptr;        // racecombo_2
    QComboBox* condition_ = nullptr;     // racecombo_4
    QComboBox* prize_ = nullptr;         // racecombo_5
    QLineEdit* date_ = nullptr;          // Textletter
    QLineEdit* time_ = nullptr;          // Texttime
    QLabel* previousLabel_ = nullptr;    // Label1
    QScrollBar* scroll_ = nullptr;       // HScroll1
    QLabel* nextLabel_ = nullptr;        // Label3
    QLabel* listHeading_ = nullptr;      // Label2_1
    std::array<QLabel*, LaneCount> lanes_{};
    QPushButton* rateAll_ = nullptr;     // Command6
    QPushButton* rating_ = nullptr;      // Comother_0
    QPushButton* dataGraphs_ = nullptr;  // redocom_0
    QPushButton* anotherMeeting_ = nullptr; // redocom_1
    QPushButton* exit_ = nullptr;        // racecom_1
    QPushButton* help_ = nullptr;        // RIHelp
    QLabel* statusLine_ = nullptr;       // raceLabel_2
    QLabel* hintLine_ = nullptr;         // raceLabel_3
    QGroupBox* runGraph_ = nullptr;      // Frame2
    RunGraphPanel runGraphPanel_;        // Frame2 and its parts, for the run graph
    std::array<QPushButton*, 5> runGraphButtons_{}; // Command1 .. Command5 of Frame2
    QMenu* menu_ = nullptr;              // horsedet
    std::array<QAction*, 4> menuItems_{}; // scratchfrom_0 .. scratchfrom_3
    QPalette boxPalette_;

    QString helpFile_;
    int selectedlane_ = -1;
    bool selectedscratched_ = false;
    bool commandsShown_ = false;
    int scrollPosition_ = 0;
    bool stateHooksInstalled_ = false;
    bool centred_ = false;
};

} // namespace tarvex
