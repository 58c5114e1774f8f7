#include "horseform/screens/ClickableLabel.h"

#include "platform/ui/AccessibleControls.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tarvex {

ClickableLabel::ClickableLabel(const QString& heading, QWidget* parent) : QLabel(parent)
{
    // Read as a button named by its heading and the name it shows, whose press clicks it, queued so that
    // the question it asks does not hold the screen reader.
    makeLabelPressable(this, [this] { click(); }, heading);
    setFocusPolicy(Qt::StrongFocus);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::focusInEvent(QFocusEvent* event)
{
    // The label with the focus shows a frame.
    setFrameShape(QFrame::Box);
    QLabel::focusInEvent(event);
}

void ClickableLabel::focusOutEvent(QFocusEvent* event)
{
    setFrameShape(QFrame::NoFrame);
    QLabel::focusOutEvent(event);
}

} // namespace tarvex
