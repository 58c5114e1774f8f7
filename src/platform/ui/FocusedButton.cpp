/*
 * Turns Enter into a click on the focused push button; true tells the caller the key is used.
 */
#include "platform/ui/FocusedButton.h"

#include <QKeyEvent>
#include <QPushButton>

namespace tarvex {

bool pressFocusedButton(QWidget* screen, QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // Null when nothing has the focus or another kind of widget has it; the test below catches
    // both.
    auto* button = qobject_cast<QPushButton*>(screen->focusWidget());
    if (!button || !button->isEnabled())
        return false;
    event->accept();
    button->click();
    return true;
}

bool noCancelScreenKey(QWidget* screen, QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return pressFocusedButton(screen, event);
}

} // namespace tarvex
