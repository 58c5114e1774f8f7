#pragma once
// A label that reports a click: the horse form's jockey and trainer names, which the jockey and trainer
// statistics open for typing when they are clicked. Tab reaches it and Enter or Space clicks it, and
// assistive technology reads it as a button named by its heading and the name it shows ("Jockey:
// K BROWN") whose press action clicks it (queued, so the action answers at once).
#include <QLabel>

namespace tarvex {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    ClickableLabel(const QString& heading, QWidget* parent);

    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace tarvex
