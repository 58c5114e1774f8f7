#pragma once
// The drawing surface of a picture box: draws into the box's backing image (15 twips a pixel), so the
// drawing stays when the box is covered and uncovered, and asks the box to repaint. Its size is the
// box's size. It has no pages: newPage() and endDoc() do nothing. Each PictureBox owns one.
#include "platform/PainterSurface.h"

#include <QPainter>

namespace tarvex {

class PictureBox;

class WidgetSurface : public PainterSurface {
public:
    explicit WidgetSurface(PictureBox& box);
    ~WidgetSurface() override;

protected:
    QPainter* startPainting() override;
    void finishPainting() override;
    QSizeF size() const override;

private:
    PictureBox& box_;
    QPainter painter_;
};

} // namespace tarvex
