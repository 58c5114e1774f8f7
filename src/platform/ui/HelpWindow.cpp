#include "platform/ui/HelpWindow.h"

#include "platform/Messages.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tarvex {
namespace {

QPointer<HelpWindow>& theWindow()
{
    static QPointer<HelpWindow> w;
    return w;
}

} // namespace

HelpWindow::HelpWindow()
{
    setObjectName(QStringLiteral("HelpWindow"));
    setAccessibleName(QStringLiteral("Help"));
    setWindowTitle(kProductTitle + QStringLiteral(" Help"));
    resize(560, 480);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setAccessibleName(QStringLiteral("Help text"));
    browser_->setOpenExternalLinks(false);

    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("HelpClose"));
    close->setAccessibleName(QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &QWidget::hide);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addLayout(buttons);
}

HelpWindow* HelpWindow::instance()
{
    return theWindow().data();
}

void HelpWindow::destroyInstance()
{
    delete theWindow().data();
}

void HelpWindow::showHelp(const QString& helpFile, int context)
{
    if (!theWindow()) {
        theWindow() = new HelpWindow;
        // The window belongs to no screen; it goes when the program quits.
        static const bool removedAtQuit = static_cast<bool>(
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { HelpWindow::destroyInstance(); }));
        Q_UNUSED(removedAtQuit);
    }
    HelpWindow* w = theWindow().data();
    w->context_ = context;
    w->showPage(helpPageFor(helpFile, context));
    // Asked for on a modal screen, the window would be shut out by that screen until it closes: it is then
    // modal itself, above the screen, until its Close button hides it.
    const QWidget* modal = QApplication::activeModalWidget();
    const Qt::WindowModality modality = modal && modal != w ? Qt::ApplicationModal : Qt::NonModal;
    if (w->windowModality() != modality) {
        w->hide(); // modality changes only while the window is hidden
        w->setWindowModality(modality);
    }
    w->show();
    w->raise();
    w->activateWindow();
}

void HelpWindow::showPage(const HelpPage& page)
{
    setWindowTitle(kProductTitle + QStringLiteral(" Help - ") + page.title);
    if (!page.source.isEmpty())
        browser_->setSearchPaths({QFileInfo(page.source).absolutePath()});
    else
        browser_->setSearchPaths({});
    if (page.html)
        browser_->setHtml(page.content);
    else
        browser_->setPlainText(page.content);
    if (!page.anchor.isEmpty())
        browser_->scrollToAnchor(page.anchor);
    else
        browser_->moveCursor(QTextCursor::Start);
}

} // namespace tarvex
