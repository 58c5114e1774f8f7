/*
 * Builds and runs the analysis dialog, in which a black picture panel shows one of several views
 * of the suggested bets. The constructor makes the controls from design tables, chains their tab
 * order, greys those whose hook is absent and then lets the formLoad hook finish. The first show
 * queues an activation, which fills the criteria lists, writes the race line and draws the
 * seeding. Later clicks redraw the panel from the shared race and rating state or open a child
 * screen through a hook, and a child that reports it was shown brings a new activation. The dialog
 * closes with accept for printing and reject for going back.
 */
#include "analysis/screens/PrPV.h"

#include "analysis/BetViews.h"
#include "analysis/RaceLine.h"
#include "analysis/SeedingSort.h"
#include "analysis/SeedingView.h"
#include "analysis/screens/AnalysisHelp.h"
#include "platform/Dialogs.h"
#include "platform/SurfaceFont.h"
#include "platform/Twips.h"
#include "platform/Version.h"
#include "platform/ui/FocusedButton.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ScreenLayout.h"
#include "race/GraphData.h"
#include "rating/StartRating.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace tarvex {
namespace {

// The dynamic property in which describe() leaves a control's help number and helpContextOfFocus()
// finds it; both must use this one name.
const char* const kHelpContextProperty = "helpContext";

// The design's face for every control of the screen.
const QString kFace = QStringLiteral("MS Sans Serif");

// Goes through platformFamily because the design's face may not exist under that name on the
// running system.
QFont screenFont(double points, bool bold = false)
{
    QFont font(SurfaceFont::platformFamily(kFace));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Text and background colours; a disabled control keeps the style's greyed text.
void setColours(QWidget* w, const QColor& text, const QColor& background)
{
    // Starts from the widget's own palette so that the roles not set here keep their colours.
    QPalette palette = w->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    palette.setColor(QPalette::Window, background);
    w->setPalette(palette);
    // Without this a child widget such as a label would not paint its Window colour and the parent
    // would show through.
    w->setAutoFillBackground(true);
}

// The tooltip, which is also the accessible description, and the F1 help context.
void describe(QWidget* w, const QString& tip, int helpContext)
{
    // An empty tip is skipped, so a button without one gets no accessible description either.
    if (!tip.isEmpty()) {
        w->setToolTip(tip);
        w->setAccessibleDescription(tip);
    }
    // Zero means no page of its own: the property stays unset and F1 climbs to the parent. A
    // report button, made with 0, ends at the dialog's kHelpContext this way.
    if (helpContext > 0)
        w->setProperty(kHelpContextProperty, helpContext);
}

// Makes a button of the screen's common kind, leaving its place and its click handler to the
// caller. The accessible name is the caption without its access-key marks, so a screen reader does
// not meet the ampersands.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip,
                        int helpContext, double points, bool bold)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(stripAccessKey(caption));
    button->setFont(screenFont(points, bold));
    // Enter does not press a button that has not the focus.
    button->setAutoDefault(false);
    describe(button, tip, helpContext);
    return button;
}

// One cell of the criteria grid. The cell's position in the table sets where the list stands on
// the screen, while search sets its slot in lists_, and the two orders differ: Seedlist stands
// sixth in the top row but has number 3 and so goes to lists_[2].
struct CriteriaListDesign {
    // Also the list's object name; a null name marks an empty cell, which both the layout and the
    // tab order skip.
    const char* name;
    const char* label;
    int search; // its number in the search (1 to 20)
};

// The twenty criteria lists in their three rows on the screen, left to right.
constexpr std::array<std::array<CriteriaListDesign, 7>, 3> kCriteriaRows{{
    {{{"Hachlist", "# Nos(#*)", 1},
      {"Notelist", "Note(N*)", 2},
      {"Ratelist", "Rating (R*)", 5},
      {"TGlist", "Time Ave(T*)", 4},
      {"L2Flist", "L2Fin (L2*)", 6},
      {"Seedlist", "Seed (S*)", 3},
      {"FCList", "FCalc (FC*)", 7}}},
    {{{"Purselist", "PRIZE Money (PM*)", 12},
      {"JumpedList", "Starters (St*)", 15},
      {"KgList", "Wt CD (Kg*)", 9},
      {"Distlist", "Distance (D*)", 11},
      {"TABList", "TAB No (Ta*)", 10},
      {"DollSRlist", "$Srate (SR$*)", 18},
      {nullptr, nullptr, 0}}},
    {{{"RaceTypeList", "Race type (Rt*)", 16},
      {"DistUDList", "+/- Dist(Di*)", 13},
      {"CondList", "Cond (Co*)", 17},
      {"SPriceList", "SP$(SP*)", 14},
      {"Placelist", "PLace(Pl*)", 8},
      {"SRList", "SR % (SR*)", 20},
      {"RunsList", "Runs (Ru*)", 19}}},
}};

// The text of one report button; its index in the table is the report number passed to the
// showReport hook.
struct ReportButtonDesign {
    const char* caption;
    const char* tip;
};

// The order matters: moving an entry would put its caption on a button that asks for another
// report.
constexpr std::array<ReportButtonDesign, 8> kReportButtons{{
    {"Report&1(N*#*)", "Show strike rate of each type of notation(W/P etc) then each # number."},
    {"Report&2(#*)", "Show strike rate of each # number."},
    {"Report&3(T*)", "Show strike rateT1 to T6 (top 6 of time graphs)."},
    {"Report&4(R*)", "Show strike rate Tarvex's rating ( 1 to 10)  "},
    {"Report&5(S*)", "Show strike Tarvex's top6 seed ( 1 to 6) this is the position in the top 6 disregarding # number.  "},
    {"Report&6 (L2*)", "Show strike rate Tarvex's last 2 finish calculation ( Win and orPlace)."},
    {"Report&7(FC*)", "Show strike rate by Tarvex's finish calc calculation ( Win and /or Place)."},
    {"Report&8(Ta*)", "Strike rate by TAB number ( Win and or Place)."},
}};

// One view option. Its index in the table is also its button id and the case that Showoption_Click
// draws, so entries can be moved on the screen through top but not within the table.
struct OptionDesign {
    const char* caption;
    const char* tip;
    // In twips from the top of the dialog; the options stand 240 apart.
    int top;
    int helpContext;
};

// View options by index; on the screen they stand in the order 0, 4, 1, 2, 3 from the top.
constexpr std::array<OptionDesign, 5> kOptions{{
    {"Show top 6 by seeding .", "Show Tarvexs top 6 seeding.", 3120, 800},
    {"Show as Always 3,4,5.", "Show as an Always Trifecta/Quinella for 2,4,or 5 Horses", 3600, 801},
    {"Show as Leg in Trifecta.", "Show as a leg in style Trifecta.", 3840, 802},
    {"Show 2 best Win/Place.", "Single out the top 2 Win Place bets", 4080, 800},
    {"Top 6 by prominence.", "Show listed by form prominence.", 3360, 800},
}};

// Shown until the first click on the box; from then on the caption is one of the two below, which
// have no full stop.
const QString kJockeyLoaded = QStringLiteral("Jockey rating included.");
const QString kJockeyIncluded = QStringLiteral("Jockey rating included");
const QString kJockeyLeftOut = QStringLiteral("Jockey rating not included");

// The client area holds every control whole: the design's outer size (9285 by 6600 twips) is smaller
// than the extent of its picture box.
constexpr int kClientWidth = 9285;
// The picture box starts at 3000 and is 3615 high, which gives 6615.
constexpr int kClientHeight = 6615;

} // namespace

// The steps build on each other: the tab order and the enabling both use the controls that
// buildControls() makes, and the formLoad hook comes last so that it meets a finished screen.
PrPV::PrPV(RaceState& race, RatingState& rating, PrPVHooks hooks, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , race_(race)
    , rating_(rating)
    , hooks_(std::move(hooks))
{
    registerAnalysisScreenHelp();
    setObjectName(QStringLiteral("PrPV"));
    setWindowTitle(caption());
    // Set before the controls are built, because the criteria labels inherit this size and start
    // their fitting from it.
    setFont(screenFont(8.25));
    setColours(this, Qt::black, Qt::white);
    setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    // The end of the F1 search: a control with no number of its own, nor one on its frame, gets
    // this one.
    setProperty(kHelpContextProperty, kHelpContext);
    buildControls();
    setTabOrder();
    enableHookedControls();
    if (hooks_.formLoad)
        hooks_.formLoad(*this);
}

PrPV::~PrPV() = default;

QString PrPV::caption()
{
    return QStringLiteral("Tarvex rating and history view: Version ") + QString::number(kVersionMajor)
        + QStringLiteral(" Rev ") + QString::number(kVersionRevision);
}

// Creates the controls and connects their handlers. Positions are in the design's twips, and each
// control is a child of the dialog or of the criteria frame, so Qt deletes it with the screen.
void PrPV::buildControls()
{
    raceLine_ = new QLabel(this);
    raceLine_->setObjectName(QStringLiteral("Label1"));
    raceLine_->setTextFormat(Qt::PlainText);
    raceLine_->setAlignment(Qt::AlignCenter);
    raceLine_->setFont(screenFont(8.25));
    setColours(raceLine_, QColor(255, 255, 0), QColor(0, 64, 0));
    placeTwips(raceLine_, 0, 0, 9255, 255);

    buildCriteriaBlock();

    noData_ = new QLabel(QStringLiteral("No data file available"), this);
    noData_->setObjectName(QStringLiteral("NoData"));
    noData_->setAlignment(Qt::AlignCenter);
    setColours(noData_, Qt::red, Qt::white);
    placeTwips(noData_, 6720, 2880, 2535, 255);
    noData_->hide();

    picture_ = new PictureBox(this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    placeTwips(picture_, 0, 3000, 6675, 3615);
    picture_->setAccessibleName(QStringLiteral("Suggested bets"));
    describe(picture_, QStringLiteral("Shows bets as per selected button below."), 800);
    // Lets the panel take the focus by Tab or a click, so that it can stand in the tab order and
    // F1 on it finds its page.
    picture_->setFocusPolicy(Qt::StrongFocus);
    picture_->surface().setFont(SurfaceFont{kFace, 8.25});
    picture_->surface().setForeColor(Qt::white);
    picture_->setBackColor(Qt::black);

    optionGroup_ = new QButtonGroup(this);
    optionGroup_->setExclusive(true);
    for (int i = 0; i < 5; ++i) {
        const OptionDesign& d = kOptions[static_cast<std::size_t>(i)];
        auto* option = new QRadioButton(QString::fromLatin1(d.caption), this);
        option->setObjectName(QStringLiteral("Showoption_%1").arg(i));
        option->setAccessibleName(option->text());
        option->setFont(screenFont(8.25, true));
        setColours(option, Qt::black, Qt::white);
        describe(option, QString::fromLatin1(d.tip), d.helpContext);
        placeTwips(option, 6720, d.top, 2535, 255);
        // The id given here is what idClicked passes on, so it must stay equal to the table index.
        optionGroup_->addButton(option, i);
        options_[static_cast<std::size_t>(i)] = option;
    }
    // idClicked answers a click by the user and not setChecked(), which is why
    // selectSeedingOption() can mark an option without drawing twice. Clicking the option already
    // chosen still arrives here and draws its view again.
    connect(optionGroup_, &QButtonGroup::idClicked, this, [this](int index) { Showoption_Click(index); });

    jockey_ = new QCheckBox(kJockeyLoaded, this);
    jockey_->setObjectName(QStringLiteral("Jockonoff"));
    jockey_->setAccessibleName(kJockeyLoaded);
    jockey_->setFont(screenFont(8.25));
    setColours(jockey_, Qt::black, Qt::white);
    describe(jockey_, QStringLiteral("Changes rating valure to show with or without Jockey rating."), 803);
    placeTwips(jockey_, 6720, 4440, 2535, 315);
    // The handler is not given the tick, because the state that counts is rating_.jockeyout.
    connect(jockey_, &QCheckBox::clicked, this, [this] { Jockonoff_Click(); });

    jockeyTrainer_ = makeButton(this, QStringLiteral("Command7"), QStringLiteral("&Jockey/Trainer reports"), QString(),
                                804, 8.25, true);
    placeTwips(jockeyTrainer_, 6720, 4800, 2535, 300);
    connect(jockeyTrainer_, &QPushButton::clicked, this, [this] {
        // The button is greyed when the hook is absent; the test here keeps an empty function from
        // being called, which would throw.
        if (hooks_.jockeyTrainerReports)
            afterChildScreen(hooks_.jockeyTrainerReports());
    });

    allRunners_ = makeButton(this, QStringLiteral("Command8"), QStringLiteral("Sh&ow all by Rating  etc."),
                             QStringLiteral("Shows a list of all Horses and their key personal data."), 805, 8.25, true);
    placeTwips(allRunners_, 6720, 5160, 2535, 300);
    connect(allRunners_, &QPushButton::clicked, this, [this] {
        if (hooks_.showAllRunners)
            afterChildScreen(hooks_.showAllRunners());
    });

    timeGraphs_ = makeButton(this, QStringLiteral("Command4"), QStringLiteral("&Show time graphs /data."),
                             QStringLiteral("Load Time graphs and last 5 start data."), 100, 8.25, true);
    placeTwips(timeGraphs_, 6720, 5520, 2535, 300);
    connect(timeGraphs_, &QPushButton::clicked, this, [this] { Command4_Click(); });

    printTop6_ = makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Print top 6"), QStringLiteral("Print "), 807,
                            9.75, true);
    placeTwips(printTop6_, 6720, 5880, 2535, 300);
    connect(printTop6_, &QPushButton::clicked, this, [this] { Command2_Click(); });

    help_ = makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"), QStringLiteral("Load HELP"), 800, 9.75, true);
    placeTwips(help_, 6720, 6240, 1080, 285);
    connect(help_, &QPushButton::clicked, this, [this] { Command3_Click(); });

    goBack_ = makeButton(this, QStringLiteral("Command1"), QStringLiteral("Go &back"),
                         QStringLiteral("Go back to race information"), 800, 9.75, true);
    placeTwips(goBack_, 7920, 6240, 1335, 285);
    connect(goBack_, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

// Lays out the criteria grid, the report buttons and the search's buttons inside one frame, so
// positions here count from the frame's corner, 240 twips below the top of the dialog.
void PrPV::buildCriteriaBlock()
{
    criteria_ = new QFrame(this);
    criteria_->setObjectName(QStringLiteral("Frame1"));
    criteria_->setFrameShape(QFrame::NoFrame);
    setColours(criteria_, Qt::black, Qt::white);
    placeTwips(criteria_, 0, 240, 9255, 2535);

    // Three rows of lists, each list under its caption label.
    constexpr int kColumnWidth = 1110;
    constexpr int kListWidth = 1065;
    // Label 195 and list 315 make 510, which leaves a gap of 30. The third row starts at 1080 and
    // its lists end at 1590, clear of the buttons at 1680.
    constexpr int kRowHeight = 540;
    constexpr int kLabelHeight = 195;
    constexpr int kListHeight = 315;
    for (std::size_t row = 0; row < kCriteriaRows.size(); ++row) {
        for (std::size_t column = 0; column < kCriteriaRows[row].size(); ++column) {
            const CriteriaListDesign& d = kCriteriaRows[row][column];
            // The second row has six lists, so its seventh cell is filler.
            if (!d.name)
                continue;
            const int left = static_cast<int>(column) * kColumnWidth;
            const int top = static_cast<int>(row) * kRowHeight;
            auto* label = new QLabel(QString::fromLatin1(d.label), criteria_);
            label->setObjectName(QStringLiteral("Label_") + QString::fromLatin1(d.name));
            label->setTextFormat(Qt::PlainText);
            // Placed before the fitting below, which compares the caption with the label's width.
            placeTwips(label, left, top, kColumnWidth, kLabelHeight);
            // A caption wider than its column takes a smaller font rather than being cut by the next.
            QFont font = label->font();
            // From 8.25 points the size falls by 0.25 at a time, nine steps at most. It stops at 6
            // points even when the caption is still too wide, so a long caption cannot shrink out
            // of reading size.
            while (QFontMetrics(font).horizontalAdvance(label->text()) > label->width() && font.pointSizeF() > 6.0) {
                font.setPointSizeF(font.pointSizeF() - 0.25);
                label->setFont(font);
            }
            auto* list = new ListBox(criteria_);
            list->setObjectName(QString::fromLatin1(d.name));
            list->setEditable(false);
            // Qt names the list by its chosen entry and relates it to its caption, the label's buddy.
            label->setBuddy(list);
            placeTwips(list, left, top + kLabelHeight, kListWidth, kListHeight);
            // Search numbers run from 1 and slots from 0; criteriaList() undoes the same shift.
            lists_[static_cast<std::size_t>(d.search - 1)] = list;
        }
    }
    raceTypeCodes_ = new ListBox(criteria_);
    raceTypeCodes_->setObjectName(QStringLiteral("RaceTypeloc"));
    raceTypeCodes_->hide();

    // The report buttons in two rows of four (0, 2, 4, 6 above 1, 3, 5, 7), the search's two buttons
    // beside them.
    constexpr int kButtonsTop = 1680;
    // Buttons are paired by column: number 5 has i / 2 = 2 and i % 2 = 1, so it stands at 2460
    // across and 2040 down.
    constexpr int kReportWidth = 1230;
    for (int i = 0; i < 8; ++i) {
        const ReportButtonDesign& d = kReportButtons[static_cast<std::size_t>(i)];
        QPushButton* button = makeButton(criteria_, QStringLiteral("Reports_%1").arg(i), QString::fromLatin1(d.caption),
                                         QString::fromLatin1(d.tip), 0, 8.25, true);
        placeTwips(button, (i / 2) * kReportWidth, kButtonsTop + (i % 2) * 360, kReportWidth - 45, 300);
        // Takes i by value, since the loop variable is gone by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, i] {
            if (hooks_.showReport)
                afterChildScreen(hooks_.showReport(*this, i));
        });
        reports_[static_cast<std::size_t>(i)] = button;
    }
    strikeRate_ = makeButton(criteria_, QStringLiteral("Command5"), QStringLiteral("&Show stri&ke rate"), QString(), 0,
                             8.25, true);
    placeTwips(strikeRate_, 4 * kReportWidth + 120, kButtonsTop, 1500, 300);
    connect(strikeRate_, &QPushButton::clicked, this, [this] {
        if (hooks_.showStrikeRate)
            afterChildScreen(hooks_.showStrikeRate(*this));
    });
    resetAll_ = makeButton(criteria_, QStringLiteral("Command6"), QStringLiteral("&Reset all"),
                           QStringLiteral("Reset all factors to a null field."), 0, 8.25, true);
    placeTwips(resetAll_, 4 * kReportWidth + 120, kButtonsTop + 360, 1500, 300);
    // Unlike its neighbours it opens no child screen, so no activation follows and the panel stays
    // as it is.
    connect(resetAll_, &QPushButton::clicked, this, [this] {
        if (hooks_.resetAll)
            hooks_.resetAll(*this);
    });

    first_ = makeButton(criteria_, QStringLiteral("First"), QStringLiteral("1st p&lace report"),
                        QStringLiteral("Show a report on all 1st place getters along with prominence this racewith matching factors."),
                        805, 8.25, false);
    // Right of the last list column, which ends at 6 * 1110 + 1065 = 7725.
    placeTwips(first_, 7920, 720, 1215, 495);
    connect(first_, &QPushButton::clicked, this, [this] { First_Click(); });
}

// Sets a tab order that differs from the layout: the print, help and back buttons come first, then
// the first four options and the panel, then the lists row by row. A control added to the screen
// needs a place in this chain too.
void PrPV::setTabOrder()
{
    std::vector<QWidget*> order{printTop6_, help_, goBack_, options_[0], options_[1], options_[2], options_[3], picture_};
    for (std::size_t row = 0; row < kCriteriaRows.size(); ++row)
        for (const CriteriaListDesign& d : kCriteriaRows[row])
            if (d.name)
                order.push_back(lists_[static_cast<std::size_t>(d.search - 1)]);
    order.push_back(strikeRate_);
    order.push_back(resetAll_);
    for (QPushButton* button : reports_)
        order.push_back(button);
    for (QWidget* w : {static_cast<QWidget*>(jockey_), static_cast<QWidget*>(allRunners_),
                       static_cast<QWidget*>(timeGraphs_), static_cast<QWidget*>(jockeyTrainer_),
                       static_cast<QWidget*>(options_[4]), static_cast<QWidget*>(first_)})
        order.push_back(w);
    // Qt links two widgets per call, so the pairs are joined from the front, each one starting
    // where the last ended. The QWidget:: prefix is needed because this class's own setTabOrder()
    // hides Qt's.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Greys every control whose work is done by an absent hook. The first four options, the jockey
// box, and the print, help and back buttons need no hook and stay enabled.
void PrPV::enableHookedControls()
{
    // The lists follow the strike-rate hook alone: with only showReport given, the report buttons
    // work while all twenty lists are grey.
    const bool search = static_cast<bool>(hooks_.showStrikeRate);
    for (QComboBox* list : lists_)
        list->setEnabled(search);
    strikeRate_->setEnabled(search);
    resetAll_->setEnabled(static_cast<bool>(hooks_.resetAll));
    for (QPushButton* button : reports_)
        button->setEnabled(static_cast<bool>(hooks_.showReport));
    first_->setEnabled(static_cast<bool>(hooks_.prominence));
    options_[4]->setEnabled(static_cast<bool>(hooks_.top6prominence));
    jockeyTrainer_->setEnabled(static_cast<bool>(hooks_.jockeyTrainerReports));
    allRunners_->setEnabled(static_cast<bool>(hooks_.showAllRunners));
    timeGraphs_->setEnabled(static_cast<bool>(hooks_.showdataviewtop10));
}

// Takes the search number, not the screen position: 3 gives Seedlist. Any number outside 1 to
// CriteriaCount gives null, so callers must test the result.
QComboBox* PrPV::criteriaList(int k) const
{
    if (k < 1 || k > CriteriaCount)
        return nullptr;
    return lists_[static_cast<std::size_t>(k - 1)];
}

// Works the path out from the application folder until the first activation has stored it.
QString PrPV::helpFile() const
{
    return helpFile_.isEmpty() ? helpFileIn(race_.appfolder) : helpFile_;
}

void PrPV::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog that is hidden and shown again keeps the place the user gave it and is not
    // activated a second time from here.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    if (const QScreen* screen = this->screen()) {
        // The frame with its title bar is centred, not just the client area, and move() also
        // places the frame's corner.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // The first activation runs once the screen is on show, from the event loop that shows it.
    QTimer::singleShot(0, this, [this] {
        // The screen may have been closed before the timer ran. If it was destroyed, the timer
        // does not fire at all, as this is its context object.
        if (isVisible())
            Form_Activate();
    });
}

// F1 is answered first, then noCancelScreenKey() may take the key, and what is left goes to
// QDialog, where Escape would reject the dialog.
void PrPV::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        showHelp(helpFile(), helpContextOfFocus());
        return;
    }
    if (noCancelScreenKey(this, event))
        return;
    QDialog::keyPressEvent(event);
}

// Climbs from the control with the focus to the first widget that carries a help number.
int PrPV::helpContextOfFocus() const
{
    for (const QWidget* w = focusWidget(); w; w = w->parentWidget()) {
        const QVariant context = w->property(kHelpContextProperty);
        if (context.isValid())
            return context.toInt();
        // Keeps the search inside this screen, so a number on the window that owns it is not
        // picked up.
        if (w == this)
            break;
    }
    // Reached when no control has the focus.
    return kHelpContext;
}

// Brings the screen up to date, both on first show and after a child screen.
void PrPV::Form_Activate()
{
    // A call that comes in while one is running, for instance from a hook, is dropped. The flag is
    // cleared only at the end, so an early return added in between would block each later
    // activation.
    if (activating_)
        return;
    activating_ = true;
    setWindowTitle(caption());
    helpFile_ = helpFileIn(race_.appfolder);
    // The first list stands for all twenty: with one entry or none they count as unfilled, and a
    // later activation tries again.
    if (lists_[0]->count() <= 1 && hooks_.fillquerylists)
        hooks_.fillquerylists(*this);
    raceLine_->setText(raceLine(race_, QDate::currentDate()));
    // While searchdone is set the panel and the chosen option are left alone, so an activation
    // does not draw the seeding over what is there.
    if (!rating_.searchdone) {
        showtop6seeding(picture_->surface(), race_, rating_, manualMode_);
        selectSeedingOption();
    }
    activating_ = false;
}

// Brings the option marks back in line with the panel; the exclusive group clears the option
// chosen before. Both callers draw the seeding just before.
void PrPV::selectSeedingOption()
{
    // Selecting the option from here does not run its handler: the seeding view was just drawn.
    options_[0]->setChecked(true);
    options_[0]->setFocus(Qt::OtherFocusReason);
}

// Takes a child hook's answer: true means a screen was shown and this one needs refreshing, false
// leaves it untouched.
void PrPV::afterChildScreen(bool shown)
{
    if (shown)
        Form_Activate();
}

// Draws the view with the given index. Only the seeding sorts the rating rows first; views 1 to 3
// draw from the top six as they stand, so they show the result of the latest seeding.
void PrPV::Showoption_Click(int index)
{
    DrawingSurface& surface = picture_->surface();
    switch (index) {
    case 0:
        rating_.ratingview = RatingView::WholeField;
        sortRatingsForSeeding(rating_.ratings);
        showtop6seeding(surface, race_, rating_, manualMode_);
        break;
    case 1:
        showalways345(surface, rating_.top6);
        break;
    case 2:
        showlegintrifecta(surface, rating_.top6);
        break;
    case 3:
        showbest2winplace(surface, rating_.top6);
        break;
    case 4:
        // This hook gets only the surface to draw on and is separate from the prominence hook
        // behind the 1st place button.
        if (hooks_.top6prominence)
            hooks_.top6prominence(surface);
        break;
    default:
        break;
    }
}

// Flips the jockey switch by the stored flag rather than the tick: when jockeyout is false, a
// click sets it, changes the caption to "not included" and rates without the points, and the next
// click undoes this.
void PrPV::Jockonoff_Click()
{
    if (!rating_.jockeyout) {
        rating_.jockeyout = true;
        jockey_->setText(kJockeyLeftOut);
    } else {
        rating_.jockeyout = false;
        jockey_->setText(kJockeyIncluded);
    }
    jockey_->setAccessibleName(jockey_->text());
    // Rate and seed the whole field again, with or without the jockey points, into the rating rows and
    // the top six.
    rating_.ratingview = RatingView::WholeField;
    // Must follow the two settings above, since the rating is made from rating_, and must precede
    // the drawing, which would otherwise show the old ratings.
    startrating(race_, rating_);
    showtop6seeding(picture_->surface(), race_, rating_, manualMode_);
    // The panel now shows the seeding whatever view was chosen before, so the option has to move
    // with it.
    selectSeedingOption();
}

void PrPV::Command2_Click()
{
    // Set before closing so that whoever opened the dialog finds the request when it returns;
    // nothing is printed here.
    rating_.printtop6 = true;
    accept();
}

// Opens the screen's general page wherever the focus is, while F1 goes by the focused control.
void PrPV::Command3_Click()
{
    showHelp(helpFileIn(race_.appfolder), kHelpContext);
}

void PrPV::Command4_Click()
{
    // Tested first so that no graph data are read when there is no screen to show them.
    if (!hooks_.showdataviewtop10)
        return;
    // Loaded before the hook runs, so that its screen opens on data just read.
    loadGraphData(race_, manualMode_);
    afterChildScreen(hooks_.showdataviewtop10());
}

void PrPV::First_Click()
{
    if (hooks_.prominence)
        afterChildScreen(hooks_.prominence());
}

// Closes with the rejected result and leaves printtop6 alone, which sets it apart from the print
// button's accept.
void PrPV::Command1_Click()
{
    reject();
}

} // namespace tarvex
