/*
 * Lays out the report view at a fixed size and turns its button clicks into printing, help and
 * work on the search results file. The constructor creates all the controls and leaves the side
 * picture, the file buttons and the sort options hidden, so a producer draws and reveals what its
 * report needs before calling showModal. Print chooses its procedure at the moment of the click,
 * first from the sort options and then from the kind in the shared results state. Sorting goes
 * back to the producer through sortHandler_, as the view holds no runner data of its own.
 */
#include "analysis/screens/Report.h"

#include "analysis/ReportCaption.h"
#include "platform/Dialogs.h"
#include "platform/HelpTopics.h"
#include "platform/Launching.h"
#include "platform/Messages.h"
#include "platform/Printing.h"
#include "platform/ProgramFolder.h"
#include "platform/SurfaceFont.h"
#include "platform/Twips.h"
#include "platform/Version.h"
#include "platform/ui/FocusedButton.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ScreenLayout.h"
#include "results/SearchResultsFile.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace tarvex {
namespace {

const QString kFace = QStringLiteral("MS Sans Serif");

// The size is set with setPointSizeF because setPointSize takes whole points and could not hold
// 8.25.
QFont boldFont()
{
    QFont font(SurfaceFont::platformFamily(kFace));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

struct SortOptionDesign {
    const char* caption;
    const char* tip;
};

// The position in this table is also the number in the control's name and the index passed to the
// sort handler. Moving an entry without changing the producer's sort choice would make an option
// run another option's sort.
constexpr std::array<SortOptionDesign, Report::SortOptionCount> kSortOptions{{
    {"Show sorted by place strike rate, runs and $ per run",
     "Shows all of the entered Horses sorted by Place strike rate as a %."},
    {"Show sorted by &last 2 (adjusted) placings",
     "Shows all of the entered Horses sorted by their last 2 (adjusted) finishes."},
    {"Show above sorted by overall &rating", "Shows all of the entered Horses sorted by Overall rating."},
    {"Show above sorted by $ average earnt per place",
     "Shows all of the entered Horses sorted by income earnt per place achieved."},
    {"Show above sorted by TAB Number", "Shows all of the entered Horses sorted by TAB number."},
}};

const char kReportHelp[] = R"(<p>The report view shows the report you asked for: the strike-rate search
results, a strike-rate report, a jockey and trainer report, the first-place report or the list of all
runners.</p>
<p><b>Print</b> asks for the printer and the number of copies and prints the report on show, each copy
as its own print job. <b>Back</b> returns to the screen you came from.</p>
<p>After a strike-rate search three more buttons keep the search results file TVXSearch.txt in the data
folder: <b>Save search results to file</b> adds the search's criteria and figures to the end of the file,
<b>View search results file</b> opens it in the desktop's text viewer, and <b>Clear search results
file</b> empties it.</p>
<p>While the list of all runners is shown, the options under it sort the list.</p>)";

} // namespace

Report::Report(RaceState& race, ResultsState& results, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , race_(race)
    , results_(results)
{
    // A new view is made for each report, so the topic may already be registered by an earlier
    // one; the check keeps it from being registered again.
    if (!hasHelpTopic(kHelpContext))
        registerHelpTopic(kHelpContext, QStringLiteral("The report view"), QString::fromUtf8(kReportHelp));
    setObjectName(QStringLiteral("Report"));
    setWindowTitle(designCaption());
    setWindowIcon(QApplication::windowIcon());
    setFixedSize(twipsToPixels(9180), twipsToPixels(6645));
    // Comes before the constructor ends because picture(), picture2() and the visibility setters
    // dereference the control pointers without a null check.
    buildControls();
}

Report::~Report() = default;

QString Report::designCaption()
{
    return QStringLiteral("Tarvex report view: Version ") + QString::number(kVersionMajor) + QStringLiteral(" Rev ")
        + QString::number(kVersionRevision);
}

void Report::buildControls()
{
    picture1_ = new PictureBox(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setAccessibleName(QStringLiteral("Report"));
    placeTwips(picture1_, 0, 0, 9135, 5415);
    picture1_->setFocusPolicy(Qt::StrongFocus);
    picture1_->surface().setForeColor(Qt::white);
    picture1_->setBackColor(Qt::black);

    picture2_ = new PictureBox(this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture2_->setAccessibleName(QStringLiteral("Report side panel"));
    // Shares its right edge with Picture1 (7560 + 1575 = 9135) and is created after it, so when
    // shown it lies on top and covers the last 1575 twips of the main picture. A report that shows
    // it has 7560 twips of Picture1 left in view.
    placeTwips(picture2_, 7560, 0, 1575, 5415);
    picture2_->surface().setForeColor(Qt::white);
    picture2_->setBackColor(QColor(0, 128, 0));
    picture2_->hide();

    const auto makeButton = [this](const char* name, const QString& caption, const QString& tip, int left, int top,
                                   int width) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(stripAccessKey(caption));
        button->setFont(boldFont());
        // Push buttons in a QDialog are auto-default unless told otherwise. Turning this off keeps
        // the dialog from choosing one of them as the button that Enter presses while the focus is
        // elsewhere.
        button->setAutoDefault(false);
        if (!tip.isEmpty())
            setTip(button, tip);
        placeTwips(button, left, top, width, 375);
        return button;
    };
    back_ = makeButton("Command2", QStringLiteral("&Back"), QString(), 7560, 5520, 1575);
    print_ = makeButton("Command1", QStringLiteral("&Print"), QStringLiteral("Print this report"), 7560, 5880, 1575);
    help_ = makeButton("Command6", QStringLiteral("&Help"), QString(), 7560, 6240, 1575);
    const QString viewTip = QStringLiteral("View and print any saved search resu;ts.");
    searchFile_[0] = makeButton("Command3", QStringLiteral("Save search results to file"), QString(), 4920, 5520, 2535);
    searchFile_[1] = makeButton("Command4", QStringLiteral("View search results file"), viewTip, 4920, 5880, 2535);
    searchFile_[2] = makeButton("Command5", QStringLiteral("Clear search results file"), viewTip, 4920, 6240, 2535);
    connect(back_, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(print_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(help_, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(searchFile_[0], &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(searchFile_[1], &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(searchFile_[2], &QPushButton::clicked, this, [this] { Command5_Click(); });
    // Hidden one by one here because a child widget otherwise appears together with its parent.
    for (QPushButton* button : searchFile_)
        button->hide();

    for (int k = 0; k < SortOptionCount; ++k) {
        const SortOptionDesign& d = kSortOptions[static_cast<std::size_t>(k)];
        auto* option = new QRadioButton(QString::fromLatin1(d.caption), this);
        option->setObjectName(QStringLiteral("POptions_%1").arg(k));
        option->setAccessibleName(stripAccessKey(option->text()));
        option->setFont(boldFont());
        setTip(option, QString::fromLatin1(d.tip));
        QPalette palette = option->palette();
        palette.setColor(QPalette::Window, QColor(192, 192, 192));
        palette.setColor(QPalette::WindowText, Qt::black);
        option->setPalette(palette);
        // The grey Window colour of the palette is painted only with this on; a radio button
        // otherwise lets its parent's background show through.
        option->setAutoFillBackground(true);
        // The rows are 240 twips apart: option 0 starts at 5400 and option 4 at 5400 + 960 = 6360,
        // ending at 6600, inside the window height of 6645. The widest option ends at 4815, left
        // of the file buttons at 4920, so the two groups do not overlap.
        placeTwips(option, 0, 5400 + 240 * k, k == 1 ? 4695 : 4815, 240);
        // The handler is looked up at the click, so a producer may set it after construction, and
        // a click with no handler does nothing but move the mark. The clicked signal comes from
        // the user's action; selecting an option with setChecked does not run the sort.
        connect(option, &QRadioButton::clicked, this, [this, k] {
            if (sortHandler_)
                sortHandler_(k);
        });
        option->hide();
        options_[static_cast<std::size_t>(k)] = option;
    }
    // The picture box is first in the focus order; the options follow the buttons.
    QWidget::setTabOrder(picture1_, back_);
    // Continues the chain that starts at the picture: Back, then Print, then Help.
    QWidget::setTabOrder(back_, print_);
    QWidget::setTabOrder(print_, help_);
}

void Report::setRaceCaption()
{
    setWindowTitle(reportRaceCaption(race_));
}

void Report::setSearchFileButtonsVisible(bool visible)
{
    for (QPushButton* button : searchFile_)
        button->setVisible(visible);
}

void Report::setSortOptionsVisible(bool visible)
{
    // All five change together, which lets Command1_Click test option 0 alone to learn whether the
    // list of all runners is on show.
    for (QRadioButton* option : options_)
        option->setVisible(visible);
}

int Report::showModal()
{
    return runModal(*this);
}

void Report::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shownOnce_)
        return;
    // A later show event, such as the one after the window is restored, must not move a view the
    // user has dragged elsewhere or take the focus back to the picture.
    shownOnce_ = true;
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    // Centres over the parent's top-level window, or on the free area of the screen when there is
    // no parent. If neither gives a valid rectangle, the position is left to the window system.
    const QRect area = over ? over->frameGeometry() : (screen() ? screen()->availableGeometry() : QRect());
    if (area.isValid()) {
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(frame.topLeft());
    }
    picture1_->setFocus(Qt::OtherFocusReason);
}

void Report::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        Command6_Click();
        return;
    }
    // The view has no cancel button: Escape does not close it (Back and the close box do).
    if (noCancelScreenKey(this, event))
        return;
    // Reached only by keys not dealt with above; QDialog would answer a plain Escape by rejecting
    // the dialog.
    QDialog::keyPressEvent(event);
}

// Tests isHidden rather than isVisible, since isHidden reports what was set on the option itself
// and does not depend on whether the window is on screen. The sort options win over the kind
// because showAllRunnersList leaves reportkind at whatever an earlier report set.
void Report::Command1_Click()
{
    // The list of all runners is recognised by its sort options, whatever the kind holds.
    const ReportPrintProcedure* procedure = !options_[0]->isHidden()
        ? results_.printers.forAllRunners()
        : results_.printers.forKind(results_.reportkind);
    if (!procedure) {
        // A kind without a print procedure: the dialog is asked, nothing is printed.
        choosePrinter();
        return;
    }
    // Works on a copy, so printing does not rely on the pointer into the registry staying valid
    // while the copies are made.
    const ReportPrintProcedure print = *procedure;
    printCopies(print);
}

void Report::Command2_Click()
{
    // Hides the dialog and so ends the modal run; the producer's showModal call then returns.
    reject();
}

void Report::Command6_Click()
{
    showHelp(helpFileIn(race_.appfolder), kHelpContext);
}

void Report::Command3_Click()
{
    const QString venue = race_.raceDetails().venue;
    // The block is built afresh at the click, from the current results state and stamped with the
    // current time.
    appendSearchResults(searchResultsFilePath(), searchResultsBlock(venue, QDateTime::currentDateTime(), results_));
}

void Report::Command4_Click()
{
    OpenFileRequest request;
    request.title = QStringLiteral("View search results file");
    request.folder = dataFolder();
    request.filter = QStringLiteral("Text Files (TVXSearch.txt)|TVXSearch.txt");
    const std::optional<QString> chosen = chooseExistingFile(request);
    // A cancelled dialog ends here without a message.
    if (!chosen || chosen->isEmpty())
        return;
    // Only a regular file is opened, by the desktop's viewer.
    if (!QFileInfo(*chosen).isFile())
        reportFileFailure(*chosen, QStringLiteral("open"), QStringLiteral("It is not a file."));
    else if (!openTextFile(*chosen))
        reportFileFailure(*chosen, QStringLiteral("open"), QStringLiteral("The desktop could not start a program to show it."));
}

void Report::Command5_Click()
{
    clearSearchResultsFile(searchResultsFilePath());
}

} // namespace tarvex
