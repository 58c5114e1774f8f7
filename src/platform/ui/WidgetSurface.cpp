/*
 * Opens a painter on the picture box's canvas for drawing, then closes it and asks the box to
 * repaint.
 */
#include "platform/ui/WidgetSurface.h"

#include "platform/Twips.h"
#include "platform/ui/PictureBox.h"

namespace tarvex {

WidgetSurface::WidgetSurface(PictureBox& box)
    : PainterSurface(SurfaceFont::pictureBoxDefault(), Qt::black, Qt::white)
    , box_(box)
{
}

WidgetSurface::~WidgetSurface() = default;

QPainter* WidgetSurface::startPainting()
{
    if (!painter_.begin(&box_.canvas()))
        return nullptr;
    painter_.setRenderHint(QPainter::TextAntialiasing);
    return &painter_;
}

void WidgetSurface::finishPainting()
{
    painter_.end();
    // The painter is closed first, so the canvas is complete by the time the queued repaint runs.
    box_.update();
}

QSizeF WidgetSurface::size() const
{
    return QSizeF(pixelsToTwips(box_.width()), pixelsToTwips(box_.height()));
}

} // namespace tarvex
