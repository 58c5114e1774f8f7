/*
 * Paints the blank-separated numbers of the label's text one below another, each centred in a band
 * of rowHeight_ pixels, in place of QLabel's own drawing.
 */
#include "race/screens/LaneNumberStrip.h"

#include <QPainter>

namespace tarvex {

// A height of 0 or less becomes 1, so successive numbers never share the same top edge.
LaneNumberStrip::LaneNumberStrip(const QString& text, int rowHeightPixels, QWidget* parent)
    : QLabel(text, parent), rowHeight_(rowHeightPixels > 0 ? rowHeightPixels : 1)
{
}

void LaneNumberStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QStringList numbers = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int row = 0; row < numbers.size(); ++row)
        painter.drawText(QRect(0, row * rowHeight_, width(), rowHeight_), Qt::AlignCenter, numbers[row]);
}

} // namespace tarvex
