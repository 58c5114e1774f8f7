/*
 * Sizes, places, fonts and colours widgets. The colour helpers change a copy of the widget's
 * palette and set it back, which keeps its other colour roles.
 */
#include "app/ScreenStyle.h"

#include "platform/Twips.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace tarvex {

void placeTwipsAutoSize(QWidget* w, int left, int top)
{
    // The natural size depends on text and font, so both must be set before this call.
    w->adjustSize();
    w->move(twipsToPixels(left), twipsToPixels(top));
}

QFont sansFont(double points, bool bold, bool italic)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void setTextColor(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    // Labels, text boxes and buttons draw their text with different roles, so all three are set.
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::ButtonText, color);
    w->setPalette(p);
}

void setBackgroundColor(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setBoxColors(QWidget* w, const QColor& text, const QColor& background)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Base, background);
    w->setPalette(p);
    w->update();
}

} // namespace tarvex
