#pragma once
// What every screen does to lay out its controls as designed: places and sizes in twips, tooltips that
// are also accessible descriptions, and accessible names from captions without their access keys.
#include <QString>

class QWidget;

namespace tarvex {

// Moves and sizes a control; the place and size are in twips. The first call installs the accessible
// names and actions of the program's controls (AccessibleControls).
void placeTwips(QWidget* w, int left, int top, int width, int height);

// Tooltip that is also the control's accessible description.
void setTip(QWidget* w, const QString& tip);

// A caption without its "&" access-key markers ("&&" stays one "&").
QString stripAccessKey(const QString& caption);

} // namespace tarvex
