/*
 * Runs the jockey and trainer controls of the horse form. Button and list signals reach the
 * handlers through the connections made in the constructor, and the two name boxes through an
 * event filter. Loading fills the lists and reads the runner's record; a list button counts into
 * that record, and applying the selection copies names and codes into it and counts again; the
 * label is then written from the record's figures. Typing a name by hand runs from click to focus
 * to keys to leaving the box, steered by the flags typing_ and askOnFocus_.
 */
#include "jockeytrainer/screens/JockeyTrainerPanel.h"

#include "horseform/screens/HorseFormScreen.h"
#include "jockeytrainer/ChoiceRules.h"
#include "jockeytrainer/JockeyTrainerFile.h"
#include "jockeytrainer/JockeyTrainerReport.h"
#include "jockeytrainer/ListFiles.h"
#include "jockeytrainer/StrikeRateTexts.h"
#include "platform/Messages.h"
#include "race/RaceCodes.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tarvex {
namespace {

const QString kShowRate = QStringLiteral("&Show SRate and %");

// True when the pass went over the whole results file (which may hold no stored result).
bool passMade(CountOutcome outcome)
{
    return outcome == CountOutcome::Counted || outcome == CountOutcome::CountedNothing;
}
// The help of the question before a name is typed.
const QString kTypedNameHelpFile = QStringLiteral("DEMO.HLP");
constexpr int kTypedNameHelp = 1000;

// The label shows its lines, which end in a carriage return, as lines.
QString shownLines(const QString& text)
{
    QString shown = text;
    // For example "a\rb\r" becomes "a\nb": inner breaks stay as lines and the closing ones go, so
    // the label gets no empty line at its foot.
    shown.replace(u'\r', u'\n');
    while (shown.endsWith(u'\n'))
        shown.chop(1);
    return shown;
}

} // namespace

JockeyTrainerPanel& JockeyTrainerPanel::of(HorseFormScreen& form, RaceState& race, JockeyTrainerState& jt,
                                           const JockeyTrainerServices& services)
{
    // An empty name matches a child of any name, so the type alone decides; a new panel is
    // parented to the form, which then owns and deletes it.
    if (auto* existing = form.findChild<JockeyTrainerPanel*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new JockeyTrainerPanel(form, race, jt, services);
}

JockeyTrainerPanel::JockeyTrainerPanel(HorseFormScreen& form, RaceState& race, JockeyTrainerState& jt,
                                       JockeyTrainerServices services)
    : QObject(&form), form_(form), race_(race), jt_(jt), services_(std::move(services)),
      c_(form.jockeyTrainerControls())
{
    // The activated signal comes only from the user's own choice, not from setCurrentIndex, which
    // is why pick calls listPicked itself.
    connect(c_.Jolist, &QComboBox::activated, this, [this](int index) { listPicked(Side::Jockey, index); });
    connect(c_.TRlist, &QComboBox::activated, this, [this](int index) { listPicked(Side::Trainer, index); });
    connect(c_.JOClick, &QPushButton::clicked, this, [this] { listButton(Side::Jockey); });
    connect(c_.TRClick, &QPushButton::clicked, this, [this] { listButton(Side::Trainer); });
    connect(c_.JOTRUse, &QPushButton::clicked, this, [this] { JOTRUse_Click(); });
    connect(c_.ZeroJo, &QPushButton::clicked, this, [this] { zero(Side::Jockey); });
    connect(c_.ZeroTr, &QPushButton::clicked, this, [this] { zero(Side::Trainer); });
    auto report = [this](int kind) {
        if (services_.showReport)
            services_.showReport(kind, &form_);
    };
    connect(c_.Bothreport, &QPushButton::clicked, this, [report] { report(ReportKind::JockeyTrainerPairs); });
    connect(c_.JoReport, &QPushButton::clicked, this, [report] { report(ReportKind::AllJockeys); });
    connect(c_.TrReport, &QPushButton::clicked, this, [report] { report(ReportKind::AllTrainers); });
    // Keys and pastes pass through nameKeyPress, which applies the typing rules; the box's own
    // menu and dropped text would bypass it, so both are off.
    for (QLineEdit* box : {c_.Jockname, c_.Trainername}) {
        box->installEventFilter(this);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setAcceptDrops(false);
    }
}

// ---------------------------------------------------------------------------------------------------
// Loading.

void JockeyTrainerPanel::setUp()
{
    for (QPushButton* b : {c_.TrReport, c_.JoReport, c_.JOClick, c_.TRClick, c_.ZeroJo, c_.ZeroTr, c_.Bothreport})
        b->setEnabled(true);
    // The lists come first: filling them resets the selections and button captions but leaves the
    // record alone. If the file then does not open, the record, the label and recordLoaded_ stay
    // as they were.
    fillLists();

    const int recno = race_.horserecno;
    JockeyTrainerFile file(jockeyTrainerFilePath(race_));
    if (file.open(race_.horsecount)) {
        showFileWarning(file.leftoverWarning());
        jt_.jtcount = file.jtcount();
        const auto stored = file.read(recno);
        jt_.thisjt = stored ? *stored : blankJockeyTrainerRecord(recno);
        file.close();
        recordLoaded_ = true;
        showKind();
    }
}

void JockeyTrainerPanel::fillLists()
{
    const QString base = services_.trackFileBase ? services_.trackFileBase() : QString();
    c_.Jolist->clear();
    c_.TRlist->clear();
    c_.JoListLoc->clear();
    c_.TRListloc->clear();
    // With no track known there are no list files: none is made, wherever the program runs from.
    if (base.isEmpty())
        return;
    const ListFileNames names = listFileNames(base);
    for (const QString& path : {names.jockeys, names.trainers, names.horses})
        createListFileIfMissing(path);
    const JockeyTrainerList jockeys = readJockeyTrainerList(names.jockeys);
    const JockeyTrainerList trainers = readJockeyTrainerList(names.trainers);
    // Names and codes go into twin lists by row: the code of the name in row 3 is the text in row
    // 3 of the code list, so both must keep the same order and length.
    c_.Jolist->addItems(jockeys.names);
    c_.JoListLoc->addItems(jockeys.codes);
    c_.TRlist->addItems(trainers.names);
    c_.TRListloc->addItems(trainers.codes);
    if (c_.Jolist->count() > 0)
        pick(Side::Jockey, 0);
    if (c_.TRlist->count() > 0)
        pick(Side::Trainer, 0);
}

// ---------------------------------------------------------------------------------------------------
// The lists and their buttons.

void JockeyTrainerPanel::pick(Side side, int index)
{
    QComboBox* list = side == Side::Jockey ? c_.Jolist : c_.TRlist;
    list->setCurrentIndex(index);
    listPicked(side, index);
}

void JockeyTrainerPanel::listPicked(Side side, int index)
{
    QComboBox* list = side == Side::Jockey ? c_.Jolist : c_.TRlist;
    QListWidget* codes = side == Side::Jockey ? c_.JoListLoc : c_.TRListloc;
    QPushButton* button = side == Side::Jockey ? c_.JOClick : c_.TRClick;
    codes->setCurrentRow(index);
    // Above row 0 a name is picked and the button is ready to count. Row 0, or -1 for no row, puts
    // the list away, and the button's next press opens it again.
    if (index > 0) {
        button->setText(kShowRate);
        return;
    }
    list->hide();
    button->setText(side == Side::Jockey ? QStringLiteral("&Show Jockey list") : QStringLiteral("&Show Trainer list"));
}

std::int16_t JockeyTrainerPanel::pickedCode(Side side) const
{
    const QComboBox* list = side == Side::Jockey ? c_.Jolist : c_.TRlist;
    const QListWidget* codes = side == Side::Jockey ? c_.JoListLoc : c_.TRListloc;
    // An empty list has current index -1, for which item gives null, and the code is then 0, which
    // the callers' tests for a code above 0 take as nothing picked.
    const QListWidgetItem* item = codes->item(list->currentIndex());
    return item ? codeOfText(item->text()) : 0;
}

CountOutcome JockeyTrainerPanel::countPass(const CountPass& pass)
{
    const CountOutcome outcome = services_.count ? services_.count(jt_.thisjt, pass) : CountOutcome::NoResultsFile;
    if (outcome == CountOutcome::NoResultsFile)
        showMessage(QStringLiteral("No results file is known for this track, so no strike rates can be counted."),
                kProductTitle, MsgButtons::Ok, MsgIcon::Information);
    return outcome;
}

void JockeyTrainerPanel::listButton(Side side)
{
    const bool jockeySide = side == Side::Jockey;
    QComboBox* list = jockeySide ? c_.Jolist : c_.TRlist;
    // One button does two jobs: with the list hidden a press only opens it, and counting waits for
    // a press while it shows.
    if (!list->isVisible()) {
        list->show();
        return;
    }
    const std::int16_t jockey = pickedCode(Side::Jockey);
    const std::int16_t trainer = pickedCode(Side::Trainer);
    const CountPass pass = jockeySide ? jockeyButtonPass(jockey, trainer) : trainerButtonPass(jockey, trainer);
    if (!pass.countsAnything()) {
        // Nothing of this side is picked: nothing is counted.
        if (!jockeySide)
            c_.JOTRUse->hide();
        return;
    }
    // The picked codes are kept and the choice can be applied even when no results can be counted.
    if (trainer > 0)
        jt_.thisjt.TrainerCode = trainer;
    if (jockey > 0)
        jt_.thisjt.JockeyCode = jockey;
    c_.JOTRUse->show();
    const CountOutcome outcome = countPass(pass);
    if (!passMade(outcome))
        return;

    const std::int16_t kind = pass.combo ? JTKind::Pair : (jockeySide ? JTKind::JockeyOnly : JTKind::TrainerOnly);
    // The choice and the colours go with the stored results counted: a results file without any leaves
    // them as they were, under the heading of what was asked for.
    if (outcome == CountOutcome::Counted) {
        jt_.thisjt.Choice = kind;
        setKindColours(kind);
    }
    QString heading = kindHeading(kind);
    if (kind == JTKind::Pair && !jockeySide)
        heading += u'.';
    // The kind is one of the three that have a group here, so shownGroup has a value to
    // dereference. showGroupRate also stores the group's texts in the record.
    setRate(heading + u'\r' + showGroupRate(jt_.thisjt, *shownGroup(kind)));
}

// ---------------------------------------------------------------------------------------------------
// "&Use above selection(s)".

void JockeyTrainerPanel::JOTRUse_Click()
{
    JockeyTrainerRecord& j = jt_.thisjt;
    const bool trainerPicked = c_.TRlist->currentIndex() > 0;
    const bool jockeyPicked = c_.Jolist->currentIndex() > 0;
    if (trainerPicked) {
        const QString name = c_.TRlist->currentText().trimmed();
        c_.Trainer->setText(name);
        j.TrainerName = name.left(JockeyTrainerRecord::NameWidth);
    }
    if (jockeyPicked) {
        const QString name = c_.Jolist->currentText().trimmed();
        c_.Jockey->setText(name);
        j.JockeyName = name.left(JockeyTrainerRecord::NameWidth);
    }
    const std::int16_t kind = kindAfterApply(j.Choice, trainerPicked, jockeyPicked);
    j.Choice = kind;
    // With any other kind the names above are still applied, but no code is stored, nothing is
    // counted and the label stays. The test relies on Pair being the lowest and TrainerOnly the
    // highest kind with a group.
    if (kind < JTKind::Pair || kind > JTKind::TrainerOnly)
        return;

    const bool jockeyKind = kind == JTKind::Pair || kind == JTKind::JockeyOnly;
    const bool trainerKind = kind == JTKind::Pair || kind == JTKind::TrainerOnly;
    // A side outside the kind gets 0 even if its list has a pick: for JockeyOnly the trainer is 0,
    // so TrainerCode stays and the pass is asked for the jockey alone.
    const std::int16_t jockey = jockeyKind ? pickedCode(Side::Jockey) : 0;
    const std::int16_t trainer = trainerKind ? pickedCode(Side::Trainer) : 0;
    if (jockey > 0)
        j.JockeyCode = jockey;
    if (trainer > 0)
        j.TrainerCode = trainer;
    // A choice of one side is no pair: the pair's figures go.
    if (kind != JTKind::Pair)
        clearcombostats(j);
    const CountPass pass = applyPass(kind, jockey, trainer);
    // The pass is run only when it counts something. CountedNothing is a pass made, so it does not
    // come in here; a missing results file does, and the record then goes through a pass's start
    // and finish with no result between.
    if (pass.countsAnything() && !passMade(countPass(pass))) {
        // Without results the chosen groups hold no figures of anyone else.
        startPass(j, pass);
        finishPass(j, pass);
    }
    showKind();
}

// ---------------------------------------------------------------------------------------------------
// The strike-rate label.

void JockeyTrainerPanel::showKind()
{
    // Qualified because this member hides the free function of the same name. The call also writes
    // the shown group's texts into the record, so it is more than a lookup.
    const auto text = tarvex::showKind(jt_.thisjt);
    if (!text)
        return; // a kind the program does not know leaves the label as it was
    setKindColours(jt_.thisjt.Choice);
    setRate(*text);
}

void JockeyTrainerPanel::setRate(const QString& text)
{
    c_.JSrate->setText(shownLines(text));
    c_.JSrate->setAccessibleDescription(shownLines(text));
}

void JockeyTrainerPanel::setKindColours(std::int16_t kind)
{
    const auto colours = kindColours(kind);
    if (!colours)
        return;
    QPalette p = c_.JSrate->palette();
    p.setColor(QPalette::Window, paletteColor(colours->background));
    p.setColor(QPalette::WindowText, paletteColor(colours->text));
    c_.JSrate->setPalette(p);
    // A label paints no background of its own unless this is set, so the Window colour would not
    // be seen.
    c_.JSrate->setAutoFillBackground(true);
}

// ---------------------------------------------------------------------------------------------------
// The "0" buttons.

void JockeyTrainerPanel::zero(Side side)
{
    clearStats(jt_.thisjt, side == Side::Jockey ? JTGroup::Jockey : JTGroup::Trainer);
    QComboBox* list = side == Side::Jockey ? c_.Jolist : c_.TRlist;
    if (list->count() > 0)
        pick(side, 0);
    // Must follow pick, because picking row 0 hides the list.
    list->show();
}

// ---------------------------------------------------------------------------------------------------
// Typing a name by hand.

void JockeyTrainerPanel::Jockey_Click() { nameClicked(Side::Jockey); }
void JockeyTrainerPanel::Trainer_Click() { nameClicked(Side::Trainer); }

void JockeyTrainerPanel::nameClicked(Side side)
{
    const int i = side == Side::Jockey ? 0 : 1;
    QComboBox* list = side == Side::Jockey ? c_.Jolist : c_.TRlist;
    QLineEdit* box = side == Side::Jockey ? c_.Jockname : c_.Trainername;
    if (list->isVisible())
        return;
    box->setText(kTypedNamePrompt);
    box->show();
    box->raise();
    // Both flags are set before the focus moves, since the focus event reads askOnFocus_ and asks
    // nothing while it is false. A box that already has the focus gets no new focus event, so its
    // handler is called directly.
    typing_[i] = true;
    askOnFocus_[i] = true;
    if (box->hasFocus())
        nameGotFocus(side);
    else
        box->setFocus(Qt::MouseFocusReason);
}

void JockeyTrainerPanel::nameGotFocus(Side side)
{
    const int i = side == Side::Jockey ? 0 : 1;
    if (!askOnFocus_[i])
        return; // the focus coming back from the question does not ask again
    askOnFocus_[i] = false;
    QLineEdit* box = side == Side::Jockey ? c_.Jockname : c_.Trainername;
    const MsgAnswer answer = showMessageWithHelp(typedNameQuestion(side == Side::Jockey), kProductTitle,
                                                 MsgButtons::YesNo, MsgIcon::Critical, race_.appfolder + kTypedNameHelpFile,
                                                 kTypedNameHelp, MsgAnswer::No);
    if (answer != MsgAnswer::Yes) {
        // Cleared before the box is hidden, since hiding it can send a FocusOut, and nameLostFocus
        // would then treat the emptied box as a typed name.
        typing_[i] = false;
        box->clear();
        box->hide();
        return;
    }
    // The reset: the jockey rating, the strike rates, both lists and the choice.
    c_.JockeyRating->setCurrentIndex(0);
    race_.thishorse.JockeyRating = 0;
    setRate(kindHeading(JTKind::Nothing));
    for (Side s : {Side::Jockey, Side::Trainer}) {
        QComboBox* list = s == Side::Jockey ? c_.Jolist : c_.TRlist;
        if (list->isVisible() && list->count() > 0)
            pick(s, 0);
    }
    jt_.thisjt.Choice = JTKind::Nothing;
    clearcombostats(jt_.thisjt);
    cleartrainerstats(jt_.thisjt);
    clearjockeystats(jt_.thisjt);
    // The first key typed replaces the prompt.
    race_.firstkey = true;
    // nameKeyPress takes firstkey and maxlen from the race state at each key and writes them back,
    // so both must be set before the first one.
    race_.maxlen = kTypedNameLimit;
}

// The typing rules work on a copy of the box's state: stateOf takes the snapshot, a rule returns
// the new state, and apply writes it back. A return of true means the key is used up, false lets
// the box handle it.
bool JockeyTrainerPanel::nameKeyPress(Side side, QKeyEvent* event)
{
    QLineEdit* box = side == Side::Jockey ? c_.Jockname : c_.Trainername;
    auto stateOf = [&] {
        EditState s;
        s.text = box->text();
        s.cursor = box->cursorPosition();
        if (box->hasSelectedText()) {
            s.selStart = box->selectionStart();
            s.selLength = static_cast<int>(box->selectedText().size());
        }
        s.firstkey = race_.firstkey;
        s.maxlen = race_.maxlen;
        return s;
    };
    auto apply = [&](const EditState& s) {
        if (box->text() != s.text)
            box->setText(s.text);
        // The cursor is set after the text because setText moves it to the end.
        box->setCursorPosition(s.cursor);
        race_.firstkey = s.firstkey;
        race_.maxlen = s.maxlen;
    };
    // Tested first: as a Control shortcut it would otherwise be let through below, and the box
    // would paste by itself without going through typedNamePaste.
    if (event->matches(QKeySequence::Paste)) {
        apply(typedNamePaste(stateOf(), QGuiApplication::clipboard()->text()));
        return true;
    }
    char16_t code = 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: code = KeyCode::Enter; break;
    case Qt::Key_Backspace: code = KeyCode::Backspace; break;
    case Qt::Key_Delete: code = KeyCode::Delete; break;
    default: {
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false; // shortcuts and access keys
        const QString text = event->text();
        // Arrow keys bring no text and Tab brings code 9, under the first printable code 32, so
        // neither is taken as typing.
        if (text.isEmpty() || text.at(0).unicode() < 32)
            return false; // moving keys go on to the box
        apply(typedNamePaste(stateOf(), text));
        return true;
    }
    }
    const KeyResult r = typedNameKey(stateOf(), code);
    if (r.message == EnterMessage::Question)
        showMessage(kEnterMessageText, kProductTitle, MsgButtons::Ok, MsgIcon::Question);
    // Here the box makes the edit itself, so text and cursor are not written; only maxlen is
    // carried over.
    if (r.passToControl) {
        race_.maxlen = r.after.maxlen;
        return false;
    }
    apply(r.after);
    return true;
}

void JockeyTrainerPanel::nameLostFocus(Side side)
{
    const int i = side == Side::Jockey ? 0 : 1;
    if (!typing_[i])
        return;
    // Cleared before the box is hidden, so that a further FocusOut from the hiding returns at the
    // test above.
    typing_[i] = false;
    askOnFocus_[i] = false;
    QLineEdit* box = side == Side::Jockey ? c_.Jockname : c_.Trainername;
    QLabel* label = side == Side::Jockey ? c_.Jockey : c_.Trainer;
    if (const auto caption = typedNameCaption(box->text()))
        label->setText(*caption);
    box->hide();
}

bool JockeyTrainerPanel::eventFilter(QObject* watched, QEvent* event)
{
    const Side side = watched == c_.Jockname ? Side::Jockey : Side::Trainer;
    if (watched != c_.Jockname && watched != c_.Trainername)
        return QObject::eventFilter(watched, event);
    // Focus events go on to the box afterwards, so its cursor still appears and goes; a key press
    // goes on only if nameKeyPress returns false.
    switch (event->type()) {
    case QEvent::FocusIn:
        nameGotFocus(side);
        break;
    case QEvent::FocusOut: {
        // A message box or a pop-up taking the focus for a moment is not leaving the box.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
            nameLostFocus(side);
        break;
    }
    case QEvent::KeyPress:
        return nameKeyPress(side, static_cast<QKeyEvent*>(event));
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarvex
