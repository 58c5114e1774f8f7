#include "platform/ui/WidgetPresenters.h"

#include "platform/Launching.h"

#include "platform/Dialogs.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/ui/AccessibleControls.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/PrintService.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <algorithm>

namespace tarvex {
namespace {

// Room, beyond the title, that the text of a message box is given: the title bar's window menu and its
// minimise, maximise and close buttons, less the icon and margins beside the text.
constexpr int kTitleBarButtonsRoom = 60;

} // namespace

MsgAnswer showMessageBox(const MessageRequest& r)
{
    QMessageBox box(dialogOwner());
    box.setWindowTitle(r.title);
    // The program's messages break their lines with a carriage return alone, or CR LF.
    QString text = r.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    box.setText(text);
    // A box sized to a short text would have its title cut by the window system ("Tarv... rses"): the
    // text is given the room that the whole title needs, as the desktop's own message boxes do.
    // A text at least that wide is left to the box's own sizing.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        QFont titleFont = box.font();
        titleFont.setBold(true);
        const int needed = QFontMetrics(titleFont).horizontalAdvance(r.title) + kTitleBarButtonsRoom;
        int widest = 0;
        for (const QString& line : text.split(u'\n'))
            widest = std::max(widest, QFontMetrics(label->font()).horizontalAdvance(line));
        if (widest < needed)
            label->setMinimumWidth(needed);
    }
    switch (r.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton escape = QMessageBox::NoButton;
    switch (r.buttons) {
    case MsgButtons::Ok: buttons = QMessageBox::Ok; escape = QMessageBox::Ok; break;
    case MsgButtons::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; escape = QMessageBox::Cancel; break;
    case MsgButtons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; escape = QMessageBox::No; break;
    case MsgButtons::YesNoCancel: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; escape = QMessageBox::Cancel; break;
    case MsgButtons::RetryCancel: buttons = QMessageBox::Retry | QMessageBox::Cancel; escape = QMessageBox::Cancel; break;
    case MsgButtons::AbortRetryIgnore: buttons = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore; escape = QMessageBox::Ignore; break;
    }
    if (r.helpContext > 0)
        buttons |= QMessageBox::Help;
    box.setStandardButtons(buttons);
    box.setEscapeButton(escape);
    if (r.defaultButton) {
        switch (*r.defaultButton) {
        case MsgAnswer::Ok: box.setDefaultButton(QMessageBox::Ok); break;
        case MsgAnswer::Cancel: box.setDefaultButton(QMessageBox::Cancel); break;
        case MsgAnswer::Yes: box.setDefaultButton(QMessageBox::Yes); break;
        case MsgAnswer::No: box.setDefaultButton(QMessageBox::No); break;
        case MsgAnswer::Retry: box.setDefaultButton(QMessageBox::Retry); break;
        case MsgAnswer::Abort: box.setDefaultButton(QMessageBox::Abort); break;
        case MsgAnswer::Ignore: box.setDefaultButton(QMessageBox::Ignore); break;
        }
    }
    int answer = box.exec();
    // Help shows the help file and leaves the box up, for the user's answer.
    while (answer == QMessageBox::Help) {
        showHelp(r.helpFile, r.helpContext);
        answer = box.exec();
    }
    switch (answer) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    case QMessageBox::Abort: return MsgAnswer::Abort;
    case QMessageBox::Ignore: return MsgAnswer::Ignore;
    default: return MsgAnswer::Cancel;
    }
}

namespace {

std::optional<QString> openFile(const OpenFileRequest& r)
{
    // "Description(*.ext)|*.ext" becomes Qt's "Description (*.ext)".
    QString filter = r.filter.section(u'|', 0, 0);
    const QString pattern = r.filter.section(u'|', 1, 1);
    if (!pattern.isEmpty() && !filter.contains(pattern))
        filter += QStringLiteral(" (%1)").arg(pattern);
    QFileDialog dialog(dialogOwner(), r.title, r.folder, filter);
    // The dialog takes any typed name, so that one typed in another letter case finds its file; only an
    // existing file is ever returned, and a name that matches none is asked for again.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::DontUseNativeDialog, qEnvironmentVariableIsSet("TARVEX_QT_DIALOGS"));
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString chosen = resolveFileName(dialog.selectedFiles().constFirst());
        if (QFileInfo(chosen).isFile())
            return chosen;
        showMessage(QStringLiteral("%1\nFile not found.").arg(QDir::toNativeSeparators(chosen)), r.title,
                    MsgButtons::Ok, MsgIcon::Warning);
    }
    return std::nullopt;
}

} // namespace

QWidget* dialogOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

void installWidgetPresenters()
{
    setMessagePresenter(showMessageBox);
    setOpenFilePresenter(openFile);
    setHelpPresenter(&HelpWindow::showHelp);
    PrintService::install();
    setTextFileOpener(openWithDesktop);
    installAccessibleControls();
}

} // namespace tarvex
