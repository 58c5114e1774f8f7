#pragma once
// Enter on a screen presses the button that has the focus, and no other (a screen has no default
// button that Enter would press from elsewhere).
class QKeyEvent;
class QWidget;

namespace tarvex {

// For a Return or Enter key: clicks the enabled push button that has the focus in `screen` and
// returns true (the key is used). False for any other key or focus.
bool pressFocusedButton(QWidget* screen, QKeyEvent* event);

} // namespace tarvex
