#include "platform/PainterSurface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace tarvex {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kPenTwips = 15.0; // lines are one screen pixel wide

} // namespace

double PainterSurface::unitsPerTwipX(const QPainter& painter)
{
    return painter.device()->logicalDpiX() / kTwipsPerInch;
}

double PainterSurface::unitsPerTwipY(const QPainter& painter)
{
    return painter.device()->logicalDpiY() / kTwipsPerInch;
}

void PainterSurface::paintText(const TextPiece& piece)
{
    QPainter* painter = startPainting();
    if (!painter)
        return;
    const QFont font = piece.font.toQFont();
    painter->setFont(font);
    painter->setPen(piece.color);
    const QFontMetricsF metrics(font, painter->device());
    // The font system draws a size at a whole number of device pixels (8 points at 96 dots an inch
    // become 11 pixels, not 10.67), so the text is scaled to the width the surface measured and moves
    // on by: text written after it then starts where it ends, not on top of its last letters.
    const double sx = unitsPerTwipX(*painter);
    const double measured = piece.font.textWidth(piece.text) * sx;
    const double drawn = metrics.horizontalAdvance(piece.text);
    const double scale = (measured > 0 && drawn > 0) ? measured / drawn : 1.0;
    painter->save();
    painter->translate(piece.x * sx, piece.y * unitsPerTwipY(*painter));
    painter->scale(scale, scale);
    painter->drawText(QPointF(0, metrics.ascent()), piece.text);
    painter->restore();
    finishPainting();
}

void PainterSurface::paintLine(double x1, double y1, double x2, double y2, const QColor& color)
{
    QPainter* painter = startPainting();
    if (!painter)
        return;
    const double sx = unitsPerTwipX(*painter);
    const double sy = unitsPerTwipY(*painter);
    QPen pen(color);
    pen.setWidthF(std::max(1.0, kPenTwips * sx));
    painter->setPen(pen);
    painter->drawLine(QPointF(x1 * sx, y1 * sy), QPointF(x2 * sx, y2 * sy));
    finishPainting();
}

void PainterSurface::paintBox(double x1, double y1, double x2, double y2, const QColor& color, bool filled)
{
    QPainter* painter = startPainting();
    if (!painter)
        return;
    const double sx = unitsPerTwipX(*painter);
    const double sy = unitsPerTwipY(*painter);
    const QRectF rect = QRectF(QPointF(x1 * sx, y1 * sy), QPointF(x2 * sx, y2 * sy)).normalized();
    if (filled) {
        painter->fillRect(rect, color);
    } else {
        QPen pen(color);
        pen.setWidthF(std::max(1.0, kPenTwips * sx));
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect);
    }
    finishPainting();
}

void PainterSurface::paintClear(const QColor& color)
{
    QPainter* painter = startPainting();
    if (!painter)
        return;
    const QPaintDevice* device = painter->device();
    painter->fillRect(QRect(0, 0, device->width(), device->height()), color);
    finishPainting();
}

} // namespace tarvex
