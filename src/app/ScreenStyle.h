#pragma once
// Small helpers the app's screens share for placing controls in twips and giving them the fonts and
// colours of their design (the design's Arial and MS Sans Serif map to the metric-compatible
// Liberation Sans).
#include "platform/ui/ScreenLayout.h"

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;
class QLabel;

namespace tarvex {

// Moves a control to a place in twips and gives it its natural size (a label that sizes itself).
void placeTwipsAutoSize(QWidget* w, int left, int top);

QFont sansFont(double points, bool bold = false, bool italic = false);

void setTextColor(QWidget* w, const QColor& color);
void setBackgroundColor(QWidget* w, const QColor& color);
// Text and background together (a box's focus colours).
void setBoxColors(QWidget* w, const QColor& text, const QColor& background);


} // namespace tarvex
