#pragma once
// The analysis screen ("PrPV"), where the user studies one rated race: the race line, the criteria block
// of the strike-rate search, and the picture box on which one top-six view is drawn at a time (the
// suggested seeding, the Always bets, a Leg-in-Trifecta, the two best Win/Place bets, the top six by
// prominence), with the view options, the jockey-rating switch and the command buttons beside it.
//
// The rating run creates the screen on the shared state and shows it modally (runModal); it reads
// printtop6 after the show returns. The screen runs its activation after it is first shown and again
// each time a screen that it opened has closed, never on the window system's activation events, so a
// message box closing redraws nothing. Its actions of other subsystems come in through PrPVHooks.
#include "analysis/screens/PrPVHooks.h"
#include "race/GraphData.h"
#include "race/RaceState.h"
#include "rating/RatingState.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tarvex {

class PictureBox;

class PrPV : public QDialog {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 800;
    static constexpr int CriteriaCount = 20;

    PrPV(RaceState& race, RatingState& rating, PrPVHooks hooks = {}, QWidget* parent = nullptr);
    ~PrPV() override;

    // The caption the screen carries: "Tarvex rating and history view: Version 2002 Rev 1".
    static QString caption();

    // Activation: caption, help file, the criteria lists once, the race line, and (unless a strike-rate
    // search has been shown) the suggested seeding with view option 0 selected.
    void Form_Activate();

    // The handlers of the screen's controls, as a click runs them.
    void Showoption_Click(int index);
    void Jockonoff_Click();
    void Command2_Click(); // "&Print top 6"
    void Command3_Click(); // "&Help"
    void Command4_Click(); // "&Show time graphs /data."
    void First_Click();    // "1st p&lace report"
    void Command1_Click(); // "Go &back"

    PictureBox& picture() const { return *picture_; }
    // Criteria list k (1 to 20) in the search's numbering: 1 Hachlist, 2 Notelist, 3 Seedlist, 4 TGlist,
    // 5 Ratelist, 6 L2Flist, 7 FCList, 8 Placelist, 9 KgList, 10 TABList, 11 Distlist, 12 Purselist,
    // 13 DistUDList, 14 SPriceList, 15 JumpedList, 16 RaceTypeList, 17 CondList, 18 DollSRlist,
    // 19 RunsList, 20 SRList.
    QComboBox* criteriaList(int k) const;
    QComboBox* raceTypeCodes() const { return raceTypeCodes_; } // the race-type list's hidden code list
    QLabel* noDataLabel() const { return noData_; }
    // The help file that F1 opens; set by the activation.
    QString helpFile() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void buildCriteriaBlock();
    void setTabOrder();
    void selectSeedingOption();
    // After an action that may have shown a screen of its own: activates again when it did.
    void afterChildScreen(bool shown);
    void enableHookedControls();
    int helpContextOfFocus() const;

    RaceState& race_;
    RatingState& rating_;
    PrPVHooks hooks_;

    QLabel* raceLine_ = nullptr;       // Label1
    QFrame* criteria_ = nullptr;       // Frame1
    std::array<QComboBox*, CriteriaCount> lists_{};
    QComboBox* raceTypeCodes_ = nullptr; // RaceTypeloc
    QPushButton* strikeRate_ = nullptr;  // Command5
    QPushButton* resetAll_ = nullptr;    // Command6
    std::array<QPushButton*, 8> reports_{}; // Reports_0 .. Reports_7
    QPushButton* first_ = nullptr;       // First
    QLabel* noData_ = nullptr;           // NoData
    PictureBox* picture_ = nullptr;      // Picture1
    std::array<QRadioButton*, 5> options_{}; // Showoption_0 .. Showoption_4
    QButtonGroup* optionGroup_ = nullptr;
    QCheckBox* jockey_ = nullptr;        // Jockonoff
    QPushButton* jockeyTrainer_ = nullptr; // Command7
    QPushButton* allRunners_ = nullptr;  // Command8
    QPushButton* timeGraphs_ = nullptr;  // Command4
    QPushButton* printTop6_ = nullptr;   // Command2
    QPushButton* help_ = nullptr;        // Command3
    QPushButton* goBack_ = nullptr;      // Command1

    QString helpFile_;
    // The manual-mode message of a race without time-graph data is shown once while the screen is open.
    ManualModeNotice manualMode_;
    bool shownOnce_ = false;
    bool activating_ = false;
};

} // namespace tarvex
