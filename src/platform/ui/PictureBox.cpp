/*
 * Keeps the drawing in a backing image, from which a paint only copies the exposed part. The
 * non-const canvas(), paintEvent and resizeEvent go through growCanvas first, so the image covers
 * the box before it is used.
 */
#include "platform/ui/PictureBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace tarvex {
namespace {

constexpr int kDotsPerMeterAt96Dpi = 3780; // 96 / 0.0254

QImage blankCanvas(const QSize& size, const QColor& color)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    image.fill(color);
    return image;
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    // Qt then skips erasing the background, so paintEvent must fill every exposed pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_ = blankCanvas(size(), surface_.backColor());
    surface_.attachLog(&log_);
}

PictureBox::~PictureBox()
{
    surface_.attachLog(nullptr);
}

QImage& PictureBox::canvas()
{
    growCanvas(size());
    return canvas_;
}

void PictureBox::setBackColor(const QColor& color)
{
    surface_.setBackColor(color);
    surface_.clear();
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    growCanvas(size());
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), canvas_, event->rect());
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    growCanvas(event->size());
    QWidget::resizeEvent(event);
}

void PictureBox::growCanvas(const QSize& size)
{
    // The canvas only grows, so nothing drawn is lost when the box is made smaller and larger again.
    if (canvas_.width() >= size.width() && canvas_.height() >= size.height())
        return;
    // Taking the larger of each side keeps the old pixels: a 200x50 canvas asked for 100x80
    // becomes 200x80.
    QImage larger = blankCanvas(size.expandedTo(canvas_.size()), surface_.backColor());
    QPainter painter(&larger);
    painter.drawImage(0, 0, canvas_);
    // The painter must let go of the image before it is moved.
    painter.end();
    canvas_ = std::move(larger);
}

} // namespace tarvex
