/*
 * Lends its own DrawingLog to the base surface for as long as it lives, and reports a size that
 * follows the page orientation only when it is paged.
 */
#include "platform/RecorderSurface.h"

namespace tarvex {

RecorderSurface::RecorderSurface(double width, double height, bool paged, const SurfaceFont& font,
                                 const QColor& fore, const QColor& back)
    : DrawingSurface(font, fore, back)
    , width_(width)
    , height_(height)
    , paged_(paged)
{
    attachLog(&log_);
}

RecorderSurface::RecorderSurface()
    : RecorderSurface(kPageWidth, kPageHeight, true, SurfaceFont::printerDefault(), Qt::black, Qt::white)
{
}

RecorderSurface::~RecorderSurface()
{
    // Members are destroyed before the base part, so the log is detached while it still exists.
    attachLog(nullptr);
}

QSizeF RecorderSurface::size() const
{
    // A printer's landscape page is its portrait page turned.
    if (paged_ && orientation() == PageOrientation::Landscape)
        return QSizeF(height_, width_);
    return QSizeF(width_, height_);
}

} // namespace tarvex
