/*
 * Builds one fixed-size dialog in which a table and a chart share the same area, and moves between
 * them by hiding and showing widgets. For the table, a sort reorders race_.timegraph and
 * drawDataView then draws it, storing the averages in graph_, where printing picks them up. For
 * the chart, a button sets the number of runs in graph_, the free function allgraph works out a
 * TimeGraphChart, and showChart turns that into Qt series and axes. Race and graph state are held
 * by reference, so changes made here remain after the dialog has closed. Both views start hidden,
 * so openDataView has to run before the dialog is shown.
 */
#include "timegraphs/screens/ShowGr.h"

#include "platform/Dialogs.h"
#include "platform/Printing.h"
#include "platform/SurfaceFont.h"
#include "platform/Twips.h"
#include "platform/Version.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ScreenLayout.h"
#include "race/RaceCodes.h"
#include "race/TimeGraphSorts.h"
#include "timegraphs/DataView.h"
#include "timegraphs/TimeAveragingPrint.h"
#include "timegraphs/TimeGraphOrder.h"
#include "timegraphs/screens/TimeGraphsHelp.h"
#include "timegraphs/screens/ChartReset.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QValueAxis>
#include <algorithm>

namespace tarvex {
namespace {

// The parent owns the returned button, so callers keep the pointer only when they need it later,
// as with switch_.
QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, const char* tip, int left, int top,
                        int width, int height)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    // Tests the first character, so an empty string, as passed for Back, sets no tip. The pointer
    // itself must not be null.
    if (*tip)
        setTip(b, QString::fromLatin1(tip));
    placeTwips(b, left, top, width, height);
    return b;
}

} // namespace

// Keeps references to race and graph, so both must outlive the dialog. The clock is a replaceable
// function, read when printing and not at construction.
ShowGr::ShowGr(RaceState& race, TimeGraphState& graph, const QString& caption, QWidget* parent)
    : QDialog(parent), today([] { return QDate::currentDate(); }), race_(race), graph_(graph)
{
    setObjectName(QStringLiteral("ShowGr"));
    registerTimeGraphsHelp();
    buildControls();
    // Form_Load's caption; the code that loads the screen for a race replaces it.
    setWindowTitle(caption.isEmpty() ? loadCaption() : caption);
}

ShowGr::~ShowGr() = default;

QString ShowGr::loadCaption()
{
    return QStringLiteral("Tarvex last5 start data and Time graph view: Version ") + QString::number(kVersionMajor)
        + QStringLiteral(" Rev ") + QString::number(kVersionRevision);
}

// Creation order matters here: among siblings, Qt stacks later widgets above earlier ones, and
// several of these areas overlap.
void ShowGr::buildControls()
{
    // The design's "MS Sans Serif" 8.25 bold.
    setFont(SurfaceFont{QStringLiteral("MS Sans Serif"), 8.25, true}.toQFont());
    // The client area holds every control whole and is as wide as the chart: the design's outer size
    // (9330 by 6600 twips) cuts off the lower row of run buttons and the chart's right edge.
    setFixedSize(twipsToPixels(9375), twipsToPixels(6675));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    picture_ = new PictureBox(this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setAccessibleName(QStringLiteral("Data view"));
    setTip(picture_, QStringLiteral("Lists the data as it is converted"));
    placeTwips(picture_, 0, 0, 9405, 5535);
    picture_->setBackColor(QColor(0, 128, 0));
    picture_->surface().setForeColor(paletteColor(PaletteIndex::kDarkBlue));
    picture_->hide();

    // The frame begins at 5400 twips while the picture box reaches down to 5535. Being created
    // later, it lies on top, and its filled background hides the 135 twips of table beneath it.
    options_ = new QFrame(this);
    options_->setObjectName(QStringLiteral("Frame1"));
    options_->setFrameShape(QFrame::NoFrame);
    options_->setAutoFillBackground(true);
    placeTwips(options_, 0, 5400, 9375, 495);
    struct Option { int index; const char* caption; const char* tip; int left, top; };
    // Listed by place on the screen, not by number. The index names the button, picks its slot in
    // order_ and is the case POptions_Click receives, so it must be unique and lie in 0 to 3.
    const Option options[] = {
        {1, "Show sorted by average of last (5 max) times", "Shows all of the entered Horses sorted by time average last 5 starts.", 120, 0},
        {0, "Show sorted by Place_Lengths lost average", "Shows all of the entered Horses sorted by placeand lengths lost average.", 120, 240},
        {3, "Show sorted by average $Career/ win+place", "Shows all of the entered Horses sorted by $earnt per win+place", 4800, 0},
        {2, "Show sorted by Distance ave  last( 5 max) starts", "Shows all of the entered Horses sorted by average distance.", 4800, 240},
    };
    for (const Option& o : options) {
        auto* r = new QRadioButton(QString::fromLatin1(o.caption), options_);
        r->setObjectName(QStringLiteral("POptions_%1").arg(o.index));
        setTip(r, QString::fromLatin1(o.tip));
        placeTwips(r, o.left, o.top, 4455, 255);
        // Uses clicked, which setChecked does not emit, so a selection made from code has to call
        // the handler itself. The index is captured by value because the loop's option is gone by
        // the time of a click.
        connect(r, &QRadioButton::clicked, this, [this, i = o.index] { POptions_Click(i); });
        order_[static_cast<std::size_t>(o.index)] = r;
    }
    options_->hide();

    // The chart lies above the picture box: shown, it covers the table.
    chartView_ = new QChartView(this);
    chartView_->setObjectName(QStringLiteral("MSChart2"));
    chartView_->setAccessibleName(QStringLiteral("Time graph"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    placeTwips(chartView_, 0, 0, 9375, 5895);
    chartView_->chart()->legend()->setAlignment(Qt::AlignTop);
    chartView_->hide();

    struct RunButton { const char* name; const char* caption; const char* tip; int left, top; };
    // Position carries meaning: entry n - 1 is the button for n runs, and that n is what
    // runButton_Click receives.
    const RunButton runs[] = {{"Com1run", "&1 run ", "Show only the last run", 120, 6000},
                              {"Com2Run", "&2 runs", "Show the last 2 runs", 1080, 6000},
                              {"Com3Run", "&3 runs", "Show the last 3 runs", 2040, 6000},
                              {"Com4Run", "&4 runs", "Show the last 4 runs", 120, 6360},
                              {"Com5run", "&5 runs", "Show the last 5 runs", 1080, 6360}};
    for (int n = 1; n <= 5; ++n) {
        const RunButton& b = runs[n - 1];
        QPushButton* button = makeButton(this, b.name, b.caption, b.tip, b.left, b.top, 855, 255);
        connect(button, &QPushButton::clicked, this, [this, n] { runButton_Click(n); });
    }
    connect(makeButton(this, "ComAve", "&Average ", "Show the time average from the data view as a graph.", 2040, 6360, 1095, 255),
            &QPushButton::clicked, this, &ShowGr::ComAve_Click);
    switch_ = makeButton(this, "Comswitch", "&Compress view", "Show all runs", 3240, 6120, 1935, 375);
    // The text is already set; passing it through again gives the button its accessible name as
    // well.
    setSwitchCaption(switch_->text());
    connect(switch_, &QPushButton::clicked, this, &ShowGr::Comswitch_Click);
    connect(makeButton(this, "Comdata", "data &View ", "Show data lists", 5280, 6120, 1035, 375), &QPushButton::clicked,
            this, &ShowGr::Comdata_Click);
    connect(makeButton(this, "Comprint", "&Print", "Prints the data view", 6480, 6120, 825, 375), &QPushButton::clicked,
            this, &ShowGr::Comprint_Click);
    connect(makeButton(this, "Comhelp", "&Help", "General help", 7440, 6120, 825, 375), &QPushButton::clicked, this,
            &ShowGr::Comhelp_Click);
    connect(makeButton(this, "Command1", "&Back", "", 8400, 6120, 825, 375), &QPushButton::clicked, this,
            &ShowGr::Command1_Click);

    // Only the top left corner is fixed. The size follows the text, so each later setText is
    // followed by adjustSize, or a longer list would be cut off.
    scratched_ = new QLabel(QStringLiteral("No Scratching(s)"), this);
    scratched_->setObjectName(QStringLiteral("Label1"));
    scratched_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette lp = scratched_->palette();
    lp.setColor(QPalette::WindowText, paletteColor(PaletteIndex::kDarkBlue));
    scratched_->setPalette(lp);
    scratched_->move(twipsToPixels(4440), twipsToPixels(5880));
    scratched_->adjustSize();
}

QChart* ShowGr::chart() const { return chartView_->chart(); }

// Centres on the first show only, so a later show keeps the place the user moved the window to.
// For a 1920 by 1040 area at the origin and a 600 by 400 dialog, (959, 519) less (299, 199) puts
// it at (660, 320).
void ShowGr::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!centred_) {
        centred_ = true;
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
}

// Has to follow every sort, since the surface keeps showing the old order until it is redrawn.
// Comprint_Click reads the averages stored here.
void ShowGr::drawDataView()
{
    graph_.averages = drawdataview(picture_->surface(), race_.timegraph, race_.entries);
    scratched_->setText(dataViewScratchedCaption(race_.timegraph));
    scratched_->adjustSize();
}

// Callers have already sorted by time and drawn, so returning early leaves a correct table.
// Otherwise the radio group drops its former choice, say option 3, and the handler sorts and draws
// once more.
void ShowGr::selectTimeOrder()
{
    // Selecting option 1 from code runs its click when it was not selected before.
    QRadioButton* byTime = order_[1];
    if (byTime->isChecked())
        return;
    byTime->setChecked(true);
    POptions_Click(1);
}

// Takes the same steps as Comdata_Click, so opening the screen and coming back from the chart give
// the same view. The scratchings are checked before the sort, and the sort comes before the
// drawing.
void ShowGr::openDataView()
{
    checkScratchings(race_);
    sortByTime(race_.timegraph);
    // The switch acts on the chart only, so it stays disabled with the table until a run button or
    // Average enables it.
    switch_->setEnabled(false);
    chartView_->hide();
    picture_->show();
    options_->show();
    drawDataView();
    selectTimeOrder();
}

void ShowGr::Comdata_Click()
{
    checkScratchings(race_);
    sortByTime(race_.timegraph);
    chartView_->hide();
    picture_->show();
    options_->show();
    switch_->setEnabled(false);
    drawDataView();
    selectTimeOrder();
}

// An unknown index returns before the drawing and leaves table and order as they were. The chosen
// order stays in the race's own timegraph, not in a copy.
void ShowGr::POptions_Click(int index)
{
    switch (index) {
    case 0: sortByPlaceLengths(race_.timegraph); break;
    case 1: sortByTime(race_.timegraph); break;
    case 2: sortByDistance(race_.timegraph); break;
    case 3: sortByMoney(race_.timegraph); break;
    default: return;
    }
    drawDataView();
}

void ShowGr::setSwitchCaption(const QString& caption)
{
    switch_->setText(caption);
    // Read aloud by its caption, or by what it does while the caption is empty.
    switch_->setAccessibleName(caption.isEmpty() ? QStringLiteral("Compress view") : stripAccessKey(caption));
}

void ShowGr::runButton_Click(int runs)
{
    // Must come before allgraph, which may supply a new caption; clearing it afterwards would wipe
    // that caption out.
    if (runButtonEnablesSwitch(race_)) {
        switch_->setEnabled(true);
        setSwitchCaption(QString());
    }
    // Each run button goes back to the compressed form, even when the switch had just shown the
    // other runners.
    graph_.compressgraph = true;
    graph_.graphruns = runs;
    allgraph();
}

// Sets 6, a value outside the run buttons' 1 to 5, to ask for the average graph. Unlike them it
// leaves compressgraph alone, so the present form carries over.
void ShowGr::ComAve_Click()
{
    if (runButtonEnablesSwitch(race_)) {
        switch_->setEnabled(true);
        setSwitchCaption(QString());
    }
    graph_.graphruns = 6;
    allgraph();
}

// Changes nothing itself: the redraw starts from race_ and graph_ as the previous drawing left
// them.
void ShowGr::Comswitch_Click() { allgraph(); }

// The picture box stays shown beneath the chart, so going back only has to hide the chart and
// bring back the options.
void ShowGr::allgraph()
{
    options_->hide();
    chartView_->show();
    // The qualifier is needed: a plain allgraph would name this member function. An absent
    // switchCaption means the button keeps its present text.
    const TimeGraphChart drawn = tarvex::allgraph(race_, graph_);
    if (drawn.switchCaption)
        setSwitchCaption(*drawn.switchCaption);
    showChart(drawn);
    scratched_->setText(drawn.scratchedCaption);
    scratched_->adjustSize();
}

// The old content is cleared first, or each press would add another set of series and axes. The
// chart takes ownership of what is added to it.
void ShowGr::showChart(const TimeGraphChart& drawn)
{
    QChart* c = chart();
    clearChart(c);

    const auto& names = timeGraphSeriesNames();
    auto* bars = new QBarSeries;
    bars->setName(QStringLiteral("Runs"));
    // Both limits start at 0, so the baseline stays in range even when all bars lie on one side of
    // it or there are none.
    double low = 0;
    double high = 0;
    for (int s = 0; s < TimeGraphChart::BarSeries; ++s) {
        auto* set = new QBarSet(names[static_cast<std::size_t>(s)]);
        for (double v : drawn.bars[static_cast<std::size_t>(s)]) {
            set->append(v);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        bars->append(set);
    }
    c->addSeries(bars);
    auto* line = new QLineSeries;
    line->setName(names[5]);
    // Category i is centred on x = i, so the line runs from the middle of the first group to the
    // middle of the last. Without an average the series is still added, but empty.
    if (drawn.average) {
        for (int i = 0; i < drawn.categories.size(); ++i)
            line->append(i, *drawn.average);
        low = std::min(low, *drawn.average);
        high = std::max(high, *drawn.average);
    }
    c->addSeries(line);

    // A runner's label is its TAB and place above its distance: the axis takes the line break as HTML,
    // and shows the label whole.
    auto* categories = new QBarCategoryAxis;
    // Takes each label by value because replace changes it in place, and the drawn data is const.
    for (QString label : drawn.categories)
        categories->append(label.replace(u'\n', QStringLiteral("<br>")));
    categories->setTruncateLabels(false);
    c->addAxis(categories, Qt::AlignBottom);
    auto* values = new QValueAxis;
    // Bars below the baseline hang under the axis; a little room above the tallest.
    values->setRange(low < 0 ? low - 0.2 : 0, high + 0.2);
    // Rounds the range outwards to even tick steps. Values from -1 to 2.5 first give -1.2 to 2.7,
    // and the final ends may lie further out.
    values->applyNiceNumbers();
    c->addAxis(values, Qt::AlignLeft);
    // Attaching works only after both series and both axes belong to the chart. Sharing the axes
    // puts the average line on the same scale as the bars.
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(bars), static_cast<QAbstractSeries*>(line)}) {
        s->attachAxis(categories);
        s->attachAxis(values);
    }
    line->setPen(QPen(paletteColor(PaletteIndex::kRed), 2));
    QLegend* legend = c->legend();
    legend->setVisible(true);
    legend->setAlignment(Qt::AlignTop);
    legend->setLabelColor(Qt::black);
    legend->setBackgroundVisible(false);
}

// Prints the table even while the chart is showing. The inputs are gathered once, so every copy
// carries the same date, and the averages are those of the last drawDataView.
void ShowGr::Comprint_Click()
{
    const TimeAveragingInputs in{race_.timegraph, race_.entries, graph_.averages, race_.raceDetails(),
                                 race_.racedatelong, race_.metric, trackConditionPart(race_), today()};
    // Cancel prints nothing; a printer that fails has shown its message and ends the copies.
    printCopies([&](DrawingSurface& s) { printTimeAveragingView(s, in); });
}

// kHelpContext has to equal the topic number that registerTimeGraphsHelp registers, which is 100.
void ShowGr::Comhelp_Click() { showHelp(helpFileIn(race_.appfolder), kHelpContext); }

void ShowGr::Command1_Click() { accept(); }

// The table is drawn before the modal loop starts, so the screen appears already filled.
void showdataview(RaceState& race, TimeGraphState& graph, const QString& caption)
{
    ShowGr screen(race, graph, caption);
    screen.openDataView();
    runModal(screen);
}

// The flag matters when Average is the first graph asked for, since the run buttons set it
// themselves. It stays set in graph after the screen closes.
void showdataviewtop10(RaceState& race, TimeGraphState& graph, const QString& caption)
{
    graph.compressgraph = true;
    showdataview(race, graph, caption);
}

} // namespace tarvex
