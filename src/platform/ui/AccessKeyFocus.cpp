#include "platform/ui/AccessKeyFocus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QShortcutEvent>

namespace tarvex {

void AccessKeyFocus::install()
{
    static QPointer<AccessKeyFocus> installed;
    auto* app = QCoreApplication::instance();
    if (!app || installed)
        return;
    installed = new AccessKeyFocus(app);
    app->installEventFilter(installed);
}

bool AccessKeyFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        // An access key that several buttons share only moves the focus among them (Qt does that).
        if (button && !static_cast<QShortcutEvent*>(event)->isAmbiguous() && button->isEnabled() &&
            button->isVisible() && (button->focusPolicy() & Qt::TabFocus))
            button->setFocus(Qt::ShortcutFocusReason);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarvex
