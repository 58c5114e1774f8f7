#pragma once
// The graph screen ("ShowGr"): the runners of the race as the data view table (a picture box with four
// sort options under it) and as the time graph (a Qt Charts chart of bars and the field's average line
// drawn over the table), with the run buttons, Average, the compress switch, "data View", Print, Help
// and Back. It is opened only through showdataview, modally, always on its data view.
#include "race/RaceState.h"
#include "timegraphs/TimeGraphChart.h"
#include "timegraphs/TimeGraphState.h"

#include <QDialog>
#include <array>
#include <functional>

class QChart;
class QChartView;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tarvex {

class PictureBox;

class ShowGr : public QDialog {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 100;

    // Loads the screen (its caption "Tarvex last5 start data and Time graph view: Version 2002 Rev 1");
    // a caller's non-empty `caption` then replaces it.
    ShowGr(RaceState& race, TimeGraphState& graph, const QString& caption = QString(), QWidget* parent = nullptr);
    ~ShowGr() override;

    static QString loadCaption();

    // The data view as showdataview opens it: TAB order, sorted by time, the chart hidden, the table drawn,
    // option 1 selected.
    void openDataView();

    // The handlers of the screen's controls, as a click runs them.
    void runButton_Click(int runs); // Com1run .. Com5run
    void ComAve_Click();
    void Comswitch_Click();
    void Comdata_Click();
    void POptions_Click(int index);
    void Comprint_Click();
    void Comhelp_Click();
    void Command1_Click(); // "&Back"

    PictureBox& picture() const { return *picture_; }
    QChartView* chartView() const { return chartView_; }
    QChart* chart() const;

    // The date printed on the time averaging view (today, unless a test sets another clock).
    std::function<QDate()> today;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void drawDataView();
    void selectTimeOrder();
    void allgraph();
    void showChart(const TimeGraphChart& drawn);
    void setSwitchCaption(const QString& caption);

    RaceState& race_;
    TimeGraphState& graph_;
    QChartView* chartView_ = nullptr;   // MSChart2
    PictureBox* picture_ = nullptr;     // Picture1
    QFrame* options_ = nullptr;         // Frame1
    std::array<QRadioButton*, 4> order_{}; // POptions_0 .. POptions_3
    QPushButton* switch_ = nullptr;     // Comswitch
    QLabel* scratched_ = nullptr;       // Label1
    bool centred_ = false;
};

// Opens the graph screen on its data view and returns when it has closed. `caption` replaces the
// screen's own when not empty.
void showdataview(RaceState& race, TimeGraphState& graph, const QString& caption = QString());
// The same with the first time graph limited to the top ten (the analysis screen's way in).
void showdataviewtop10(RaceState& race, TimeGraphState& graph, const QString& caption = QString());

} // namespace tarvex
