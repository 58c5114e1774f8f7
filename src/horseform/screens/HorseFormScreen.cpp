/*
 * Runs the dialog for editing one horse's entry in this race and its last two starts. The
 * constructor builds the controls, then formLoad fills the lists and reads the stored record into
 * race_.thishorse, which fills the boxes. eventFilter passes focus and typing through the entry
 * rules: a box's state goes out as an EditState, comes back changed, and is put into the box and
 * race_. Leaving a box stores its text in race_.thishorse. Save checks texts and record together
 * and closes once the record is written; Back clears the record and closes. Lists must be filled
 * before values, since refilling a list drops its selection.
 */
#include "horseform/screens/HorseFormScreen.h"

#include "horseform/EntryRules.h"
#include "horseform/FormFill.h"
#include "horseform/HorseSave.h"
#include "horseform/screens/ClickableLabel.h"
#include "horseform/screens/HorseFormHelp.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/RecordFile.h"
#include "platform/Twips.h"
#include "platform/Version.h"
#include "platform/ui/FocusedButton.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ScreenLayout.h"
#include "race/RaceCodes.h"
#include "race/RaceFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <algorithm>

namespace tarvex {
namespace {

constexpr int kHelpContext = 600;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kDarkBlue(0, 0, 128);
const QColor kPaleGreen(192, 255, 192);
const QColor kPaleYellow(255, 255, 192);
const QColor kLightGrey(224, 224, 224);
const QColor kGreen(0, 128, 0);

// Works on a copy of the widget's palette, so roles not named here keep their colours. With `fill`
// false the auto-fill setting is left as it was, not switched off.
void setColours(QWidget* w, const QColor& background, const QColor& text, bool fill)
{
    QPalette p = w->palette();
    // Three roles are needed because Qt paints labels and frames with Window, text fields with
    // Base and buttons with Button. One call then suits whichever kind of widget comes in.
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, background);
    // The text colour is that of an enabled control only: a disabled one keeps the greyed text that
    // tells the user it does nothing.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(group, role, text);
    w->setPalette(p);
    // A plain label or frame does not paint its own background, so without auto-fill its new
    // colour would not show.
    if (fill)
        w->setAutoFillBackground(true);
}

// What a screen reader reads of a box by its caption's text. A text box takes the text as its accessible
// name; a list keeps Qt's own naming, by its current text, with the caption as its label. Qt finds that
// label only among the list's siblings: a list whose caption stands outside its frame takes the text as
// the name it is heard by while it is empty (Qt would name it by the frame's title), and as its
// description while that is still `describedBefore` (none yet, or the caption's earlier text: not a
// tooltip of its own).
void nameByCaptionText(const QLabel* caption, QWidget* box, const QString& text, const QString& describedBefore)
{
    const bool list = qobject_cast<QComboBox*>(box) != nullptr;
    // The gender list shares Frame3_ with its caption, so it is not outside. The last start's
    // weight list sits in Frame1_ while its caption belongs to the dialog, so it is outside and
    // takes the text as its name.
    const bool outside = list && caption->parentWidget() != box->parentWidget();
    if (!list || outside)
        box->setAccessibleName(text);
    // On the first call `describedBefore` is a null string, which Qt compares as equal to an empty
    // description, so a list with no description yet gets one.
    if (outside && box->accessibleDescription() == describedBefore)
        box->setAccessibleDescription(text);
}

// A caption names its box: it becomes the caption label's buddy (the box is labelled by it).
void nameByCaption(QLabel* caption, QWidget* box)
{
    caption->setBuddy(box);
    nameByCaptionText(caption, box, caption->text(), QString());
}

// Sets a caption, and what a screen reader reads of its box by it.
void setCaption(QLabel* caption, const QString& text)
{
    // The old text must be read before setText replaces it: nameByCaptionText compares it with the
    // list's description to tell a description it gave earlier from one that came from elsewhere.
    const QString before = caption->text();
    caption->setText(text);
    // A caption without a buddy just changes its text. With one, the box follows: when "Lengths
    // lost by" turns into "Lengths won by", the accessible name of its text box changes too.
    if (QWidget* box = caption->buddy())
        nameByCaptionText(caption, box, text, before);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The captions left of each start's frame, by index: hidden and shown with their frame.
constexpr int kLastStartCaptions[] = {2, 3, 6, 7, 9, 10, 15, 18};
constexpr int kStartBeforeCaptions[] = {8, 11, 12, 16, 17, 19, 20};

// A list's entries replaced, with none selected.
void refill(QComboBox* list, const QStringList& entries)
{
    list->clear();
    list->addItems(entries);
    // Adding entries to an empty QComboBox makes Qt select the first one. Without this step an
    // unanswered list would read as if its first entry had been chosen.
    list->setCurrentIndex(-1);
}

// The two start frames' captions of a filled form, in red.
void showFrameCaptions(QGroupBox* frame1, QGroupBox* frame2, const FilledForm& f)
{
    // Both fill paths call this after applyValues. The palette is copied, changed in one role and
    // set again, so the frames keep the backgrounds buildControls gave them.
    for (QGroupBox* frame : {frame1, frame2}) {
        QPalette p = frame->palette();
        p.setColor(QPalette::WindowText, paletteColor(12));
        frame->setPalette(p);
    }
    frame1->setTitle(f.frame1Caption);
    frame2->setTitle(f.frame2Caption);
}

// Boxes whose plain colours are dark blue on white (the lists and the weight and barrier boxes).
bool plainBlue(FormBox b)
{
    return b == FormBox::Betcombo1 || b == FormBox::Betcombo3 || b == FormBox::Betcombo4 ||
           b == FormBox::Trackcond0 || b == FormBox::Trackcond1;
}

} // namespace

// The order matters: buildControls creates the widgets that formLoad fills. horsesaved is cleared
// first, so it reads false until a save succeeds, however the dialog is closed. The title set here
// lasts until formLoad replaces it with the one that carries the version.
HorseFormScreen::HorseFormScreen(RaceState& race, HorseFormHooks hooks, QWidget* parent)
    : QDialog(parent), race_(race), hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("horsein"));
    registerHorseFormHelp();
    setWindowTitle(QStringLiteral("Horse form for this race and last 2 races."));
    buildControls();
    race_.horsesaved = false;
    formLoad();
}

HorseFormScreen::~HorseFormScreen() = default;

void HorseFormScreen::setRaceLine(const QString& text) { Racestuff_->setText(text); }

void HorseFormScreen::setBackCaption(const QString& caption) { Command_[1]->setText(caption); }

// The result is filled by position, and its order differs from that of the vector: TRClick (b[2])
// comes before ZeroJo (b[1]). The indexes follow the order in which buildControls pushes the
// buttons, so a change to that table must be matched here, or a button would be handed over in
// another's role.
JockeyTrainerControls HorseFormScreen::jockeyTrainerControls() const
{
    const auto& b = jockeyTrainerButtons_; // JOClick, ZeroJo, TRClick, ZeroTr, Bothreport, JoReport, TrReport
    return {Jolist_,   TRlist_, JoListLoc_, TRListloc_, Jockey_, Trainer_, Jockname_, Trainername_, JSrate_, b[0],
            b[2],      b[1],    b[3],       b[4],       b[5],    b[6],     JOTRUse_,  static_cast<QComboBox*>(box(FormBox::Betcombo4))};
}

// ---------------------------------------------------------------------------------------------------
// The controls, at their places in twips.

void HorseFormScreen::buildControls()
{
    // Set on the dialog so that the controls inherit it. The strike rate label later copies this
    // bold font and changes its size alone.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    setFixedSize(twipsToPixels(9315), twipsToPixels(6630));
    setColours(this, kWhite, kBlack, true);

    // Gives a widget its place in the form's entry discipline. The "formBox" number is what
    // eventFilter goes by, so a widget without it would get plain Qt behaviour. Context menu and
    // drops are turned off because text arriving that way would bypass the key rules. The widget
    // goes into boxes_ before showPlain, which is given just the id and has to look the widget up.
    auto registerBox = [this](QWidget* w, FormBox b) {
        w->setObjectName(formBoxObjectName(b));
        w->setProperty("formBox", static_cast<int>(b));
        w->installEventFilter(this);
        w->setContextMenuPolicy(Qt::NoContextMenu);
        w->setAcceptDrops(false);
        boxes_[static_cast<std::size_t>(b)] = w;
        showPlain(b);
    };
    auto lineEdit = [&](QWidget* parent, FormBox b, int l, int t, int w, int h) {
        auto* e = new QLineEdit(parent);
        placeTwips(e, l, t, w, h);
        registerBox(e, b);
        return e;
    };
    // An editable list consists of two widgets, the combo and its inner line edit. Both carry the
    // same box number and the same filter, so events reaching either count for one box. A list
    // that is not editable has no inner editor and can just be chosen from.
    auto combo = [&](QWidget* parent, FormBox b, bool editable, int l, int t, int w, int h) {
        auto* c = new ListBox(parent);
        c->setEditable(editable);
        if (editable) {
            // NoInsert keeps typed text from joining the entries when Enter is pressed, and
            // without a completer Qt cannot add characters that have not been through the key
            // rules.
            c->setInsertPolicy(QComboBox::NoInsert);
            c->setCompleter(nullptr);
            QLineEdit* e = c->lineEdit();
            e->setProperty("formBox", static_cast<int>(b));
            e->setProperty("formBoxEditor", true);
            e->installEventFilter(this);
            e->setContextMenuPolicy(Qt::NoContextMenu);
            e->setAcceptDrops(false);
        }
        placeTwips(c, l, t, w, h);
        // Must follow setEditable: registerBox colours the box at once, and showHighlighted
        // colours the inner editor too if there is one by then.
        registerBox(c, b);
        return c;
    };
    // The index is the caption's fixed number in captlab_, from 0 to 21, each used once in
    // buildControls. applyUnits, fillform and the hide and show methods find captions by it, so
    // renumbering one here means changing it there too.
    auto caption = [&](QWidget* parent, int index, const QString& text, int l, int t, int w, int h) {
        auto* c = makeLabel(parent, QStringLiteral("captlab_%1").arg(index), text);
        placeTwips(c, l, t, w, h);
        captlab_[static_cast<std::size_t>(index)] = c;
        return c;
    };

    Racestuff_ = makeLabel(this, QStringLiteral("Racestuff"), QString());
    Racestuff_->setAlignment(Qt::AlignCenter);
    setColours(Racestuff_, kPaleYellow, kGreen, true);
    placeTwips(Racestuff_, 60, 30, 9195, 255);

    // Top area: the horse's career and this race.
    Frame3_ = new QFrame(this);
    Frame3_->setObjectName(QStringLiteral("Frame3"));
    Frame3_->setAccessibleName(QStringLiteral("Horse's history and this race information"));
    setTip(Frame3_, QStringLiteral("Horse's career and pre post data for this race."));
    setColours(Frame3_, kPaleGreen, kBlack, true);
    placeTwips(Frame3_, 60, 315, 9195, 1920);

    // A caption over its box: the box is known by the caption's text.
    auto buddy = [](QLabel* c, QWidget* w) { nameByCaption(c, w); };
    auto* name = lineEdit(Frame3_, FormBox::Textletter0, 60, 270, 2400, 285);
    setTip(name, QStringLiteral("Horse's racing name"));
    buddy(caption(Frame3_, 4, QStringLiteral("Horse's name(s)"), 60, 45, 2400, 225), name);
    auto* gender = combo(Frame3_, FormBox::Combo4, true, 2520, 270, 1200, 315);
    setTip(gender, QStringLiteral("Male or Female"));
    buddy(caption(Frame3_, 5, QStringLiteral("Gender"), 2520, 45, 1200, 225), gender);
    auto* income = lineEdit(Frame3_, FormBox::Textnumb1, 3780, 270, 1080, 285);
    setTip(income, QStringLiteral("$ earnt in thousands"));
    buddy(caption(Frame3_, 0, QStringLiteral("Total income"), 3780, 45, 1080, 225), income);
    auto* starts = lineEdit(Frame3_, FormBox::Textnumb3, 4920, 270, 900, 285);
    setTip(starts, QStringLiteral("Number of races run"));
    buddy(caption(Frame3_, 1, QStringLiteral("Number of starts"), 4920, 45, 1500, 225), starts);
    auto* wins = lineEdit(Frame3_, FormBox::Textnumb4, 6480, 270, 900, 285);
    setTip(wins, QStringLiteral("Number of race wins and places combined"));
    buddy(caption(Frame3_, 21, QStringLiteral("Wins+Places (added)"), 6480, 45, 1800, 225), wins);
    // Stays empty until fillform puts a strike rate in. fillnoform leaves it as it is.
    Label3_ = makeLabel(Frame3_, QStringLiteral("Label3"), QString());
    setColours(Label3_, kPaleGreen, paletteColor(12), false);
    setTip(Label3_, QStringLiteral("The place (wins+places) strike rate expressed as a %"));
    Label3_->setAccessibleName(QStringLiteral("Place strike rate"));
    placeTwips(Label3_, 7440, 270, 1200, 285);

    // One label heads five columns, and a QLabel can have just one buddy. The controls beneath it
    // therefore get their accessible names one by one instead of through nameByCaption.
    Label2_ = makeLabel(Frame3_, QStringLiteral("Label2"),
                        QStringLiteral(" TAB Nos   Barrier   Jockey's name(s)           Jockey/Trainer rating  Weight this race"));
    setColours(Label2_, kPaleGreen, kBlack, true);
    placeTwips(Label2_, 60, 600, 7560, 225);
    auto* tab = combo(Frame3_, FormBox::Racecombo3, true, 60, 840, 855, 315);
    tab->setAccessibleName(QStringLiteral("TAB Nos"));
    setTip(tab, QStringLiteral("Horse's number this race"));
    auto* barrier = combo(Frame3_, FormBox::Betcombo3, true, 960, 840, 840, 315);
    barrier->setAccessibleName(QStringLiteral("Barrier"));
    setTip(barrier, QStringLiteral("Barrier drawn this race"));
    // Three controls share this one place: the clickable name, the edit field Jockname_ and the
    // list Jolist_. The field and the list start hidden, so the name is what shows at first. The
    // trainer's three controls below are stacked the same way.
    Jockey_ = new ClickableLabel(QStringLiteral("Jockey"), Frame3_);
    Jockey_->setObjectName(QStringLiteral("Jockey"));
    Jockey_->setTextFormat(Qt::PlainText);
    setTip(Jockey_, QStringLiteral("Click here to edit."));
    setColours(Jockey_, kPaleGreen, paletteColor(12), false);
    placeTwips(Jockey_, 1860, 840, 1620, 285);
    Jockname_ = new QLineEdit(Frame3_);
    Jockname_->setObjectName(QStringLiteral("Jockname"));
    Jockname_->setAccessibleName(QStringLiteral("Jockey's name(s)"));
    placeTwips(Jockname_, 1860, 840, 1620, 285);
    Jockname_->hide();
    Jolist_ = new ListBox(Frame3_);
    Jolist_->setObjectName(QStringLiteral("Jolist"));
    // Both lists open on "Not listed", by which Qt names them: their descriptions tell them apart.
    Jolist_->setAccessibleName(QStringLiteral("Jockey list"));
    Jolist_->setAccessibleDescription(QStringLiteral("Jockey list"));
    setColours(Jolist_, kDarkBlue, kWhite, false);
    placeTwips(Jolist_, 1860, 840, 1620, 315);
    Jolist_->hide();
    // Not editable: its value is the index of the chosen entry, with -1 for none. For this reason
    // applyValues and readValues handle it by index and apart from the text boxes.
    auto* rating = combo(Frame3_, FormBox::Betcombo4, false, 3525, 840, 1725, 315);
    rating->setAccessibleName(QStringLiteral("Jockey/Trainer rating"));
    setTip(rating, QStringLiteral("Select list choice that best describes a Jockey's strike rate (suggest you combine Trainer+Jockey) "));
    auto* weight = combo(Frame3_, FormBox::Betcombo1, true, 5295, 840, 1080, 315);
    weight->setAccessibleName(QStringLiteral("Weight this race"));

    JSrate_ = makeLabel(Frame3_, QStringLiteral("JSrate"), QString());
    JSrate_->setFrameShape(QFrame::Box);
    JSrate_->setAlignment(Qt::AlignCenter);
    JSrate_->setWordWrap(true);
    JSrate_->setAccessibleName(QStringLiteral("Jockey and trainer strike rates"));
    setColours(JSrate_, kWhite, kBlack, true);
    setTip(JSrate_, QStringLiteral("The win and place strike rate for the selected Jockey (Blue + White), Trainer(Blue + Yellow)  or Both (White +  Black)"));
    // Three lines of strike rates ("Win 16.66% ($15.5)  Place 33.33%") fit its width in a smaller type.
    QFont rateFont = JSrate_->font();
    rateFont.setPointSizeF(7);
    JSrate_->setFont(rateFont);
    placeTwips(JSrate_, 6720, 600, 2415, 900);

    caption(Frame3_, 14, QStringLiteral("Trainer (if known)"), 60, 1245, 1440, 225);
    Trainer_ = new ClickableLabel(QStringLiteral("Trainer"), Frame3_);
    Trainer_->setObjectName(QStringLiteral("Trainer"));
    Trainer_->setTextFormat(Qt::PlainText);
    setTip(Trainer_, QStringLiteral("Click here to edit."));
    setColours(Trainer_, kPaleGreen, paletteColor(12), false);
    placeTwips(Trainer_, 1560, 1200, 2940, 285);
    Trainername_ = new QLineEdit(Frame3_);
    Trainername_->setObjectName(QStringLiteral("Trainername"));
    Trainername_->setAccessibleName(QStringLiteral("Trainer (if known)"));
    placeTwips(Trainername_, 1560, 1200, 2940, 285);
    Trainername_->hide();
    TRlist_ = new ListBox(Frame3_);
    TRlist_->setObjectName(QStringLiteral("TRlist"));
    TRlist_->setAccessibleName(QStringLiteral("Trainer list"));
    TRlist_->setAccessibleDescription(QStringLiteral("Trainer list"));
    setColours(TRlist_, kDarkBlue, paletteColor(14), false);
    placeTwips(TRlist_, 1560, 1200, 2940, 315);
    TRlist_->hide();
    // These two lists get no place on the form and start hidden. This class does not fill them; it
    // passes them on through jockeyTrainerControls.
    JoListLoc_ = new QListWidget(Frame3_);
    JoListLoc_->setObjectName(QStringLiteral("JoListLoc"));
    JoListLoc_->hide();
    TRListloc_ = new QListWidget(Frame3_);
    TRListloc_->setObjectName(QStringLiteral("TRListloc"));
    TRListloc_->hide();

    // The jockey/trainer buttons, disabled until the jockey and trainer statistics set them up.
    // The jockey's and the trainer's list buttons come to share one caption ("Show SRate and %"), as
    // the two "0" buttons have one: their accessible descriptions (the tooltips of the "0" buttons)
    // tell a screen reader's user which side each one is.
    struct ButtonSpec {
        const char* name;
        const char* caption;
        const char* tip;
        const char* description; // for a button without a tooltip
        int left, width;
    };
    // The rows' order is the index order jockeyTrainerControls depends on. The last two numbers
    // are left and width in twips; top and height are the same for the whole row. JOClick, for
    // example, runs from 60 to 1620, and ZeroJo begins at 1680.
    const ButtonSpec jtButtons[] = {
        {"JOClick", "Show &Jockey list ", nullptr, "The jockey list, then the chosen jockey's strike rates", 60, 1560},
        {"ZeroJo", "0", "Take jockey list back to a not listed", nullptr, 1680, 300},
        {"TRClick", "Show &Trainer list", nullptr, "The trainer list, then the chosen trainer's strike rates", 2040, 1560},
        {"ZeroTr", "0", "Take trainer list back to not listed", nullptr, 3660, 300},
        {"Bothreport", "J&o+Tr report  ", nullptr, nullptr, 4020, 1200},
        {"JoReport", "Jo&ckey report", nullptr, nullptr, 5280, 1200},
        {"TrReport", "T&rainer report", nullptr, nullptr, 6540, 1200},
    };
    for (const ButtonSpec& s : jtButtons) {
        auto* b = new QPushButton(QString::fromLatin1(s.caption), Frame3_);
        b->setObjectName(QString::fromLatin1(s.name));
        // A push button in a QDialog is auto-default unless told otherwise, and Enter pressed
        // elsewhere in the form could then press it. The boxes use Enter for their own reminder.
        b->setAutoDefault(false);
        if (s.tip)
            setTip(b, QString::fromLatin1(s.tip));
        if (s.description)
            b->setAccessibleDescription(QString::fromLatin1(s.description));
        placeTwips(b, s.left, 1560, s.width, 300);
        b->setEnabled(false);
        jockeyTrainerButtons_.push_back(b);
    }
    // Kept out of jockeyTrainerButtons_, so the indexes there are not affected. It spans 4620 to
    // 6660 and ends 60 twips short of the strike rate label at 6720, which reaches down into the
    // same row. A longer caption would need room from elsewhere.
    JOTRUse_ = new QPushButton(QStringLiteral("&Use above selection(s)"), Frame3_);
    JOTRUse_->setObjectName(QStringLiteral("JOTRUse"));
    JOTRUse_->setAutoDefault(false);
    setTip(JOTRUse_, QStringLiteral("This is the jockey and or trainer for this race."));
    placeTwips(JOTRUse_, 4620, 1200, 2040, 300); // beside the trainer's name, wide enough for its caption
    JOTRUse_->hide();

    // Lower area: the last start (left) and the start before (right), one box a row, each row's
    // caption outside its frame.
    Check1_ = new QCheckBox(QStringLiteral("First up "), this);
    Check1_->setObjectName(QStringLiteral("Check1"));
    setTip(Check1_, QStringLiteral("Horses's first race"));
    setColours(Check1_, kPaleYellow, kBlack, true);
    placeTwips(Check1_, 60, 2280, 1500, 255);
    Check2_ = new QCheckBox(QStringLiteral("No start before"), this);
    Check2_->setObjectName(QStringLiteral("Check2"));
    setTip(Check2_, QStringLiteral("Has raced only once"));
    setColours(Check2_, kLightGrey, kBlack, true);
    placeTwips(Check2_, 4680, 2280, 1800, 255);

    Frame1_ = new QGroupBox(kFrame1Caption, this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    setTip(Frame1_, QStringLiteral("Form information for last start"));
    setColours(Frame1_, kPaleYellow, kBlack, true);
    placeTwips(Frame1_, 1620, 2535, 2940, 2535);
    Frame2_ = new QGroupBox(kFrame2Caption, this);
    Frame2_->setObjectName(QStringLiteral("Frame2"));
    setTip(Frame2_, QStringLiteral("Form information for start before last."));
    setColours(Frame2_, kLightGrey, kBlack, true);
    placeTwips(Frame2_, 6240, 2535, 3015, 2250);

    // Its top is 0, so it lies on the frame's title line, right of where the title starts. It is
    // hidden here and applyValues decides whether it shows.
    auto* lasttrack = lineEdit(Frame1_, FormBox::Lasttrack, 1500, 0, 1380, 240);
    lasttrack->setAccessibleName(QStringLiteral("Last Start track"));
    setTip(lasttrack, QStringLiteral("The name of the last track (use an abbreviation if you wish)"));
    lasttrack->hide();

    // Rows are counted from 1. Row 1 starts at 225 and row 8 at 225 + 7 * 285 = 2220, ending at
    // 2490, just inside Frame1_'s height of 2535. Frame2_ is 2250 high and holds seven rows, the
    // last ending at 2205.
    constexpr int rowTop = 225, rowPitch = 285, rowHeight = 270;
    auto rowY = [&](int row) { return rowTop + (row - 1) * rowPitch; };
    // Captions belong to the dialog and not to the frame, so the frames' top of 2535 is added, and
    // 30 more to bring the text level with the box. Row 1's caption lies at 2535 + 225 + 30 =
    // 2790.
    auto captionY = [&](int row) { return 2535 + rowY(row) + 30; };

    // One row: a caption left of the frame and the box inside it.
    auto row = [&](int captionLeft, int captIndex, const QString& captText, int rowNo, QWidget* boxWidget) {
        // As a child of the dialog the caption does not vanish with its frame. Its index must
        // therefore be in one of the two caption tables used by the hide methods.
        QLabel* c = caption(this, captIndex, captText, captionLeft, captionY(rowNo), 1500, 225);
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        nameByCaption(c, boxWidget);
    };
    const QString lengthsTip = QStringLiteral("Lengths behind the winner enter 0 if 1st");
    const QString timeTip = QStringLiteral("Last race winner's time expressed a Minute-Whole seconds.Parts of a second");
    const QString condTip = QStringLiteral("Select track condition from list");

    // The seven rows both starts' frames hold, top to bottom: each row's box across the frame, and the
    // index of its caption left of the frame.
    struct StartRow {
        FormBox box;
        int caption;
    };
    // Position in `rows` fixes the kind of control: 0, 1 and 4 are text boxes, 2, 3 and 5 editable
    // lists, and 6 a list to choose from. Each FormBox must be put at a position of its kind,
    // because other methods cast by id. Boxes are made from top to bottom, which gives Qt's
    // default tab order.
    auto startRows = [&](QGroupBox* frame, int captionLeft, int width, const std::array<StartRow, 7>& rows) {
        auto edit = [&](int i) { return lineEdit(frame, rows[i].box, 120, rowY(i + 1), width, rowHeight); };
        auto list = [&](int i, bool editable) {
            return combo(frame, rows[i].box, editable, 120, rowY(i + 1), width, rowHeight);
        };
        auto named = [&](int i, const QString& text, QWidget* w) { row(captionLeft, rows[i].caption, text, i + 1, w); };
        QWidget* lengths = edit(0);
        setTip(lengths, lengthsTip);
        named(0, QStringLiteral("Lengths lost by"), lengths);
        named(1, QStringLiteral("Position finished"), edit(1));
        named(2, QStringLiteral("Weight"), list(2, true));
        named(3, QStringLiteral("Race length"), list(3, true));
        QWidget* winnersTime = edit(4);
        setTip(winnersTime, timeTip);
        named(4, QStringLiteral("Winner's time "), winnersTime);
        named(5, QStringLiteral("Prize money"), list(5, true));
        QWidget* condition = list(6, false);
        setTip(condition, condTip);
        named(6, QStringLiteral("Track Condition"), condition);
    };

    // The last start, and its date below the seven rows.
    startRows(Frame1_, 60, 2700,
              {{{FormBox::Textnumb8, 6}, {FormBox::Textnumb7, 7}, {FormBox::Combo5, 2}, {FormBox::Combo3, 3},
                {FormBox::Textnumb5, 15}, {FormBox::Combo7, 10}, {FormBox::Trackcond0, 18}}});
    // The date is an eighth row of the last start alone, so it is added here and not in startRows.
    auto* date = lineEdit(Frame1_, FormBox::TextDate, 120, rowY(8), 2700, rowHeight);
    setTip(date, QStringLiteral("Date of last race"));
    row(60, 9, QStringLiteral("Date "), 8, date);

    // The start before.
    auto* trackbefore = lineEdit(Frame2_, FormBox::Trackbefore, 1560, 0, 1395, 240);
    trackbefore->setAccessibleName(QStringLiteral("Start before track"));
    setTip(trackbefore, QStringLiteral("The name of the last track(use an abbreviation if you wish)"));
    trackbefore->hide();
    startRows(Frame2_, 4680, 2775,
              {{{FormBox::Textnumb2, 16}, {FormBox::Textnumb0, 12}, {FormBox::Combo1, 20}, {FormBox::Combo0, 8},
                {FormBox::Textnumb6, 17}, {FormBox::Combo8, 11}, {FormBox::Trackcond1, 19}}});

    // The note stays on the form when the Last Start frame is hidden.
    QLabel* noteCaption = caption(this, 13, QStringLiteral("Price last start"), 60, 5130, 1500, 225);
    noteCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* note = new QPlainTextEdit(this);
    // Tab then moves on to the next control as in the other boxes, instead of putting a tab
    // character into the note.
    note->setTabChangesFocus(true);
    note->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Mouse events of a QPlainTextEdit arrive at its viewport, a separate widget. It gets the same
    // filter and box number as the note itself, which registerBox handles below.
    note->viewport()->installEventFilter(this);
    note->viewport()->setProperty("formBox", static_cast<int>(FormBox::Textletter2));
    note->viewport()->setProperty("formBoxEditor", true);
    placeTwips(note, 1620, 5070, 2940, 420);
    registerBox(note, FormBox::Textletter2);
    setTip(note, QStringLiteral("Other information for personal use"));
    nameByCaption(noteCaption, note);

    // Bottom area: the three buttons and the three lines under them.
    const QString captions[3] = {QStringLiteral(" &Help"), QStringLiteral(" &Back"),
                                 QStringLiteral("&Save all changes and exit .")};
    const QString tips[3] = {QStringLiteral("Load Help"), QStringLiteral("Save nothing back out to last screen"),
                             QStringLiteral("Saves any changes, last jockey and trainer scenario and exits.")};
    const int lefts[3] = {4680, 6240, 1620};
    const int widths[3] = {1500, 1500, 2940};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(QStringLiteral("Command_%1").arg(i));
        b->setAutoDefault(false);
        b->setDefault(false);
        // Marks the widget as a button for eventFilter, which tests this property before it looks
        // for a box number. The same index reaches Command_Click: 0 is Help, 1 Back and 2 Save.
        b->setProperty("commandIndex", i);
        b->installEventFilter(this);
        setTip(b, tips[i]);
        placeTwips(b, lefts[i], 5535, widths[i], 345);
        connect(b, &QPushButton::clicked, this, [this, i] { Command_Click(i); });
        Command_[static_cast<std::size_t>(i)] = b;
    }
    // Tab order: Save before Help and Back, as the form reads.
    setTabOrder(note, Command_[2]);
    setTabOrder(Command_[2], Command_[0]);
    setTabOrder(Command_[0], Command_[1]);

    // Takes up no visible line unless formLoad finds text in race_.lastedited.
    lastrider_ = makeLabel(this, QStringLiteral("lastrider"), QString());
    lastrider_->setAlignment(Qt::AlignCenter);
    setColours(lastrider_, kWhite, kDarkBlue, true);
    placeTwips(lastrider_, 0, 5925, 9315, 225);
    lastrider_->hide();
    // This line shows what is expected in the current control, and Label1_ below it shows the
    // keys. Both are rewritten as focus moves, by boxGotFocus and Command_GotFocus.
    Label13_ = makeLabel(this, QStringLiteral("Label13"), QString());
    Label13_->setAlignment(Qt::AlignCenter);
    Label13_->setAccessibleName(QStringLiteral("Prompt"));
    setColours(Label13_, kBlack, kWhite, true);
    placeTwips(Label13_, 0, 6150, 9315, 225);
    Label1_ = makeLabel(this, QStringLiteral("Label1"), QString());
    Label1_->setAlignment(Qt::AlignCenter);
    Label1_->setAccessibleName(QStringLiteral("Key help"));
    setColours(Label1_, kDarkBlue, kWhite, true);
    placeTwips(Label1_, 0, 6375, 9315, 225);

    // The two signals differ on purpose of use: Qt emits clicked when the user presses the box,
    // not on setChecked, while toggled comes with every change of state. So fillform can tick
    // Check1_ without its message, and ticking Check2_ from code still hides the second start.
    connect(Check1_, &QCheckBox::clicked, this, [this](bool checked) { Check1_Click(checked); });
    connect(Check2_, &QCheckBox::toggled, this, [this](bool checked) { Check2_Click(checked); });
    // A hook that was not supplied makes the click do nothing. It is tested at the click and not
    // when connecting.
    connect(Jockey_, &ClickableLabel::clicked, this, [this] {
        if (hooks_.jockeyClicked)
            hooks_.jockeyClicked(*this);
    });
    connect(Trainer_, &ClickableLabel::clicked, this, [this] {
        if (hooks_.trainerClicked)
            hooks_.trainerClicked(*this);
    });
}

// ---------------------------------------------------------------------------------------------------
// Loading.

void HorseFormScreen::formLoad()
{
    setWindowIcon(QApplication::windowIcon());
    setWindowTitle(QStringLiteral("Tarvex horse form for last 2 starts: Version ") + QString::number(kVersionMajor) +
                   QStringLiteral(" Rev ") + QString::number(kVersionRevision));
    helpFile_ = helpFileIn(race_.appfolder);
    // An entry number outside 1 to slotCount() gives record number 0, which readRunner takes as no
    // record to read.
    race_.horserecno = (race_.curentry >= 1 && race_.curentry <= race_.slotCount())
                           ? race_.entry(race_.curentry).RecordNumber
                           : 0;
    // FileMode is taken from what race_.thishorse holds on entry, because readRunner replaces that
    // record further down.
    if (race_.thishorse.FileMode == RaceFileMode::PreparedMetric && hooks_.setUpJockeyTrainer)
        hooks_.setUpJockeyTrainer(*this);
    // Both flags must be reset before readRunner: fillform sets them again through the hide
    // methods when the record has fewer than two starts.
    race_.nostartbefore = false;
    race_.nolaststart = false;
    // Comes before readRunner because filling a list leaves nothing selected. Done afterwards, it
    // would wipe the values just shown.
    fillLists();
    if (!race_.lastedited.trimmed().isEmpty()) {
        lastrider_->setText(race_.lastedited);
        lastrider_->show();
    }
    readRunner();
}

void HorseFormScreen::fillLists()
{
    auto fill = [this](FormBox b, const QStringList& entries) { refill(static_cast<QComboBox*>(box(b)), entries); };
    fill(FormBox::Betcombo4, jockeyRatingList());
    fill(FormBox::Trackcond0, trackConditionList());
    fill(FormBox::Trackcond1, trackConditionList());
    const UnitTexts u = unitTexts(race_.metric);
    // Just this race's weight list is filled here. The weight lists of the two earlier starts also
    // depend on the units, and applyUnits fills them when a record is shown.
    fill(FormBox::Betcombo1, u.weightList);
    setTip(box(FormBox::Betcombo1), u.weightThisRaceTip);
    fill(FormBox::Betcombo3, numbersOneTo24());
    fill(FormBox::Racecombo3, numbersOneTo24());
    fill(FormBox::Combo4, genderList());
}

void HorseFormScreen::readRunner()
{
    // Cleared first, so each early return below leaves it false. save() then refuses to write,
    // since there is no stored record to replace.
    recordRead_ = false;
    if (race_.horserecno <= 0)
        return;
    const QString path = horseFilePath(race_);
    const auto records = readHorseFile(path);
    // Opening the horse form file measures its record count again (unrounded).
    race_.horsecount = measureRecordFile(path, HorseRecord::Length);
    // Record numbers count from 1 and the vector from 0, so record 3 is element 2. A file with two
    // records has no record 3, and the form is left unfilled.
    if (!records || race_.horserecno > static_cast<int>(records->size()))
        return;
    race_.thishorse = (*records)[static_cast<std::size_t>(race_.horserecno - 1)];
    recordRead_ = true;
    // A record without a TAB number takes its record number: record 7 becomes TAB number 7. This
    // happens before the form is filled, so the box shows the number and the record holds it.
    if (race_.thishorse.TabNumber == 0)
        race_.thishorse.TabNumber = static_cast<std::int16_t>(race_.horserecno);
    if (race_.thishorse.NoForm == 0)
        fillform();
    else if (race_.thishorse.NoForm == 1)
        fillnoform();
}

// The weight lists, captions and tooltips that depend on the race's units.
void HorseFormScreen::applyUnits(bool lengths, bool weightBefore, bool weightLast)
{
    // Must run before applyValues. Refilling clears an editable list along with its typed text, so
    // a weight already shown would be lost. The three flags choose which parts are renewed.
    const UnitTexts u = unitTexts(race_.metric);
    auto weights = [&](FormBox b, QLabel* caption, const QString& tip) {
        auto* c = static_cast<QComboBox*>(box(b));
        refill(c, u.weightList);
        setCaption(caption, u.weightCaption);
        setTip(c, tip);
    };
    if (weightBefore)
        weights(FormBox::Combo1, captlab_[20], u.weightBeforeTip);
    if (weightLast)
        weights(FormBox::Combo5, captlab_[2], u.weightLastTip);
    // Here captions and tooltips change, while the race length lists keep their entries.
    if (lengths) {
        setCaption(captlab_[3], u.lengthCaption);
        setCaption(captlab_[8], u.lengthCaption);
        setTip(box(FormBox::Combo3), u.lengthLastTip);
        setTip(box(FormBox::Combo0), u.lengthBeforeTip);
    }
}

void HorseFormScreen::applyValues(const FormValues& v)
{
    for (int i = 0; i < kFormBoxCount; ++i) {
        const auto b = static_cast<FormBox>(i);
        // These three lists are not editable, so setBoxText would leave them unchanged. Their
        // values are indexes and are set after the loop, where -1 means nothing chosen.
        if (b == FormBox::Betcombo4 || b == FormBox::Trackcond0 || b == FormBox::Trackcond1)
            continue;
        setBoxText(b, v.text(b));
    }
    static_cast<QComboBox*>(box(FormBox::Betcombo4))->setCurrentIndex(v.jockeyRating);
    static_cast<QComboBox*>(box(FormBox::Trackcond0))->setCurrentIndex(v.conditionLast);
    static_cast<QComboBox*>(box(FormBox::Trackcond1))->setCurrentIndex(v.conditionBeforeLast);
    box(FormBox::Lasttrack)->setVisible(v.lasttrackShown);
    box(FormBox::Trackbefore)->setVisible(v.trackbeforeShown);
    Jockey_->setText(v.jockeyCaption);
    Trainer_->setText(v.trainerCaption);
}

void HorseFormScreen::fillform()
{
    // Empties the form first, then works from the record: hide what the horse has no runs for, set
    // the units, and put the values in last.
    clearform();
    const FilledForm f = fillForm(race_.thishorse);
    // A first-up horse loses both start frames. A horse with one start loses just the second, and
    // ticking Check2_ also sets OneStart to 1 in the record through Check2_Click.
    if (f.firstUp) {
        Check1_->setChecked(true); // shown checked; its click rule does not run for this
        Check2_->hide();
        hide1ststart();
        hide2ndstart();
        race_.nolaststart = true;
    } else if (f.oneStart) {
        Check2_->setChecked(true); // runs its click rule
        hide2ndstart();
    }
    applyUnits(true, true, true);
    applyValues(f.values);
    showFrameCaptions(Frame1_, Frame2_, f);
    Label3_->setText(f.strikeRate);
    // Caption 6 belongs to the last start and 16 to the start before. For a start that was not
    // won, the "Lengths lost by" from buildControls stays.
    if (f.lastWonBy)
        setCaption(captlab_[6], QStringLiteral("Lengths won by"));
    if (f.beforeWonBy)
        setCaption(captlab_[16], QStringLiteral("Lengths won by"));
    // The TAB number is shown but cannot be edited. setBoxText still works on a disabled box, so
    // code can go on changing it.
    box(FormBox::Racecombo3)->setEnabled(false);
    // clearform has just shown these two fields, and they cover the Jockey and Trainer labels.
    // Hiding them brings the names set by applyValues back into view.
    Jockname_->hide();
    Trainername_->hide();
}

void HorseFormScreen::fillnoform()
{
    // No clearform is needed here: applyValues writes the text boxes and sets the three index
    // lists anyway.
    applyUnits(true, true, true);
    const FilledForm f = fillNoForm(race_.curentry);
    applyValues(f.values);
    box(FormBox::Racecombo3)->setEnabled(false);
    // The names shown on the labels are copied into the record as well. No box stores them on
    // leaving, so the record would otherwise not match the form.
    race_.thishorse.Jockey = f.values.jockeyCaption;
    race_.thishorse.Trainer = f.values.trainerCaption;
    showFrameCaptions(Frame1_, Frame2_, f);
}

void HorseFormScreen::clearform()
{
    for (FormBox b : {FormBox::Textletter0, FormBox::Textletter2, FormBox::Combo0, FormBox::Combo1, FormBox::Combo3,
                      FormBox::Combo4, FormBox::Combo5, FormBox::Combo7, FormBox::Combo8, FormBox::Textnumb0,
                      FormBox::Textnumb1, FormBox::Textnumb2, FormBox::Textnumb3, FormBox::Textnumb4,
                      FormBox::Textnumb5, FormBox::Textnumb6, FormBox::Textnumb7, FormBox::Textnumb8,
                      FormBox::Racecombo3, FormBox::TextDate})
        setBoxText(b, QString());
    // Setting index -1 also empties the typed text of an editable list, so it serves Betcombo1 and
    // Betcombo3 as well as the three lists that have no editor.
    for (FormBox b : {FormBox::Betcombo1, FormBox::Betcombo3, FormBox::Betcombo4, FormBox::Trackcond0,
                      FormBox::Trackcond1})
        static_cast<QComboBox*>(box(b))->setCurrentIndex(-1);
    Jockname_->clear();
    Jockname_->show();
    Trainername_->clear();
    Trainername_->show();
}

// ---------------------------------------------------------------------------------------------------
// The frames and the two check boxes.

void HorseFormScreen::hide1ststart()
{
    // The flag has to change together with the visible frame, because save() passes it to the
    // checks to tell them whether this start is on the form.
    race_.nolaststart = true;
    for (int i : kLastStartCaptions)
        captlab_[static_cast<std::size_t>(i)]->hide();
    Frame1_->hide();
}

void HorseFormScreen::hide2ndstart()
{
    // Called directly by fillform and also through Check2_Click. Running it twice does no harm,
    // since it sets a flag and hides widgets that may already be hidden.
    race_.nostartbefore = true;
    for (int i : kStartBeforeCaptions)
        captlab_[static_cast<std::size_t>(i)]->hide();
    Frame2_->hide();
}

void HorseFormScreen::show2ndstart()
{
    // Undoes hide2ndstart step for step, using the same caption table, so that no caption is left
    // behind without its box.
    race_.nostartbefore = false;
    for (int i : kStartBeforeCaptions)
        captlab_[static_cast<std::size_t>(i)]->show();
    Frame2_->show();
}

void HorseFormScreen::Check1_Click(bool checked)
{
    // The user can never set "First up ": only a first-up record shows it checked.
    if (!checked)
        return;
    showMessage(QStringLiteral("Horse has form"), QStringLiteral("Tarvex* for Horses"), MsgButtons::Ok,
                MsgIcon::Question);
    // This does not bring the method back in, because setChecked does not emit clicked, the signal
    // it is connected to.
    Check1_->setChecked(false);
}

void HorseFormScreen::Check2_Click(bool checked)
{
    // Runs both for the user's click and for fillform's setChecked, so the hidden frame, the
    // nostartbefore flag and the record's OneStart change together.
    if (checked) {
        hide2ndstart();
        race_.thishorse.OneStart = 1;
        return;
    }
    // A horse shown as first up has no earlier start to bring back, so the second frame stays
    // hidden and OneStart keeps its value.
    if (Check1_->isChecked())
        return;
    show2ndstart();
    race_.thishorse.OneStart = 0;
}

// ---------------------------------------------------------------------------------------------------
// The three buttons.

void HorseFormScreen::Command_GotFocus(int index)
{
    static const QString prompts[3] = {QStringLiteral("Accept rider data and enter next rider"),
                                       QStringLiteral("Exit to menu without saving"),
                                       QStringLiteral("Save and exit to menu")};
    Label1_->setText(QStringLiteral("<Shift+TAB>=last <TAB>=Next"));
    Label13_->setText(prompts[index]);
}

void HorseFormScreen::Command_Click(int index)
{
    switch (index) {
    case 0:
        showHelp(helpFile_, kHelpContext);
        break;
    case 1:
        // Back discards the edits held in memory: boxes store into race_.thishorse as they are
        // left, so the record is cleared before the dialog closes as rejected. The horse file is
        // not written on this path.
        race_.horsesaved = false;
        clearHorse(race_.thishorse);
        reject();
        break;
    default:
        save();
        break;
    }
}

void HorseFormScreen::save()
{
    // The box being left stores its value first, as leaving it for the button does.
    if (currentBox_ >= 0) {
        const auto b = static_cast<FormBox>(currentBox_);
        storeOnLeave(b, boxText(b), race_.thishorse);
    }
    // Checked before any rule runs, so the user is told there is no record without first having to
    // correct fields.
    if (!recordRead_) {
        showMessage(QStringLiteral("There is no stored form record for this horse, so nothing was saved."),
                    kProductTitle, MsgButtons::Ok, MsgIcon::Warning);
        return;
    }
    // A copy of the form as the user left it. The checks return their own version, and writeBack
    // compares the two to see which boxes need to change.
    const FormValues before = readValues();
    CheckOptions options;
    options.metric = race_.metric;
    options.nolaststart = race_.nolaststart;
    options.nostartbefore = race_.nostartbefore;
    options.beep = [] { QApplication::beep(); };
    race_.badfield = -1;
    const CheckOutcome outcome = runSaveChecks(before, race_.thishorse, options);
    writeBack(before, outcome.values);
    // Record and boxes take the checked values even when a check fails, so a second attempt starts
    // from what is on the screen. This must come before failureReport, which then marks a box
    // already showing its final text.
    race_.thishorse = outcome.record;
    if (!outcome.passed) {
        failureReport(outcome);
        return;
    }
    // The dialog closes as accepted on Written alone. With another status it stays open, with the
    // entries still in place.
    if (saveHorseForm(race_, outcome, hooks_.saveJockeyTrainer, QDateTime::currentDateTime()) == SaveStatus::Written)
        accept();
}

void HorseFormScreen::failureReport(const CheckOutcome& outcome)
{
    // badfield holds the failing field while the box is marked and the message is shown, and goes
    // back to -1 at the end. The focus is moved before the message, so the user returns from it to
    // the box in question.
    race_.badfield = outcome.badfield;
    if (outcome.badBox) {
        showHighlighted(*outcome.badBox, paletteColor(1), paletteColor(15));
        box(*outcome.badBox)->setFocus(Qt::OtherFocusReason);
    }
    if (race_.badfield >= 0 && !outcome.message.isEmpty()) {
        QApplication::beep();
        showMessage(outcome.message, kNeedToKnowTitle, MsgButtons::Ok, MsgIcon::None);
    }
    race_.badfield = -1;
}

// ---------------------------------------------------------------------------------------------------
// The entry discipline of the boxes.

int HorseFormScreen::boxIndexOf(QObject* object) const
{
    const QVariant v = object->property("formBox");
    // Validity is tested because toInt() on a missing property gives 0, which is itself a box
    // number. Without the test a foreign widget would be taken for the first box.
    return v.isValid() ? v.toInt() : -1;
}

bool HorseFormScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Sees events before the boxes and buttons do. Returning true uses an event up, so the widget
    // never gets it; handing it to QDialog::eventFilter lets it go on. Buttons are sorted out
    // first, as they need no more than a prompt.
    const QVariant command = watched->property("commandIndex");
    if (command.isValid()) {
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
            Command_GotFocus(command.toInt());
        return QDialog::eventFilter(watched, event);
    }
    const int index = boxIndexOf(watched);
    if (index < 0)
        return QDialog::eventFilter(watched, event);
    const auto b = static_cast<FormBox>(index);
    switch (event->type()) {
    case QEvent::FocusIn:
        // The focus coming back from a message box or a list's pop-up is not entering the box again.
        if (currentBox_ != index) {
            // A box can still be current here because its FocusOut was ignored, for example for a
            // pop-up. It is left properly first, so its text is stored and its highlight removed
            // before the next box begins.
            if (currentBox_ >= 0)
                boxLostFocus(static_cast<FormBox>(currentBox_));
            currentBox_ = index;
            boxGotFocus(b);
        }
        break;
    case QEvent::FocusOut: {
        // A message box or a list's pop-up taking the focus for a moment is not leaving the box.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        QWidget* now = QApplication::focusWidget();
        // A list and its inner editor, or the note and its viewport, share one number, so focus
        // moving between them does not count as leaving.
        const bool sameBox = now && boxIndexOf(now) == index;
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && !sameBox && currentBox_ == index) {
            // Cleared before boxLostFocus, so the box no longer counts as current and save() will
            // not store it a second time.
            currentBox_ = -1;
            boxLostFocus(b);
        }
        break;
    }
    case QEvent::KeyPress:
        return boxKeyPress(b, static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod: {
        // Text composed by an input method goes through the key rules as typed characters.
        if (keyFamily(b) == KeyFamily::Free || keyFamily(b) == KeyFamily::RatingList)
            break;
        const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
        if (!committed.isEmpty()) {
            const EditState s = pasteText(b, race_.metric, editState(b), committed);
            applyEditState(b, s);
            syncFlags(s);
        }
        // Text still being composed comes with an empty commit string and is swallowed too, so it
        // does not appear in the box until it is committed and has passed the rules.
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The middle button pastes the selection on some desktops: pasting goes through the key rules only.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton && keyFamily(b) != KeyFamily::Free)
            return true;
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void HorseFormScreen::keyPressEvent(QKeyEvent* event)
{
    // The form has no cancel button: Escape does not close it (only Back, Save and the close box do).
    // Enter presses the button that has the focus (the boxes take Enter for their reminder first).
    if (noCancelScreenKey(this, event))
        return;
    QDialog::keyPressEvent(event);
}

void HorseFormScreen::boxGotFocus(FormBox b)
{
    // firstkey and maxlen are kept in race_ because editState reads them back at each key. A box
    // that does not change the prompt also leaves the previous maxlen in force.
    const BoxEntry e = enterBox(b, race_.metric);
    if (e.setsFirstkey)
        race_.firstkey = true;
    if (e.highlighted)
        showHighlighted(b, kDarkBlue, kWhite);
    if (e.changesPrompt) {
        race_.maxlen = e.maxlen;
        Label1_->setText(e.keyHelp);
        Label13_->setText(e.prompt);
    }
}

void HorseFormScreen::boxLostFocus(FormBox b)
{
    // Colour first, then storage. After this the record holds the box's text, which the save
    // checks read along with the form's values.
    showPlain(b);
    storeOnLeave(b, boxText(b), race_.thishorse);
}

void HorseFormScreen::syncFlags(const EditState& s)
{
    // Goes with applyEditState after each rule that was applied: one puts the text into the box,
    // the other keeps the flags for the next key. Without it the next key would be judged by old
    // flags.
    race_.firstkey = s.firstkey;
    race_.maxlen = s.maxlen;
}

bool HorseFormScreen::boxKeyPress(FormBox b, QKeyEvent* event)
{
    // Returns true when the key has been dealt with here and false when the box itself should
    // handle it.
    const KeyFamily family = keyFamily(b);
    if (family == KeyFamily::Free)
        return false;
    // Must come before the switch. Ctrl+V would otherwise meet the test for Ctrl below and return
    // false, and Qt would paste the clipboard without the rules. In the rating list a paste is
    // swallowed with no effect.
    if (event->matches(QKeySequence::Paste)) {
        if (family != KeyFamily::RatingList)
            pasteInto(b);
        return true;
    }
    char16_t code = 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: code = KeyCode::Enter; break;
    case Qt::Key_Backspace: code = KeyCode::Backspace; break;
    case Qt::Key_Delete: code = KeyCode::Delete; break;
    case Qt::Key_Escape: code = KeyCode::Escape; break; // a key like any other here: it never closes the form
    default: {
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false; // shortcuts and mnemonics
        const QString text = event->text();
        if (text.isEmpty() || std::any_of(text.cbegin(), text.cend(), [](QChar c) {
                return c.unicode() < 32 || c.unicode() == KeyCode::Delete;
            }))
            return false; // moving keys and the like go on to the box
        if (text.size() > 1) {
            // A key that gives several characters at once (a composed character) is taken as typed
            // one by one, so the filters and the limit still hold.
            if (family != KeyFamily::RatingList) {
                const EditState s = pasteText(b, race_.metric, editState(b), text);
                applyEditState(b, s);
                syncFlags(s);
            }
            return true;
        }
        code = text[0].unicode();
        break;
    }
    }
    // The rule works on a copy of the box's state and returns a new one, so the widget is
    // unchanged until applyEditState.
    const KeyResult r = pressKey(b, race_.metric, editState(b), code);
    if (r.message == EnterMessage::Question)
        showMessage(kEnterMessageText, kProductTitle, MsgButtons::Ok, MsgIcon::Question);
    else if (r.message == EnterMessage::Plain)
        showMessage(kEnterMessageText);
    // Leaves the key, and the flags in race_, as they were: the control carries out the edit
    // itself.
    if (r.passToControl)
        return false;
    applyEditState(b, r.after);
    syncFlags(r.after);
    return true;
}

void HorseFormScreen::pasteInto(FormBox b)
{
    // The whole clipboard text goes through the same rules and length limit as typing, starting
    // from the current cursor and selection.
    const EditState s = pasteText(b, race_.metric, editState(b), QGuiApplication::clipboard()->text());
    applyEditState(b, s);
    syncFlags(s);
}

QString HorseFormScreen::boxText(FormBox b) const
{
    // Tries each kind of widget in turn, since a box may be a text field, a list or the note. A
    // list gives its typed or chosen text, and an empty string when nothing is chosen.
    QWidget* w = box(b);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->toPlainText();
    return QString();
}

void HorseFormScreen::setBoxText(FormBox b, const QString& text)
{
    QWidget* w = box(b);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // A list that is not editable keeps its choice. Such a list must be set by index instead.
        if (c->isEditable())
            c->setEditText(text);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(text);
    }
}

EditState HorseFormScreen::editState(FormBox b) const
{
    EditState s;
    s.firstkey = race_.firstkey;
    s.maxlen = race_.maxlen;
    QWidget* w = box(b);
    QLineEdit* e = qobject_cast<QLineEdit*>(w);
    // The cast to QLineEdit fails for a list, so its inner editor is used. The rating list has
    // none: its state then carries the flags and no text.
    if (auto* c = qobject_cast<QComboBox*>(w))
        e = c->lineEdit();
    if (e) {
        s.text = e->text();
        s.cursor = e->cursorPosition();
        // With no selection the fields keep their defaults. With all of "58.5" selected, selStart
        // is 0 and selLength is 4, so a rule can replace the whole text.
        if (e->hasSelectedText()) {
            s.selStart = e->selectionStart();
            s.selLength = static_cast<int>(e->selectedText().size());
        }
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        const QTextCursor cursor = p->textCursor();
        s.text = p->toPlainText();
        s.cursor = cursor.position();
        if (cursor.hasSelection()) {
            s.selStart = cursor.selectionStart();
            s.selLength = cursor.selectionEnd() - cursor.selectionStart();
        }
    }
    return s;
}

void HorseFormScreen::applyEditState(FormBox b, const EditState& s)
{
    QWidget* w = box(b);
    QLineEdit* e = qobject_cast<QLineEdit*>(w);
    if (auto* c = qobject_cast<QComboBox*>(w))
        e = c->lineEdit();
    if (e) {
        // Setting a text that has not changed would still send the cursor to the end and drop the
        // undo history, so it is skipped. Cursor and selection are set after the text for the same
        // reason.
        if (e->text() != s.text)
            e->setText(s.text);
        if (s.selLength > 0)
            e->setSelection(s.selStart, s.selLength);
        else
            e->setCursorPosition(s.cursor);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        if (p->toPlainText() != s.text)
            p->setPlainText(s.text);
        QTextCursor cursor = p->textCursor();
        // Keeps the cursor within the text, because QTextCursor refuses a position beyond its end.
        // With three characters and a cursor of 5, it goes to 3.
        cursor.setPosition(std::clamp(s.cursor, 0, static_cast<int>(s.text.size())));
        p->setTextCursor(cursor);
    }
}

void HorseFormScreen::showPlain(FormBox b)
{
    showHighlighted(b, kWhite, plainBlue(b) ? kDarkBlue : kBlack);
}

void HorseFormScreen::showHighlighted(FormBox b, const QColor& background, const QColor& text)
{
    QWidget* w = box(b);
    setColours(w, background, text, false);
    // The inner editor has a palette of its own once it has been coloured, so it must be
    // recoloured with its list. Otherwise an old highlight would remain behind the text.
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        setColours(c->lineEdit(), background, text, false);
}

FormValues HorseFormScreen::readValues() const
{
    FormValues v;
    // Boxes in a hidden frame are read as well. Whether a start counts is told to the checks by
    // the two flags that save() passes along.
    for (int i = 0; i < kFormBoxCount; ++i)
        v.texts[static_cast<std::size_t>(i)] = boxText(static_cast<FormBox>(i));
    v.jockeyRating = static_cast<QComboBox*>(box(FormBox::Betcombo4))->currentIndex();
    v.conditionLast = static_cast<QComboBox*>(box(FormBox::Trackcond0))->currentIndex();
    v.conditionBeforeLast = static_cast<QComboBox*>(box(FormBox::Trackcond1))->currentIndex();
    // isVisibleTo asks whether the box would show if the dialog did, so the answer does not depend
    // on the dialog being on screen. A box inside a hidden frame gives false.
    v.lasttrackShown = box(FormBox::Lasttrack)->isVisibleTo(this);
    v.trackbeforeShown = box(FormBox::Trackbefore)->isVisibleTo(this);
    v.jockeyCaption = Jockey_->text();
    v.trainerCaption = Trainer_->text();
    return v;
}

void HorseFormScreen::writeBack(const FormValues& before, const FormValues& after)
{
    // Just the boxes the checks changed are touched; the others keep their cursor and selection.
    // The two condition lists follow by index, since setBoxText cannot change them.
    for (int i = 0; i < kFormBoxCount; ++i) {
        const auto b = static_cast<FormBox>(i);
        if (after.text(b) != before.text(b))
            setBoxText(b, after.text(b));
    }
    if (after.conditionLast != before.conditionLast)
        static_cast<QComboBox*>(box(FormBox::Trackcond0))->setCurrentIndex(after.conditionLast);
    if (after.conditionBeforeLast != before.conditionBeforeLast)
        static_cast<QComboBox*>(box(FormBox::Trackcond1))->setCurrentIndex(after.conditionBeforeLast);
}

} // namespace tarvex
