#pragma once
// Installs the windowed presenters of the platform stand-ins: real message boxes, open dialogs, the
// help window, the printer dialog with its print jobs (PrintService), and the accessible names and
// actions of the controls (AccessibleControls).
#include "platform/Messages.h"

class QWidget;

namespace tarvex {

void installWidgetPresenters();

// The window that a message box or a dialog of the program belongs to: the modal screen on top (even
// before the window system has made it the active window, as while it draws itself on opening), else
// the active window. The box is stacked with that screen, not with the one beneath it.
QWidget* dialogOwner();

// The message presenter of the windowed program: a modal message box with the request's title, text,
// icon and buttons; returns the button the user chose.
MsgAnswer showMessageBox(const MessageRequest& request);

} // namespace tarvex
