#pragma once
// The report view ("Report"): the one screen on which every report is shown. It makes no report
// itself. A report producer makes the view, sets the report kind (ResultsState::reportkind), clears and
// draws into its picture box, sets its caption (reportRaceCaption), shows or hides its optional
// controls, and shows it modally (showModal); the view is gone once it has closed, so the next
// producer starts from the designed state (Picture2, the search results file buttons and the sort
// options hidden).
//
// Print asks for the printer and the number of copies, then prints each copy as its own job: the list
// of all runners while the sort options are shown, otherwise the procedure registered for the report
// kind (ResultsState::printers). Help opens help context 500. After a strike-rate search the three
// buttons of the search results file "TVXSearch.txt" save, view and clear it.
#include "race/RaceState.h"
#include "results/ResultsState.h"

#include <QDialog>
#include <array>
#include <functional>

class QPushButton;
class QRadioButton;

namespace tarvex {

class PictureBox;

class Report : public QDialog {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 500;
    static constexpr int SortOptionCount = 5;

    Report(RaceState& race, ResultsState& results, QWidget* parent = nullptr);
    ~Report() override;

    // "Tarvex report view: Version 2002 Rev 1", the caption before a producer sets the race caption.
    static QString designCaption();

    PictureBox& picture() const { return *picture1_; }  // Picture1: white on black
    PictureBox& picture2() const { return *picture2_; } // Picture2: white on green, hidden as designed

    // Sets the caption to the race caption of the current race.
    void setRaceCaption();

    // The strike-rate search shows the search results file buttons (Command3 to Command5).
    void setSearchFileButtonsVisible(bool visible);
    // The list of all runners shows its five sort options (POptions 0 to 4) and handles their clicks.
    void setSortOptionsVisible(bool visible);
    void setSortOptionHandler(std::function<void(int index)> handler) { sortHandler_ = std::move(handler); }
    QRadioButton* sortOption(int index) const { return options_.at(static_cast<std::size_t>(index)); }

    // Shows the view modally; returns when it has closed.
    int showModal();

    // The handlers of the buttons, as a click runs them.
    void Command1_Click(); // "&Print"
    void Command2_Click(); // "&Back"
    void Command6_Click(); // "&Help"
    void Command3_Click(); // "Save search results to file"
    void Command4_Click(); // "View search results file"
    void Command5_Click(); // "Clear search results file"

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();

    RaceState& race_;
    ResultsState& results_;
    PictureBox* picture1_ = nullptr;
    PictureBox* picture2_ = nullptr;
    QPushButton* back_ = nullptr;   // Command2
    QPushButton* print_ = nullptr;  // Command1
    QPushButton* help_ = nullptr;   // Command6
    std::array<QPushButton*, 3> searchFile_{}; // Command3 .. Command5
    std::array<QRadioButton*, SortOptionCount> options_{}; // POptions_0 .. POptions_4
    std::function<void(int)> sortHandler_;
    bool shownOnce_ = false;
};

} // namespace tarvex
