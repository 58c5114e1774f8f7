#pragma once
// The strip of TAB numbers beside a column of runner labels. It keeps the strip's text as it is
// ("1  2 3  4 ...") and shows each number level with its runner's label, one number a row.
#include <QLabel>

namespace tarvex {

class LaneNumberStrip : public QLabel {
    Q_OBJECT
public:
    LaneNumberStrip(const QString& text, int rowHeightPixels, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rowHeight_;
};

} // namespace tarvex
