/*
 * Shows the start-up About dialog and records which way the user left it. Accept and the close box
 * finish with Accepted and leave exitChosen_ false, while Exit and a plain Esc both go through
 * Command1_Click, which sets the flag, calls endProgram_ and finishes with Rejected. The caller
 * can therefore ask exitChosen() after the box has closed. The system information button shows a
 * message and leaves the box open.
 */
#include "app/AboutBox.h"

#include "app/ScreenStyle.h"
#include "app/Version.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tarvex {
namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                    int height)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(stripAccessKey(caption));
    b->setFont(sansFont(8.25));
    // The captions fill the narrow buttons as they were designed to.
    b->setStyleSheet(QStringLiteral("QPushButton { padding-left: 1px; padding-right: 1px; }"));
    placeTwips(b, left, top, width, height);
    // A caption wider than its button gets a slightly smaller font rather than being cut.
    QFont f = b->font();
    // Measures the caption without its access-key mark and keeps 6 pixels free. The size drops by
    // 0.25 at a time and stops at 6.0 points, so from 8.25 there are at most nine steps; a caption
    // still too wide at 6.0 stays as it is.
    while (QFontMetrics(f).horizontalAdvance(stripAccessKey(caption)) > b->width() - 6 && f.pointSizeF() > 6.0) {
        f.setPointSizeF(f.pointSizeF() - 0.25);
        b->setFont(f);
    }
    return b;
}

} // namespace

AboutBox::AboutBox(std::function<void()> endProgram, QWidget* parent)
    : QDialog(parent), endProgram_(std::move(endProgram))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twipsToPixels(5655), twipsToPixels(3630));
    setBackgroundColor(this, QColor(255, 255, 0));
    setFont(sansFont(8.25));
    setWindowTitle(QStringLiteral("About Tarvex for Horses version: %1 Rev %2").arg(kVersionMajor).arg(kVersionRevision));

    const QColor green(0, 128, 0);
    auto* lblVersion = new QLabel(QStringLiteral("Version %1").arg(kVersionMajor), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setFont(sansFont(9.75, true));
    lblVersion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextColor(lblVersion, green);
    placeTwips(lblVersion, 360, 240, 3525, 225);

    auto* lblDescription = new QLabel(
        QStringLiteral("Tarvex for Horses rates the runners of a race from their form, ranks the field "
                       "and suggests bets. It is a guide only: bet with care."),
        this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColor(lblDescription, green);
    placeTwips(lblDescription, 240, 840, 4245, 570);

    auto* line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::NoFrame);
    setBackgroundColor(line1, QColor(0, 0, 255));
    // Both ends are converted to pixels separately and 1 is added so that the end pixel is
    // included. The line is a frame without a border, one pixel high, seen through its background
    // colour.
    line1->setGeometry(twipsToPixels(240), twipsToPixels(1560), twipsToPixels(5465) - twipsToPixels(240) + 1, 1);

    auto* lblDisclaimer = new QLabel(QString(), this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblDisclaimer->setWordWrap(true);
    setTextColor(lblDisclaimer, QColor(255, 0, 0));
    placeTwips(lblDisclaimer, 120, 1920, 4215, 1425);

    auto* cmdOK = button(this, "cmdOK", QStringLiteral("&Accept"), 4560, 1680, 900, 465);
    auto* command1 = button(this, "Command1", QStringLiteral("&Exit"), 4560, 2280, 900, 465);
    auto* cmdSysInfo = button(this, "cmdSysInfo", QStringLiteral("&System Info..."), 4560, 2880, 885, 465);
    // With the default mark and the focus both on Exit, pressing Enter in a newly opened box ends
    // the program instead of accepting.
    command1->setDefault(true);
    command1->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
}

void AboutBox::cmdOK_Click()
{
    done(QDialog::Accepted);
}

void AboutBox::Command1_Click()
{
    // Set before the callback runs, so code called from endProgram_ already sees the choice. The
    // callback may return normally, and the box is then closed below; an empty one is skipped, as
    // calling it would throw.
    exitChosen_ = true;
    if (endProgram_)
        endProgram_();
    done(QDialog::Rejected);
}

void AboutBox::cmdSysInfo_Click()
{
    // There is no system information tool to start on this platform.
    showMessage(QStringLiteral("System Information Is Unavailable At This Time"));
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    // "Exit" is the cancel button: Esc ends the program.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Uses the same path as the button, because QDialog's own answer to Esc is a bare
        // reject(), which would neither set exitChosen_ nor call endProgram_.
        Command1_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutBox::closeEvent(QCloseEvent* event)
{
    // The close box goes on like "Accept".
    event->accept();
    // Finishes the dialog only while it is still showing, so a close event that reaches an already
    // hidden box does not replace the result of an earlier Exit with Accepted.
    if (isVisible())
        done(QDialog::Accepted);
}

} // namespace tarvex
