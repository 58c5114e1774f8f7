/*
 * Runs the start screen, which leads to a loaded race, a newly created race or the end of the
 * program, each announced through a hook that may be empty. The constructor builds the main screen
 * first, then fills the hidden race-entry panel, and starts the picture timer. Typing in the
 * panel's boxes meets the event filter before the box sees it, and all but the track name go
 * through the key rules. The choice of units is kept in the shared race state, where the key rules
 * and the final check both read it.
 */
#include "app/StartScreen.h"

#include "app/ChooseSavedRace.h"
#include "app/MascotAnimation.h"
#include "app/NewRaceCheck.h"
#include "app/ScreenStyle.h"
#include "app/StartKeyFilter.h"
#include "app/Version.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/RaceDates.h"
#include "platform/Twips.h"
#include "platform/ui/AccessibleControls.h"
#include "race/RaceCodes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>

namespace tarvex {
namespace {


QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QFont& font)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setFont(font);
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QFont& font, int left,
                    int top, int width, int height)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(stripAccessKey(caption));
    b->setFont(font);
    // No button takes Enter from a box; a focused button is clicked by Enter (see keyPressEvent).
    b->setAutoDefault(false);
    b->setDefault(false);
    placeTwips(b, left, top, width, height);
    return b;
}

// The character code a key types, as the boxes' rules see it; -1 for keys that type nothing (arrows,
// Tab, Delete), which the box handles itself.
int typedCode(const QKeyEvent* e)
{
    const int key = e->key();
    const bool ctrl = e->modifiers().testFlag(Qt::ControlModifier);
    // Delete types nothing (some window systems give it the DEL character as text): the box deletes
    // the character after the caret itself.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete)
        return -1;
    // The rules see two codes for Backspace, with and without Ctrl, and both empty the box.
    if (key == Qt::Key_Backspace)
        return ctrl ? KeyCode::Delete : KeyCode::Backspace;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return KeyCode::Enter;
    if (key == Qt::Key_Escape)
        return 27;
    // Pasting types Ctrl+V: it goes through the rules (which refuse it) like any other control key.
    if (e->matches(QKeySequence::Paste))
        return 22;
    // Ctrl with a letter becomes its control code, so Ctrl+A is 1 and Ctrl+C is 3, which the rules
    // refuse as codes below 45. Ctrl+H comes out as 8 and so empties the box like Backspace.
    if (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    // Arrows and bare modifier keys carry no text and are left to the box.
    const QString text = e->text();
    if (text.isEmpty())
        return -1;
    return text.front().unicode();
}

// The filtered box of Text2 .. Text6.
StartBox startBoxOf(int index)
{
    static constexpr StartBox boxes[] = {StartBox::Date, StartBox::RaceNumber, StartBox::Length, StartBox::Prize,
                                         StartBox::Acceptors};
    // Box 2 maps to the first entry and box 6 to the last. The clamp keeps any other number inside
    // the array.
    return boxes[std::clamp(index, 2, 6) - 2];
}

} // namespace

StartScreen::StartScreen(ProgramState& state, StartScreenHooks hooks, QWidget* parent)
    : QDialog(parent), state_(state), hooks_(std::move(hooks)),
      uniform_([] { return QRandomGenerator::global()->generateDouble(); })
{
    setObjectName(QStringLiteral("frmSplash"));
    // No close box: the screen ends by loading, creating or quitting.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twipsToPixels(7845), twipsToPixels(5325));
    setBackgroundColor(this, QColor(0, 128, 0));
    setFont(sansFont(8.25));
    setWindowTitle(QStringLiteral("Welcome to Tarvex version: %1").arg(kVersionMajor));

    buildScreen();
    buildPanel();

    // The pictures and the label made by buildScreen must both exist before the first frame is
    // painted.
    frames_ = drawMascotFrames();
    paintFrame(1);
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // The first tick comes after 100 ms; from then on Timer1_Timer sets each interval itself.
    timer1_->start(100);
}

void StartScreen::buildScreen()
{
    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setFrameShape(QFrame::NoFrame);
    setBackgroundColor(frame1, Qt::white);
    placeTwips(frame1, 120, 120, 7605, 5085);

    const QColor green(0, 128, 0);
    auto* product0 = label(frame1, QStringLiteral("lblProductName_0"), QStringLiteral("Tarvex*"), sansFont(36, true));
    setTextColor(product0, green);
    placeTwipsAutoSize(product0, 3000, 360);
    auto* product2 = label(frame1, QStringLiteral("lblProductName_2"), QStringLiteral("\u2122 "), sansFont(15.75, true));
    setTextColor(product2, green);
    placeTwipsAutoSize(product2, 5760, 480);
    auto* product1 = label(frame1, QStringLiteral("lblProductName_1"), QStringLiteral(" For Horses"), sansFont(12, true));
    setTextColor(product1, green);
    placeTwipsAutoSize(product1, 5640, 960);

    auto* version = label(frame1, QStringLiteral("lblVersion"),
                          QStringLiteral("Version %1 Rev%2").arg(kVersionMajor).arg(kVersionRevision), sansFont(12, true));
    placeTwipsAutoSize(version, 3240, 1440);
    auto* platform0 = label(frame1, QStringLiteral("lblPlatform_0"), QStringLiteral("For Windows* 9*,Win Me, 2000, XP"),
                            sansFont(12, true));
    placeTwipsAutoSize(platform0, 3240, 2040);
    auto* platform1 = label(frame1, QStringLiteral("lblPlatform_1"), QStringLiteral("*Windows \u00AE \u2122 Microsoft "),
                            sansFont(8.25, false, true));
    placeTwipsAutoSize(platform1, 4920, 1800);

    picture1_ = new QLabel(frame1);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setAccessibleName(QStringLiteral("Tarvex mascot"));
    picture1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundColor(picture1_, Qt::white);
    placeTwips(picture1_, 120, 720, 2880, 3000);

    const QFont big = sansFont(12, true);
    auto* load = button(frame1, QStringLiteral("Command1_1"), QStringLiteral("&Load a saved race"), big, 3120, 2880, 3855, 375);
    auto* enter = button(frame1, QStringLiteral("Command1_3"), QStringLiteral("&Enter a race from scratch"), big, 3120, 3360, 3855, 375);
    setTip(enter, QStringLiteral("Enter a race manually"));
    auto* help = button(frame1, QStringLiteral("Command2"), QStringLiteral("&Help"), big, 3120, 3840, 2055, 375);
    auto* quit = button(frame1, QStringLiteral("Command1_2"), QStringLiteral("&Quit"), big, 5280, 3840, 1695, 375);
    setTip(quit, QStringLiteral("Close program"));

    // The numbers passed here are the cases of Command1_Click: 1 loads, 2 quits and 3 opens the
    // panel.
    connect(load, &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(quit, &QPushButton::clicked, this, [this] { Command1_Click(2); });
    connect(enter, &QPushButton::clicked, this, [this] { Command1_Click(3); });
    connect(help, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // The panel's frame is made here, empty and hidden, because buildPanel uses it as the parent
    // of its controls. It must therefore exist before buildPanel runs.
    frame2_ = new QFrame(frame1);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setAccessibleName(QStringLiteral("Enter a race"));
    frame2_->setFrameShape(QFrame::Box);
    setBackgroundColor(frame2_, Qt::white);
    placeTwips(frame2_, 3000, 360, 4335, 4455);
    frame2_->hide();
    // The open panel covers the screen's buttons: out of reach (Tab, Space, access keys) while it is open.
    hideCoveredWhileShown(frame2_);
}

void StartScreen::buildPanel()
{
    const QFont boxFont = sansFont(9.75, true);
    const QFont captionFont = sansFont(8.25, true);
    const QColor darkBlue = paletteColor(1);

    option2_ = new QRadioButton(QStringLiteral("Use Furlongs/lbs"), frame2_);
    option2_->setObjectName(QStringLiteral("Option2"));
    option2_->setFont(captionFont);
    setTextColor(option2_, darkBlue);
    setTip(option2_, QStringLiteral("Units of measurement used in UK and USA"));
    placeTwips(option2_, 240, 240, 2175, 255);
    option1_ = new QRadioButton(QStringLiteral("Use Metres/Kg"), frame2_);
    option1_->setObjectName(QStringLiteral("Option1"));
    option1_->setFont(captionFont);
    setTextColor(option1_, darkBlue);
    setTip(option1_, QStringLiteral("Units of measurement used in  Australia,NZ , Asia and Europe."));
    placeTwips(option1_, 2520, 240, 1695, 255);
    // Choosing one radio button also toggles the other one off, so each handler runs only for the
    // button that was switched on.
    connect(option1_, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(option2_, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });

    struct Row {
        const char* label;
        const char* caption;
        const char* box;
        const char* tip;
        int top;
        int width;
    };
    // The order of the rows is a rule, not just a layout: row i becomes text_[i], and the values
    // of NewRaceBox and the reads in Command5_Click count on it. The length box, for example, is
    // box 4 and text_[3]. The label names do not follow the same numbering.
    const Row rows[6] = {
        {"Label1", "Track name", "Text1", "Meeting name use the same name as the betting agencies", 600, 2415},
        {"Label2", "Race date", "Text2", "date of race as Month_Day_Year", 1080, 1215},
        {"Label3", "Race number", "Text3", "Race number", 1560, 615},
        {"Label6", "Race length", "Text4", "Race length in metres", 2040, 855},
        {"Label5", "Prize Money", "Text5", "Total prize money for the race", 2520, 1215},
        {"Label7", "Acceptors", "Text6", "Total acceptances for race include scratchings.", 3000, 615},
    };
    for (int i = 0; i < 6; ++i) {
        const Row& r = rows[i];
        auto* caption = label(frame2_, QString::fromLatin1(r.label), QString::fromLatin1(r.caption), captionFont);
        setTextColor(caption, darkBlue);
        placeTwips(caption, 120, r.top + 45, 1500, 285);
        auto* box = new QLineEdit(frame2_);
        box->setObjectName(QString::fromLatin1(r.box));
        box->setFont(boxFont);
        box->setAccessibleName(QString::fromLatin1(r.caption));
        setTip(box, QString::fromLatin1(r.tip));
        caption->setBuddy(box);
        // What gets into the boxes is what the key rules let through: no pasting by menu or by dropping.
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setAcceptDrops(false);
        setBoxColors(box, darkBlue, Qt::white);
        placeTwips(box, 1680, r.top, r.width, 375);
        // From here on the box's events pass through eventFilter first, which applies the key
        // rules and the focus colours.
        box->installEventFilter(this);
        text_[static_cast<std::size_t>(i)] = box;
    }

    auto* label9 = label(frame2_, QStringLiteral("Label9"), QStringLiteral("MM_DD_YY"), captionFont);
    setTextColor(label9, darkBlue);
    placeTwips(label9, 3015, 1125, 1200, 285);
    label8_ = label(frame2_, QStringLiteral("Label8"), QStringLiteral("in Metres"), captionFont);
    setTextColor(label8_, darkBlue);
    placeTwips(label8_, 2655, 2085, 1560, 285);
    label4_ = label(frame2_, QStringLiteral("Label4"), QStringLiteral("in $ "), captionFont);
    setTextColor(label4_, darkBlue);
    placeTwips(label4_, 3015, 2565, 1200, 285);

    auto* create = button(frame2_, QStringLiteral("Command5"), QStringLiteral("&Create file and go on"), captionFont,
                          120, 3480, 4095, 375);
    setTip(create, QStringLiteral("Create file and go to rating screen"));
    auto* help = button(frame2_, QStringLiteral("Command3"), QStringLiteral("&Help"), captionFont, 120, 3960, 1695, 375);
    auto* back = button(frame2_, QStringLiteral("Command6"), QStringLiteral("&Go Back"), captionFont, 2520, 3960, 1695, 375);
    connect(create, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(help, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(back, &QPushButton::clicked, this, [this] { Command6_Click(); });
}

void StartScreen::Command1_Click(int index)
{
    switch (index) {
    case 1: loadSavedRace(); break;
    case 2: quitProgram(); break;
    case 3: openPanel(); break;
    default: break;
    }
}

void StartScreen::loadSavedRace()
{
    // A cancelled or failed choice ends here with the start screen still open; chooseSavedRace has
    // already reported a file that could not be opened.
    if (!chooseSavedRace(state_.race))
        return;
    // Let the area under the closed dialog repaint before the race is loaded.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The hook is the last step, so no member of the screen is used after it returns.
    if (hooks_.raceChosen)
        hooks_.raceChosen();
}

void StartScreen::quitProgram()
{
    // The program leaves its application folder as the current directory; a failure does not matter.
    if (!state_.race.appfolder.isEmpty())
        QDir::setCurrent(state_.race.appfolder);
    if (hooks_.quit)
        hooks_.quit();
}

void StartScreen::openPanel()
{
    frame2_->show();
    frame2_->raise();
    // The date is filled in with today's, while the other five boxes keep what was typed the last
    // time the panel was open. Text set from code does not pass through the key rules.
    text_[0]->setFocus();
    text_[1]->setText(formatRaceDate(QDate::currentDate()));
    // setChecked sends no toggled signal when the button is checked already, so the handler is
    // called directly in that case. Either way the panel opens in metres, even if furlongs were
    // chosen before.
    if (option1_->isChecked())
        Option1_Click();
    else
        option1_->setChecked(true);
    label8_->setText(QStringLiteral("in Metres"));
}

void StartScreen::Command2_Click()
{
    showHelp(helpFileIn(state_.race.appfolder), 201);
}

void StartScreen::Command3_Click()
{
    showHelp(helpFileIn(state_.race.appfolder), 202);
}

void StartScreen::Command6_Click()
{
    // Only hides the panel: the typed texts stay in their boxes, and the units stay set in the
    // race state until the panel opens again.
    frame2_->hide();
}

void StartScreen::Option1_Click()
{
    label8_->setText(QStringLiteral("in Metres"));
    setTip(text_[3], QStringLiteral("Race length in Metres"));
    label4_->setText(QStringLiteral("in $"));
    // The key rules read this flag at every key press, so the switch takes effect at once: the
    // length box now takes 4 characters and refuses "-". A length typed before the switch is left
    // alone and is judged in the new units when the file is created.
    state_.race.metric = true;
}

void StartScreen::Option2_Click()
{
    label8_->setText(QStringLiteral("Furlongs-Yards"));
    label4_->setText(QStringLiteral("in $ or \u00A3"));
    setTip(text_[3], QStringLiteral("Race length in furlongs-yards or  yards. eg 7-30 = 7 Furlongs 30 Yards"));
    // The length box now takes 5 characters and lets "-" through, as "7-30" needs.
    state_.race.metric = false;
}

void StartScreen::Command5_Click()
{
    RaceState& race = state_.race;
    // Cleared before the checks, so a refused or failed attempt leaves it false; createNewRace
    // sets it once the file is written.
    race.newrace = false;

    NewRaceInput in;
    in.track = text_[0]->text();
    in.date = text_[1]->text();
    in.raceNumber = text_[2]->text();
    in.length = text_[3]->text();
    in.prize = text_[4]->text();
    in.acceptors = text_[5]->text();
    in.metric = race.metric;
    in.appfolder = race.appfolder;

    const NewRaceCheck check = checkNewRace(in);
    if (!check.ok()) {
        showMessage(check.message, kProductTitle, MsgButtons::Ok, MsgIcon::Information);
        // The value of the focus is the box number, so 3 puts the caret in text_[2]. The range
        // test keeps None, which is 0, from indexing before the array.
        const int box = static_cast<int>(check.focus);
        if (box >= 1 && box <= 6)
            text_[static_cast<std::size_t>(box - 1)]->setFocus();
        return;
    }
    // createNewRace has reported the failure itself, so the panel just stays open with the details
    // for another try.
    if (!createNewRace(check, race))
        return;
    if (hooks_.raceCreated)
        hooks_.raceCreated();
}

void StartScreen::Timer1_Timer()
{
    // Each tick draws a new pause number. With 4 it paints frame 1, then frame 2, and asks for the
    // next tick in 500 ms; with 7 it paints frame 1 and waits 7000 ms.
    const MascotStep step = mascotStep(mascotPause(uniform_()));
    paintFrame(step.firstFrame);
    if (step.lastFrame != step.firstFrame)
        paintFrame(step.lastFrame);
    timer1_->start(step.nextTickMs);
}

void StartScreen::paintFrame(int frame)
{
    // A number outside 1 to 4 would index past the pictures, so it is ignored and the old picture
    // stays.
    if (frame < 1 || frame > 4)
        return;
    picture1_->setPixmap(frames_[static_cast<std::size_t>(frame - 1)]);
    lastFrame_ = frame;
}

int StartScreen::boxIndex(const QObject* widget) const
{
    // Counts from 1 as the boxes' names do, which leaves 0 free to mean that the widget is not one
    // of the boxes.
    for (std::size_t i = 0; i < text_.size(); ++i) {
        if (text_[i] == widget)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

bool StartScreen::eventFilter(QObject* watched, QEvent* event)
{
    const int index = boxIndex(watched);
    if (index > 0) {
        auto* box = text_[static_cast<std::size_t>(index - 1)];
        switch (event->type()) {
        case QEvent::FocusIn:
            // The focused box shows the two colours exchanged, and losing the focus puts them
            // back.
            setBoxColors(box, paletteColor(15), paletteColor(1));
            break;
        case QEvent::FocusOut:
            setBoxColors(box, paletteColor(1), paletteColor(15));
            // Paints at once, where the update asked for by setBoxColors would wait for the event
            // loop.
            box->repaint();
            break;
        case QEvent::KeyPress:
            // Box 1, the track name, has no key rules and handles its keys itself. For the others,
            // true means the key is used up and the box does not get it.
            if (index >= 2)
                return boxKeyPress(index, static_cast<QKeyEvent*>(event));
            break;
        case QEvent::InputMethod:
            // Text composed by an input method goes through the key rules as typed characters.
            if (index >= 2) {
                // Only committed text is passed on. The event is used up in every case, so text
                // still being composed does not appear in the box.
                boxTypedText(index, static_cast<QInputMethodEvent*>(event)->commitString());
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // The middle button pastes the selection on some desktops: it would pass by the key rules.
            if (index >= 2 && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
                return true;
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool StartScreen::boxKeyPress(int index, QKeyEvent* event)
{
    const int code = typedCode(event);
    // A negative code means a key that types nothing, such as an arrow or Tab, and false hands it
    // on to the box.
    if (code < 0)
        return false;
    QLineEdit* box = text_[static_cast<std::size_t>(index - 1)];
    const StartKeyOutcome out = filterStartKey(startBoxOf(index), box->text(), code, state_.race.metric);
    // The message comes before the outcome is applied, so the box still holds its old text while
    // the message is shown.
    if (!out.message.isEmpty())
        showMessage(out.message);
    switch (out.action) {
    case StartKeyOutcome::Action::Pass:
        // The box receives the key and inserts the character at its caret; the text in the outcome
        // is not used here.
        return false;
    case StartKeyOutcome::Action::Replace:
        // This is how the date gets its separators: with "12" in the box, typing 3 gives "12_3"
        // and the caret goes behind it.
        box->setText(out.text);
        box->setCursorPosition(static_cast<int>(box->text().size()));
        return true;
    case StartKeyOutcome::Action::Refuse:
        return true;
    }
    return true;
}

void StartScreen::boxTypedText(int index, const QString& typed)
{
    QLineEdit* box = text_[static_cast<std::size_t>(index - 1)];
    // The box's text is read again for each character, so separators and the maximum length work
    // as if the characters were typed singly. A commit of "1225" into an empty date box gives "1",
    // "12", "12_2" and "12_25".
    for (const QChar c : typed) {
        const StartKeyOutcome out = filterStartKey(startBoxOf(index), box->text(), c.unicode(), state_.race.metric);
        if (!out.message.isEmpty())
            showMessage(out.message);
        // There is no key event to let through here, so a passed character is inserted by hand. A
        // refused one is dropped and the loop goes on with the next.
        if (out.action == StartKeyOutcome::Action::Pass)
            box->insert(QString(c));
        else if (out.action == StartKeyOutcome::Action::Replace)
            box->setText(out.text);
    }
}

void StartScreen::keyPressEvent(QKeyEvent* event)
{
    // Enter clicks the focused button; Esc does nothing.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // The focused widget may belong to another window, so the button is clicked only when it
        // lies inside this screen.
        if (auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget()); b && isAncestorOf(b)) {
            b->click();
            return;
        }
        // Accepted without action when no button has the focus, so Enter does not go on to
        // QDialog.
        event->accept();
        return;
    }
    // QDialog answers Esc by rejecting, which hides the dialog without a close event, so ignoring
    // closeEvent alone would not keep the screen open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void StartScreen::closeEvent(QCloseEvent* event)
{
    // This refuses the window system's close request and a close() from code alike, so whoever
    // takes the screen down has to hide or delete it.
    event->ignore();
}

} // namespace tarvex
