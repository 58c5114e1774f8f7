#pragma once
// Small helpers the app's screens share for placing controls in twips and giving them the fonts and
// colours of their design (the design's Arial and MS Sans Serif map to the metric-compatible
// Liberation Sans).
#include <QColor>
#include <QFont>
#include <QString>

class QWidget;
class QLabel;

namespace tarvex {

// Moves and sizes a control; the place and size are in twips.
void placeTwips(QWidget* w, int left, int top, int width, int height);
// Moves a control to a place in twips and gives it its natural size (a label that sizes itself).
void placeTwipsAutoSize(QWidget* w, int left, int top);

QFont sansFont(double points, bool bold = false, bool italic = false);

void setTextColor(QWidget* w, const QColor& color);
void setBackgroundColor(QWidget* w, const QColor& color);
// Text and background together (a box's focus colours).
void setBoxColors(QWidget* w, const QColor& text, const QColor& background);

// Tooltip that is also the control's accessible description.
void setTip(QWidget* w, const QString& tip);

// A caption without its "&" access-key markers ("&&" stays one "&").
QString stripAccessKey(const QString& caption);

} // namespace tarvex
