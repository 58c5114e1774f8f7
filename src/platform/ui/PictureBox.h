#pragma once
// A picture box: a screen area that takes positioned text, lines and boxes through its drawing surface
// and keeps what is drawn (in a backing image) when it is covered, uncovered or resized. Its surface
// keeps its position, font and colours from one drawing to the next, as the screens expect. What it
// shows since it was last cleared can be read back from its log (for tests and for screen readers).
#include "platform/DrawingLog.h"
#include "platform/ui/WidgetSurface.h"

#include <QImage>
#include <QWidget>

namespace tarvex {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // The surface to draw on; it lives as long as the box.
    DrawingSurface& surface() { return surface_; }
    // What is drawn since the last clear.
    const DrawingLog& log() const { return log_; }

    // Sets the back colour and clears the box to it, as setting a picture box's back colour did.
    void setBackColor(const QColor& color);
    QColor backColor() const { return surface_.backColor(); }

    // The backing image (96 dots an inch) the surface draws into; at least as large as the box, also
    // before the box is first shown (a hidden box gets its resize events only when shown).
    QImage& canvas();
    const QImage& canvas() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void growCanvas(const QSize& size);

    QImage canvas_;
    DrawingLog log_{true};
    WidgetSurface surface_{*this};
};

} // namespace tarvex
