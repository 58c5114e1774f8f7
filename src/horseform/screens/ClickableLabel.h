#pragma once
// A label that reports a click: the horse form's jockey and trainer names, which the jockey and trainer
// statistics open for typing when they are clicked.
#include <QLabel>

namespace tarvex {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace tarvex
