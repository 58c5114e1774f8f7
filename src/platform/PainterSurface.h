#pragma once
// The drawing of a surface on a Qt paint device (an image, a printer, a PDF file): positions in twips
// become device units by the device's resolution (15 twips a pixel at 96 dots an inch), text is drawn
// with its top at the position, in the font's face, size, weight, slant and underline and the fore
// colour. The back end supplies the painter for each operation.
#include "platform/DrawingSurface.h"

class QPainter;

namespace tarvex {

class PainterSurface : public DrawingSurface {
protected:
    using DrawingSurface::DrawingSurface;

    // A painter that is active on the device, for one operation; nullptr when the device cannot be
    // drawn on (the back end has then reported why). finishPainting() follows each operation that got one.
    virtual QPainter* startPainting() = 0;
    virtual void finishPainting() {}

    void paintText(const TextPiece& piece) override;
    void paintLine(double x1, double y1, double x2, double y2, const QColor& color) override;
    void paintBox(double x1, double y1, double x2, double y2, const QColor& color, bool filled) override;
    void paintClear(const QColor& color) override;

    // Device units per twip of a painter's device.
    static double unitsPerTwipX(const QPainter& painter);
    static double unitsPerTwipY(const QPainter& painter);
};

} // namespace tarvex
