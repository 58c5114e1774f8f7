#include "race/screens/RaceScreen.h"

#include "platform/Currency.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/TextNumber.h"
#include "platform/Twips.h"
#include "platform/Version.h"
#include "platform/ui/AccessibleControls.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ScreenLayout.h"
#include "race/LaneStatus.h"
#include "race/MeetingNeighbour.h"
#include "race/RaceCodes.h"
#include "race/RaceDetailTexts.h"
#include "race/RaceDetailsCheck.h"
#include "race/RaceLoader.h"
#include "race/RunnerActions.h"
#include "race/RunnerMenu.h"
#include "race/screens/LaneNumberStrip.h"
#include "race/screens/RaceScreenHelp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace tarvex {
namespace {

constexpr int kHelpContext = 900;
constexpr int kRunGraphHelpContext = 999;

using namespace PaletteIndex;

const QString kLaneListHeading = QStringLiteral("Horses entered shown by TAB Number, name, (barrier).");
const QString kProceedHint = QStringLiteral("Click <Left Mouse Button> or <Enter> to proceed ");

void setColours(QWidget* w, int text, int back)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, paletteColor(text));
    p.setColor(QPalette::Window, paletteColor(back));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    // Screen readers name it by its caption without the access key, whatever the caption becomes.
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// One of the race's detail lists, with its tooltip. Its caption stands in the one heading line above all
// the lists, so no label of its own can name it: a screen reader, which reads a list by its chosen entry,
// hears the caption at the head of the list's description.
QComboBox* makeCombo(QWidget* parent, const QString& name, const QString& caption, bool editable, const QString& tip)
{
    auto* c = new ListBox(parent);
    c->setObjectName(name);
    c->setAccessibleName(caption);
    c->setEditable(editable);
    if (editable)
        c->setInsertPolicy(QComboBox::NoInsert);
    c->setToolTip(tip);
    c->setAccessibleDescription(caption + QStringLiteral(": ") + tip);
    return c;
}

} // namespace

RaceScreen::RaceScreen(RaceState& state, RaceScreenHooks& hooks, QWidget* parent)
    : QDialog(parent), state_(state), hooks_(hooks)
{
    setObjectName(QStringLiteral("Raceinfo"));
    registerRaceScreenHelp();
    buildControls();
}

RaceScreen::~RaceScreen()
{
    removeStateHooks();
}

void RaceScreen::buildControls()
{
    QFont screenFont(QStringLiteral("Liberation Sans"));
    screenFont.setStyleHint(QFont::SansSerif);
    screenFont.setPointSizeF(8.25);
    screenFont.setBold(true);
    setFont(screenFont);
    setFixedSize(twipsToPixels(9195), twipsToPixels(6210));
    setColours(this, 0, kWhite);

    title_ = makeLabel(this, QStringLiteral("Label2_0"), QStringLiteral("TRACK and RACE  INFORMATION."));
    title_->setAlignment(Qt::AlignCenter);
    setColours(title_, kWhite, kDarkBlue);
    placeTwips(title_, 0, 0, 9195, 255);

    headings_ = makeLabel(this, QStringLiteral("raceLabel_1"),
                          QStringLiteral("            Venue                        Prize money      Race Nos      "
                                         "Condition     Length          Date           Time    "));
    placeTwips(headings_, 0, 255, 9195, 255);

    venue_ = makeCombo(this, QStringLiteral("racecombo_0"), QStringLiteral("Venue"), true,
                       QStringLiteral("Venue this is set in previous screens or prior to download"));
    placeTwips(venue_, 120, 510, 2175, 315);
    prize_ = makeCombo(this, QStringLiteral("racecombo_5"), QStringLiteral("Prize money"), true,
                       QStringLiteral("Total prize money for this race"));
    placeTwips(prize_, 2340, 510, 1215, 315);
    raceNumber_ = makeCombo(this, QStringLiteral("racecombo_1"), QStringLiteral("Race Nos"), true,
                       QStringLiteral("The number of the event on the day"));
    placeTwips(raceNumber_, 3600, 510, 735, 315);
    condition_ = makeCombo(this, QStringLiteral("racecombo_4"), QStringLiteral("Condition"), false,
                       QStringLiteral("Fast to Heavy can change during a day."));
    placeTwips(condition_, 4380, 510, 1095, 315);
    length_ = makeCombo(this, QStringLiteral("racecombo_2"), QStringLiteral("Length"), true,
                       QStringLiteral("Length of this race"));
    placeTwips(length_, 5520, 510, 1095, 315);
    date_ = new QLineEdit(this);
    date_->setObjectName(QStringLiteral("Textletter"));
    date_->setAccessibleName(QStringLiteral("Date"));
    setTip(date_, QStringLiteral("Date of event as MM_DD_YY"));
    placeTwips(date_, 6660, 510, 1215, 315);
    time_ = new QLineEdit(this);
    time_->setObjectName(QStringLiteral("Texttime"));
    time_->setAccessibleName(QStringLiteral("Time"));
    setTip(time_, QStringLiteral("The time the race jumps (your local time) Example 1.23 for one twenty three the "
                                 "am/pm is ignored."));
    placeTwips(time_, 7920, 510, 1095, 315);
    boxPalette_ = date_->palette();

    previousLabel_ = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Previous race"));
    placeTwips(previousLabel_, 120, 870, 1335, 255);
    scroll_ = new QScrollBar(Qt::Horizontal, this);
    scroll_->setObjectName(QStringLiteral("HScroll1"));
    scroll_->setAccessibleName(QStringLiteral("Previous race / Next race."));
    scroll_->setRange(0, 9);
    scroll_->setSingleStep(1);
    scroll_->setPageStep(1);
    scroll_->setTracking(false); // a dragged thumb moves to another race only when it is let go
    // Once Tab has reached it, the right arrow moves to the next race and the left one to the previous.
    scroll_->setFocusPolicy(Qt::StrongFocus);
    scroll_->setInvertedControls(false);
    placeTwips(scroll_, 1560, 870, 6000, 255);
    nextLabel_ = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Next race."));
    placeTwips(nextLabel_, 7680, 870, 1335, 255);

    listHeading_ = makeLabel(this, QStringLiteral("Label2_1"), kLaneListHeading);
    listHeading_->setAlignment(Qt::AlignCenter);
    setColours(listHeading_, kWhite, kDarkBlue);
    placeTwips(listHeading_, 0, 1200, 9195, 255);

    // The two columns of runner labels, each with its strip of TAB numbers.
    const std::array<QString, 2> strips = {QStringLiteral("1  2 3  4  5  6  7  8  9  10 11 12           "),
                                           QStringLiteral("13 14 15 16 17 18 19 20 21 22 23 24")};
    const std::array<QString, 2> stripTips = {QStringLiteral("Represents Horse number 1 to 12"),
                                              QStringLiteral("Represents Horse number 13 to 24")};
    for (int column = 0; column < 2; ++column) {
        const int left = column == 0 ? 120 : 4560;
        QLabel* strip = new LaneNumberStrip(strips[static_cast<std::size_t>(column)], twipsToPixels(255), this);
        strip->setObjectName(QStringLiteral("barrier_%1").arg(column));
        strip->setAccessibleName(strip->text());
        setTip(strip, stripTips[static_cast<std::size_t>(column)]);
        placeTwips(strip, left, 1455, 240, 12 * 255);
        for (int row = 0; row < 12; ++row) {
            const int index = column * 12 + row;
            QLabel* l = makeLabel(this, QStringLiteral("lanedraw_%1").arg(index), QString());
            l->setAccessibleDescription(QStringLiteral("TAB number %1").arg(index + 1));
            placeTwips(l, left + 360, 1455 + row * 255, 4095, 255);
            setColours(l, 0, kWhite);
            l->setEnabled(false);
            // Reached by Tab in turn (a click does not move the focus, as before); Enter or the menu key
            // then opens its menu.
            l->setFocusPolicy(Qt::TabFocus);
            l->installEventFilter(this);
            // Assistive technology presses it as a button, which opens its menu as a click does.
            makeLabelPressable(l, [this, index] { laneClicked(index); });
            lanes_[static_cast<std::size_t>(index)] = l;
        }
    }

    // The legend: the rate-all button and the five status colours.
    auto* legend = new QFrame(this);
    legend->setObjectName(QStringLiteral("LegendFrame"));
    legend->setFrameShape(QFrame::Box);
    placeTwips(legend, 120, 4560, 8955, 615);
    rateAll_ = makeButton(legend, QStringLiteral("Command6"), QStringLiteral("&Rate all"));
    setTip(rateAll_, QStringLiteral("Step through all horses from 1 on and show rating form view."));
    placeTwips(rateAll_, 120, 120, 1215, 375);
    const std::array<int, 5> legendStatuses = {EntryStatus::NotRated, EntryStatus::Rated, EntryStatus::JockeyNotRated,
                                               EntryStatus::Scratched, EntryStatus::FirstStart};
    const std::array<int, 5> legendWidths = {1275, 1575, 1515, 1035, 1815};
    int legendLeft = 1440;
    for (std::size_t k = 0; k < legendStatuses.size(); ++k) {
        const int status = legendStatuses[k];
        QLabel* l = makeLabel(legend, QStringLiteral("Legend_%1").arg(k), EntryStatus::legendCaption(status));
        setColours(l, status, kWhite);
        placeTwips(l, legendLeft, 180, legendWidths[k], 255);
        legendLeft += legendWidths[k];
    }

    rating_ = makeButton(this, QStringLiteral("Comother_0"), QStringLiteral("S&how  rating(s) , search data, print."));
    placeTwips(rating_, 120, 5220, 3135, 375);
    dataGraphs_ = makeButton(this, QStringLiteral("redocom_0"), QStringLiteral("&Show data/graphs"));
    setTip(dataGraphs_, QStringLiteral("Show data for up to last 5 starts"));
    placeTwips(dataGraphs_, 3360, 5220, 1695, 375);
    anotherMeeting_ = makeButton(this, QStringLiteral("redocom_1"), QStringLiteral("&Another meeting"));
    setTip(anotherMeeting_, QStringLiteral("Load another meeting"));
    placeTwips(anotherMeeting_, 5160, 5220, 1575, 375);
    exit_ = makeButton(this, QStringLiteral("racecom_1"), QStringLiteral("&Exit "));
    setTip(exit_, QStringLiteral("Leave betting screen."));
    placeTwips(exit_, 6840, 5220, 1095, 375);
    help_ = makeButton(this, QStringLiteral("RIHelp"), QStringLiteral("He&lp"));
    setTip(help_, QStringLiteral("Load Help"));
    placeTwips(help_, 8040, 5220, 1035, 375);
    rating_->setEnabled(false);
    dataGraphs_->setEnabled(false);
    anotherMeeting_->setEnabled(false);
    rateAll_->setEnabled(false);
    anotherMeeting_->setDefault(true);

    statusLine_ = makeLabel(this, QStringLiteral("raceLabel_2"), QString());
    setColours(statusLine_, kDarkBlue, kDarkCyan);
    placeTwips(statusLine_, 0, 5700, 9195, 255);
    hintLine_ = makeLabel(this, QStringLiteral("raceLabel_3"), QString());
    setColours(hintLine_, kWhite, kDarkBlue);
    placeTwips(hintLine_, 0, 5955, 9195, 255);

    // The run-graph panel of one runner; its buttons are enabled with the graph screen.
    runGraph_ = new QGroupBox(this);
    runGraph_->setObjectName(QStringLiteral("Frame2"));
    runGraph_->setAccessibleName(QStringLiteral("Run graph"));
    // The design's size; a runner's run graph narrows it to 4015 twips where it places it.
    placeTwips(runGraph_, 2520, 1200, 4095, 4215);
    {
        QPalette p = runGraph_->palette();
        p.setColor(QPalette::Window, QColor(0, 0, 64));
        p.setColor(QPalette::WindowText, paletteColor(kWhite));
        runGraph_->setPalette(p);
        runGraph_->setAutoFillBackground(true);
        auto* picture = new PictureBox(runGraph_);
        picture->setObjectName(QStringLiteral("Picture1"));
        picture->setAccessibleName(QStringLiteral("Runner's averages"));
        placeTwips(picture, 120, 240, 3855, 1575);
        picture->setBackColor(QColor(255, 255, 192));
        picture->surface().setFont(SurfaceFont{QStringLiteral("MS Sans Serif"), 8.25, true});
        auto* chart = new QFrame(runGraph_);
        chart->setObjectName(QStringLiteral("MSChart1"));
        chart->setAccessibleName(QStringLiteral("Run times"));
        placeTwips(chart, 120, 1920, 2895, 1455);
        QLabel* swatch = makeLabel(runGraph_, QStringLiteral("Label4"), QString());
        setColours(swatch, 12, 12);
        placeTwips(swatch, 240, 3480, 135, 255);
        QLabel* key = makeLabel(runGraph_, QStringLiteral("Label5"), QStringLiteral("= current time average of all. "));
        placeTwips(key, 480, 3480, 2655, 255);
        struct PanelButton { const char* name; const char* caption; int left, top, width, height; };
        const PanelButton buttons[] = {{"Command4", "&Back", 3120, 1920, 855, 615},
                                       {"Command2", "&Next", 3120, 2760, 855, 615},
                                       {"Command1", "&Close", 3120, 3600, 855, 495},
                                       {"Command3", "Show detailed &form ", 120, 3840, 1935, 255},
                                       {"Command5", "&Help", 2160, 3840, 855, 255}};
        for (const PanelButton& b : buttons) {
            QPushButton* button = makeButton(runGraph_, QString::fromLatin1(b.name), QString::fromLatin1(b.caption));
            placeTwips(button, b.left, b.top, b.width, b.height);
            button->setEnabled(false);
            runGraphButtons_[static_cast<std::size_t>(b.name[7] - '1')] = button;
        }
        connect(runGraphButtons_[0], &QPushButton::clicked, this, &RaceScreen::closeRunGraph);
        connect(runGraphButtons_[1], &QPushButton::clicked, this, [this] { stepRunGraph(1); });
        connect(runGraphButtons_[2], &QPushButton::clicked, this, &RaceScreen::runGraphForm);
        connect(runGraphButtons_[3], &QPushButton::clicked, this, [this] { stepRunGraph(-1); });
        connect(runGraphButtons_[4], &QPushButton::clicked, this,
                [this] { showHelp(helpFileIn(state_.appfolder), kRunGraphHelpContext); });
        runGraphPanel_ = RunGraphPanel{runGraph_, picture, chart, listHeading_};
    }
    runGraph_->hide();

    // The per-horse pop-up menu.
    menu_ = new QMenu(QStringLiteral("This &horse"), this);
    menu_->setObjectName(QStringLiteral("horsedet"));
    menu_->setAccessibleName(stripAccessKey(menu_->title())); // a screen reader names a pop-up menu by this
    const auto captions = RunnerMenu::designCaptions();
    for (int i = 0; i < RunnerMenu::Items; ++i) {
        QAction* a = menu_->addAction(captions[static_cast<std::size_t>(i)]);
        a->setObjectName(QStringLiteral("scratchfrom_%1").arg(i));
        // The item's work runs once the choice has returned, as a button's click does: an item pressed
        // from assistive technology answers at once, before the editor or question it opens is shown.
        connect(a, &QAction::triggered, this, [this, i] { queueClick(menu_, [this, i] { menuItemChosen(i); }); });
        menuItems_[static_cast<std::size_t>(i)] = a;
    }

    for (QWidget* w : std::initializer_list<QWidget*>{venue_, raceNumber_, length_, condition_, prize_, date_, time_,
                                                     rating_, exit_})
        w->installEventFilter(this);

    connect(scroll_, &QScrollBar::valueChanged, this, &RaceScreen::scrollChanged);
    connect(anotherMeeting_, &QPushButton::clicked, this, &RaceScreen::anotherMeeting);
    connect(exit_, &QPushButton::clicked, this, &RaceScreen::exitToStart);
    connect(help_, &QPushButton::clicked, this, [this] { showHelp(helpFileIn(state_.appfolder), kHelpContext); });
    connect(rating_, &QPushButton::clicked, this, [this] {
        if (hooks_.rateField)
            hooks_.rateField();
    });
    connect(dataGraphs_, &QPushButton::clicked, this, [this] {
        if (hooks_.showDataGraphs)
            hooks_.showDataGraphs();
    });
    connect(rateAll_, &QPushButton::clicked, this, &RaceScreen::rateAll);

    // The tab order of the boxes follows their places on the screen.
    setTabOrder(venue_, prize_);
    setTabOrder(prize_, raceNumber_);
    setTabOrder(raceNumber_, condition_);
    setTabOrder(condition_, length_);
    setTabOrder(length_, date_);
    setTabOrder(date_, time_);
}

bool RaceScreen::load()
{
    helpFile_ = helpFileIn(state_.appfolder);
    setWindowTitle(QStringLiteral("Current race information: Version ") + QString::number(kVersionMajor) +
                   QStringLiteral(" Rev ") + QString::number(kVersionRevision));
    state_.rateallrun = false;
    RaceLoader loader(state_);
    if (!loadall([&] { return loader.loadCurrentRace(); }, true))
        return false;
    installStateHooks();
    return true;
}

bool RaceScreen::loadall(const std::function<std::optional<RaceDisplay>()>& loader, bool another)
{
    const auto display = loader();
    if (!display)
        return false;
    // Nothing of the race before (its track's files, counts and ratings) carries over to another race.
    if (another && hooks_.raceLoaded)
        hooks_.raceLoaded();
    applyDisplay(*display);
    return true;
}

void RaceScreen::applyDisplay(const RaceDisplay& d)
{
    {
        const QSignalBlocker block(condition_);
        condition_->clear();
        for (int c = 0; c <= 4; ++c)
            condition_->addItem(trackConditionWord(c));
    }
    for (QLabel* l : lanes_) {
        l->clear();
        QFont f = font();
        f.setPointSizeF(8.25);
        l->setFont(f);
        setLaneLook(l, 0, kWhite, false);
    }
    selectedlane_ = -1;
    for (std::size_t i = 0; i < d.lanes.size() && i < lanes_.size(); ++i) {
        const LaneDisplay& ld = d.lanes[i];
        QLabel* l = lanes_[i];
        l->setText(ld.caption);
        setLaneLook(l, ld.colour, kWhite, false);
        QFont f = l->font();
        f.setItalic(ld.italic);
        f.setBold(ld.bold);
        if (ld.smallFont)
            f.setPointSizeF(8);
        l->setFont(f);
        l->repaint();
    }

    raceNumber_->setEditText(d.raceNumber);
    raceNumber_->setEnabled(!d.raceNumberLocked);
    if (d.scrollPosition >= 0)
        setScrollQuietly(d.scrollPosition);
    // A new race has no neighbours on the screen; a saved race of a meeting shows the bar again.
    for (QWidget* w : {static_cast<QWidget*>(scroll_), static_cast<QWidget*>(previousLabel_), static_cast<QWidget*>(nextLabel_)})
        w->setVisible(!d.hideScroll);
    length_->setEditText(d.length);
    setTip(length_, d.lengthToolTip);
    prize_->setEditText(d.prize);
    venue_->setEditText(d.venue);
    // A venue wider than its box shows its beginning, not its end.
    if (QLineEdit* edit = venue_->lineEdit())
        edit->setCursorPosition(0);
    venue_->setEnabled(!d.venueLocked);
    date_->setText(d.date);
    {
        const QSignalBlocker block(condition_);
        condition_->setCurrentIndex(d.condition);
    }
    if (d.startTimeLoaded)
        time_->setText(d.startTime);
    // The run-graph item is there for the race shown: a race prepared elsewhere without time-graph data
    // has none, and another race reached from it by the scroll bar or "&Another meeting" may have one.
    menuItems_[2]->setVisible(d.runGraphAvailable);
    if (d.commandsEnabled)
        commandsShown_ = true;
    updateCommands();

    if (d.newRace)
        recolourLanes();
    else
        showlanestatus();
}

void RaceScreen::updateCommands()
{
    rating_->setEnabled(commandsShown_ && static_cast<bool>(hooks_.rateField));
    anotherMeeting_->setEnabled(commandsShown_);
    // "&Show data/graphs" is enabled from the start, a new race included; loading only makes sure of it.
    dataGraphs_->setEnabled(static_cast<bool>(hooks_.showDataGraphs));
    rateAll_->setEnabled(static_cast<bool>(hooks_.editHorseForm) && state_.slotCount() > 0);
    for (QPushButton* b : runGraphButtons_)
        b->setEnabled(static_cast<bool>(hooks_.showRunGraph));
}

void RaceScreen::setLaneLook(QLabel* label, int textColour, int backColour, bool border)
{
    setColours(label, textColour, backColour);
    label->setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
    label->setLineWidth(1);
}

void RaceScreen::setLaneFont(QLabel* label, std::optional<bool> italic, std::optional<bool> bold)
{
    QFont f = label->font();
    if (italic)
        f.setItalic(*italic);
    if (bold)
        f.setBold(*bold);
    label->setFont(f);
}

void RaceScreen::recolourLanes()
{
    const int n = state_.slotCount();
    for (int k = 1; k <= LaneCount; ++k) {
        QLabel* l = lanes_[static_cast<std::size_t>(k - 1)];
        if (k > n) {
            l->setEnabled(false);
            continue;
        }
        l->setEnabled(true);
        const LaneStyle style = laneStyle(state_.entry(k).Status);
        if (!style.known)
            continue;
        setLaneLook(l, style.colour, kWhite, false);
        setLaneFont(l, style.italic, style.bold);
        l->repaint();
    }
}

void RaceScreen::showlanestatus()
{
    recolourLanes();
    savelanestatus();
}

bool RaceScreen::savelanestatus()
{
    if (state_.entries.empty())
        return true;
    return saveLaneStatus(state_);
}

void RaceScreen::removeHighlight()
{
    const int n = std::min(state_.slotCount(), LaneCount);
    for (int i = 1; i <= n; ++i) {
        QLabel* l = lanes_[static_cast<std::size_t>(i - 1)];
        setLaneLook(l, state_.entry(i).Status, kWhite, false);
        l->repaint();
    }
}

void RaceScreen::highlightLane(int index)
{
    QLabel* l = lanes_[static_cast<std::size_t>(index)];
    setLaneLook(l, kWhite, kDarkCyan, true);
    l->repaint();
}

void RaceScreen::laneClicked(int index)
{
    const int slot = index + 1;
    if (index < 0 || index >= LaneCount || slot > state_.slotCount())
        return;
    showlanestatus();
    selectedlane_ = index;
    highlightLane(index);

    QLabel* l = lanes_[static_cast<std::size_t>(index)];
    std::array<QString, RunnerMenu::Items> current;
    for (int i = 0; i < RunnerMenu::Items; ++i)
        current[static_cast<std::size_t>(i)] = menuItems_[static_cast<std::size_t>(i)]->text();
    const RunnerMenu m = RunnerMenu::forRunner(state_.entry(slot).Status, l->text(), current);
    // Editing and the run graph come with the horse form editor and the graph screen.
    const std::array<bool, RunnerMenu::Items> available = {static_cast<bool>(hooks_.editHorseForm), true,
                                                           static_cast<bool>(hooks_.showRunGraph), true};
    for (std::size_t i = 0; i < RunnerMenu::Items; ++i) {
        menuItems_[i]->setText(m.captions[i]);
        menuItems_[i]->setEnabled(m.enabled[i] && available[i]);
    }
    selectedscratched_ = m.undoesScratching;
    const QPoint at(l->x() + twipsToPixels(RunnerMenu::offsetTwips(l->text())), l->y());
    menu_->popup(mapToGlobal(at));
}

void RaceScreen::menuItemChosen(int item)
{
    // A choice closes the menu, also one pressed from assistive technology, which leaves it open.
    menu_->hide();
    const int slot = selectedlane_ + 1;
    if (selectedlane_ < 0 || slot > state_.slotCount())
        return;
    QLabel* l = lanes_[static_cast<std::size_t>(selectedlane_)];
    switch (item) {
    case 0:
        if (checkraceinfo()) {
            showlanestatus();
            state_.horserecno = state_.entry(slot).RecordNumber;
            state_.curentry = slot;
            edithorse();
        }
        showlanestatus();
        break;
    case 1: {
        RunnerActions actions(state_);
        const auto captions = selectedscratched_ ? actions.undoScratching(slot) : actions.scratch(slot);
        if (!captions) {
            // The file could not be written: the field is as it was.
            recolourLanes();
            break;
        }
        setLaneFont(l, true, true);
        setLaneCaptions(*captions);
        showlanestatus();
        break;
    }
    case 2:
        state_.curentry = slot;
        showRunGraph();
        break;
    case 3: {
        RunnerActions actions(state_);
        if (!actions.leaveOut(slot)) {
            recolourLanes();
            break;
        }
        setLaneFont(l, true, true);
        showlanestatus();
        break;
    }
    default:
        break;
    }
}

bool RaceScreen::edithorse()
{
    // Cleared first, so that a run stopped by the details check never reads an earlier runner's save.
    state_.horsesaved = false;
    showlanestatus();
    if (!checkraceinfo()) {
        showlanestatus();
        return false;
    }
    const int slot = state_.curentry;
    if (slot < 1 || slot > std::min(state_.slotCount(), LaneCount) || !hooks_.editHorseForm) {
        showlanestatus();
        return false;
    }
    // The editor's race line is the line the graph screen takes as its caption.
    const QString raceLine = graphCaption(detailTexts(), state_.metric);
    const QString backCaption = state_.rateallrun ? QStringLiteral("&Stop rating") : QStringLiteral("&Back");
    state_.horsesaved = false;
    state_.savedcaption.clear();
    hooks_.editHorseForm(slot, raceLine, backCaption);
    bool done = false;
    if (state_.horsesaved)
        done = runnerSaved(slot);
    state_.newrace = false;
    showlanestatus();
    return done;
}

bool RaceScreen::runnerSaved(int slot)
{
    EntryRecord& e = state_.entry(slot);
    // The editor has written the form: every label shows its runner's name and barrier after
    // scratchings, as on loading (the runner's own barrier may have changed). When the file cannot be
    // read (the message has been shown) the runner's label shows the name and barrier just saved.
    if (const auto captions = RunnerActions(state_).relabel()) {
        setLaneCaptions(*captions);
    } else {
        QLabel* l = lanes_[static_cast<std::size_t>(slot - 1)];
        QString caption = state_.savedcaption;
        if (caption.isEmpty()) {
            caption = e.DisplayName;
            while (caption.endsWith(u' '))
                caption.chop(1);
        }
        l->setText(caption);
        l->repaint();
    }

    const std::int16_t before = e.Status;
    if (state_.nojockey) {
        e.Status = EntryStatus::JockeyNotRated;
        state_.nojockey = false;
    } else {
        e.Status = EntryStatus::Rated;
    }
    // The new status reaches the horse form file before the runner is scored, so no runner is rated
    // that the file does not show as rated. A failed write (reported, naming the file) keeps the old one.
    if (!savelanestatus()) {
        e.Status = before;
        recolourLanes();
        return false;
    }
    recolourLanes();
    if (hooks_.addToRated)
        hooks_.addToRated();
    // A race entered by hand is read again from its files (the runner's TAB number and barrier may have
    // changed). thishorse holds the runner's record as last read or written.
    if (RaceFileMode::isEnteredByHand(state_.thishorse.FileMode))
        reloadRace();
    return true;
}

void RaceScreen::setLaneCaptions(const std::vector<std::optional<QString>>& captions)
{
    for (std::size_t i = 0; i < captions.size() && i < lanes_.size(); ++i) {
        if (captions[i]) {
            lanes_[i]->setText(*captions[i]);
            lanes_[i]->repaint();
        }
    }
}

bool RaceScreen::reloadRace()
{
    // Always the saved race: the runners' records are on file now, never rebuilt as placeholders.
    const QString racefile = state_.racefile;
    RaceLoader loader(state_);
    return loadall([&] { return loader.loadSavedRace(racefile); }, false);
}

void RaceScreen::rateAll()
{
    if (!checkraceinfo()) {
        showlanestatus();
        return;
    }
    state_.rateallrun = true;
    const double runners = roundHalfEven(state_.horsecount);
    for (int i = 1; i <= runners; ++i) {
        // The field may have been read again after a save; a slot beyond it is never touched.
        if (i > std::min(state_.slotCount(), LaneCount))
            break;
        showlanestatus();
        state_.horserecno = state_.entry(i).RecordNumber;
        state_.curentry = i;
        const int status = state_.entry(i).Status;
        if (status != EntryStatus::Rated && status != EntryStatus::NotRated && status != EntryStatus::JockeyNotRated)
            continue;
        const bool saved = edithorse();
        showlanestatus();
        // Leaving the editor without saving ("&Stop rating", Back, the close box), a refused details
        // check or a status that could not be written ends the stepping.
        if (!saved)
            break;
    }
    state_.rateallrun = false;
}

RaceDetailTexts RaceScreen::detailTexts() const
{
    RaceDetailTexts texts;
    texts.venue = venue_->currentText();
    texts.raceNumber = raceNumber_->currentText();
    texts.raceLength = length_->currentText();
    texts.prize = prize_->currentText();
    texts.condition = condition_->currentText();
    texts.startTime = time_->text();
    return texts;
}

bool RaceScreen::checkraceinfo()
{
    RaceDetailsInput in;
    in.venue = venue_->currentText();
    in.raceNumber = raceNumber_->currentText();
    in.length = length_->currentText();
    in.prize = prize_->currentText();
    in.conditionText = condition_->currentText();
    in.conditionIndex = condition_->currentIndex();
    in.date = date_->text();
    in.startTime = time_->text();
    RaceDetailsCheckHooks hooks;
    hooks.beep = [] { QApplication::beep(); };
    hooks.clearLength = [this] { length_->setEditText(QString()); };
    hooks.focus = [this](int field) {
        QWidget* w = nullptr;
        switch (field) {
        case RaceDetailField::Venue: w = venue_; break;
        case RaceDetailField::RaceNumber: w = raceNumber_; break;
        case RaceDetailField::Length: w = length_; break;
        case RaceDetailField::Date: w = date_; break;
        case RaceDetailField::Condition: w = condition_; break;
        case RaceDetailField::Prize: w = prize_; break;
        default: break;
        }
        if (w) {
            w->setFocus(Qt::OtherFocusReason);
            w->update();
        }
    };
    return checkRaceDetails(state_, in, hooks);
}

void RaceScreen::setScrollQuietly(int position)
{
    const QSignalBlocker block(scroll_);
    scroll_->setValue(position);
    scrollPosition_ = scroll_->value();
}

void RaceScreen::stopScrollStepping()
{
    // An arrow of the scroll bar held down steps on until the mouse button is let go. The message box
    // takes that release, so the scroll bar is given it here; otherwise it would go on stepping
    // beneath the message, into a new message at every step.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), scroll_->mapToGlobal(QPointF(-1, -1)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(scroll_, &release);
}

void RaceScreen::scrollChanged(int position)
{
    const int raceNumber = position + 1;
    // Loading a race sets the scroll bar to the race shown; nothing to do then.
    if (numberOfText(raceNumber_->currentText()) == raceNumber) {
        scrollPosition_ = position;
        return;
    }
    const auto file = MeetingNeighbour::fileOf(state_.racebase, raceNumber);
    if (!file || MeetingNeighbour::recordCount(*file) < 2) {
        stopScrollStepping();
        showMessage(MeetingNeighbour::notFoundText(raceNumber, state_.thisrace.Venue));
        setScrollQuietly(scrollPosition_);
        return;
    }
    const int before = scrollPosition_;
    RaceLoader loader(state_);
    if (!loadall([&] { return loader.loadSavedRace(*file); }, true)) {
        setScrollQuietly(before);
        return;
    }
    runGraph_->hide();
    listHeading_->setText(kLaneListHeading);
    scrollPosition_ = scroll_->value();
}

void RaceScreen::anotherMeeting()
{
    state_.resultfile.clear();
    const QString folder = programFolder();
    if (!QDir(folder).exists())
        return;
    QDir::setCurrent(folder);
    state_.appfolder = folder;
    OpenFileRequest request;
    request.folder = folder;
    request.filter = QStringLiteral("Tarvex* horse form files(*.tvx)|*.tvx");
    const auto chosen = chooseExistingFile(request);
    if (!chosen)
        return;
    RaceLoader loader(state_);
    if (!loadall([&] { return loader.loadSavedRace(*chosen); }, true))
        return;
    // The run-graph panel showed a runner of the race just closed.
    runGraph_->hide();
    listHeading_->setText(kLaneListHeading);
}

void RaceScreen::exitToStart()
{
    // A status that cannot be written keeps the race on the screen (the message names the file).
    if (!savelanestatus())
        return;
    done(QDialog::Accepted);
    if (hooks_.exitToStart)
        hooks_.exitToStart();
}

void RaceScreen::showRunGraph()
{
    if (hooks_.showRunGraph)
        hooks_.showRunGraph(runGraphPanel_);
}

void RaceScreen::closeRunGraph()
{
    listHeading_->setText(kLaneListHeading);
    runGraph_->hide();
    showlanestatus();
}

void RaceScreen::stepRunGraph(int step)
{
    const int slot = stepRunGraphSlot(state_.entries, state_.curentry, step);
    state_.curentry = slot;
    const EntryRecord* runner = state_.findEntry(slot);
    if (runner && runner->Status != EntryStatus::Scratched && runner->Status != EntryStatus::FirstStart) {
        showlanestatus();
        if (slot <= LaneCount)
            highlightLane(slot - 1);
    }
    showRunGraph();
}

void RaceScreen::runGraphForm()
{
    if (!checkraceinfo()) {
        showlanestatus();
        return;
    }
    showlanestatus();
    const int slot = state_.curentry;
    if (!state_.findEntry(slot))
        return;
    state_.horserecno = state_.entry(slot).RecordNumber;
    edithorse();
    showlanestatus();
    if (slot >= 1 && slot <= LaneCount && slot <= state_.slotCount())
        highlightLane(slot - 1);
}

void RaceScreen::showScreenHelp()
{
    showHelp(helpFile_.isEmpty() ? helpFileIn(state_.appfolder) : helpFile_, kHelpContext);
}

std::optional<DetailBox> RaceScreen::detailBoxOf(QObject* watched) const
{
    if (watched == venue_) return DetailBox::Venue;
    if (watched == raceNumber_) return DetailBox::RaceNumber;
    if (watched == length_) return DetailBox::Length;
    if (watched == condition_) return DetailBox::Condition;
    if (watched == prize_) return DetailBox::Prize;
    if (watched == date_) return DetailBox::Date;
    if (watched == time_) return DetailBox::Time;
    return std::nullopt;
}

QWidget* RaceScreen::detailBoxWidget(DetailBox box) const
{
    switch (box) {
    case DetailBox::Venue: return venue_;
    case DetailBox::RaceNumber: return raceNumber_;
    case DetailBox::Length: return length_;
    case DetailBox::Condition: return condition_;
    case DetailBox::Prize: return prize_;
    case DetailBox::Date: return date_;
    case DetailBox::Time: return time_;
    }
    return nullptr;
}

QString RaceScreen::boxText(DetailBox box) const
{
    QWidget* w = detailBoxWidget(box);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    return static_cast<QComboBox*>(w)->currentText();
}

void RaceScreen::setBoxText(DetailBox box, const QString& text)
{
    QWidget* w = detailBoxWidget(box);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(text);
        edit->end(false);
        return;
    }
    auto* combo = static_cast<QComboBox*>(w);
    combo->setEditText(text);
    if (combo->lineEdit())
        combo->lineEdit()->end(false);
}

void RaceScreen::boxGotFocus(DetailBox box)
{
    const DetailFocus f = detailFocus(box);
    if (f.setsFirstKey)
        state_.firstkey = true;
    if (f.maxlen)
        state_.maxlen = *f.maxlen;
    if (f.statusLine)
        statusLine_->setText(*f.statusLine);
    if (f.hintLine)
        hintLine_->setText(*f.hintLine);
    if (f.highlight) {
        QWidget* w = detailBoxWidget(box);
        QPalette p = w->palette();
        p.setColor(QPalette::Base, paletteColor(kDarkBlue));
        p.setColor(QPalette::Text, paletteColor(kWhite));
        w->setPalette(p);
    }
}

void RaceScreen::boxLostFocus(DetailBox box)
{
    if (box == DetailBox::Prize || box == DetailBox::Time)
        return;
    QWidget* w = detailBoxWidget(box);
    w->setPalette(boxPalette_);
    w->update();
    if (box == DetailBox::Condition && condition_->currentIndex() >= 0)
        state_.setCondition(condition_->currentIndex());
}

bool RaceScreen::boxKeyPressed(DetailBox box, QKeyEvent* event)
{
    char16_t code = 0;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    // Ctrl+Backspace types code 127; the Delete key types no character and edits the box as usual.
    case Qt::Key_Backspace: code = event->modifiers().testFlag(Qt::ControlModifier) ? 127 : 8; break;
    case Qt::Key_Delete: return false;
    case Qt::Key_Return:
    case Qt::Key_Enter: code = 13; break;
    default:
        if (event->text().isEmpty())
            return false; // not a character: the box moves its cursor as usual
        code = event->text().at(0).unicode();
        break;
    }
    const QString before = boxText(box);
    const DetailKey k = detailKey(box, before, code, state_.maxlen, state_.firstkey);
    if (k.enterHint) {
        showMessage(enterKeyHint());
        return true;
    }
    if (k.text != before)
        setBoxText(box, k.text);
    return !k.delivered;
}

bool RaceScreen::eventFilter(QObject* watched, QEvent* event)
{
    const auto lane = std::find(lanes_.begin(), lanes_.end(), watched);
    if (lane != lanes_.end()) {
        const int index = static_cast<int>(lane - lanes_.begin());
        QLabel* l = *lane;
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            if (l->isEnabled())
                laneClicked(index);
            return true;
        case QEvent::KeyPress: {
            // Enter or the menu key opens the runner's menu, as a click does.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Menu) {
                laneClicked(index);
                return true;
            }
            break;
        }
        case QEvent::ContextMenu:
            laneClicked(index);
            return true;
        case QEvent::FocusIn:
            // The label with the focus shows a frame, unless it is the one highlighted already.
            if (index != selectedlane_)
                l->setFrameShape(QFrame::Box);
            break;
        case QEvent::FocusOut:
            if (index != selectedlane_)
                l->setFrameShape(QFrame::NoFrame);
            break;
        default:
            break;
        }
        return QDialog::eventFilter(watched, event);
    }
    // The focus handlers follow the focus from control to control on this screen; the focus leaving with
    // the window (a message box, another window) or for a list's popup and coming back is no move.
    const bool focusMove = (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
                           static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
                           static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    if (const auto box = detailBoxOf(watched)) {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (focusMove && *box != DetailBox::Time)
                boxGotFocus(*box);
            break;
        case QEvent::FocusOut:
            if (focusMove)
                boxLostFocus(*box);
            break;
        case QEvent::KeyPress:
            return boxKeyPressed(*box, static_cast<QKeyEvent*>(event));
        default:
            break;
        }
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn && focusMove && (watched == exit_ || watched == rating_)) {
        hintLine_->setText(kProceedHint);
        statusLine_->setText(watched == exit_ ? QStringLiteral("Exit back to main menu")
                                              : QStringLiteral("Show suggested bets to screen."));
    }
    return QDialog::eventFilter(watched, event);
}

void RaceScreen::mouseReleaseEvent(QMouseEvent* event)
{
    // A click on the screen's own background takes the highlight off the selected runner.
    if (childAt(event->position().toPoint()) == nullptr)
        removeHighlight();
    QDialog::mouseReleaseEvent(event);
}

void RaceScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return; // the screen has no cancel button
    if (event->key() == Qt::Key_F1) {
        showScreenHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

void RaceScreen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!centred_) {
        centred_ = true;
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    if (!state_.entries.empty())
        installStateHooks();
}

void RaceScreen::closeEvent(QCloseEvent* event)
{
    // The window's close box closes the race screen without writing anything.
    removeStateHooks();
    QDialog::closeEvent(event);
}

void RaceScreen::done(int result)
{
    removeStateHooks();
    QDialog::done(result);
}

void RaceScreen::installStateHooks()
{
    state_.checkRaceDetails = [this] { return checkraceinfo(); };
    state_.raceDetailTexts = [this] { return detailTexts(); };
    state_.showLaneStatus = [this] { showlanestatus(); };
    stateHooksInstalled_ = true;
}

void RaceScreen::removeStateHooks()
{
    if (!stateHooksInstalled_)
        return;
    state_.checkRaceDetails = nullptr;
    state_.raceDetailTexts = nullptr;
    state_.showLaneStatus = nullptr;
    stateHooksInstalled_ = false;
}

} // namespace tarvex
