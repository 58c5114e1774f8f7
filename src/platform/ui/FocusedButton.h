#pragma once
// Enter on a screen presses the button that has the focus, and no other (a screen has no default
// button that Enter would press from elsewhere).
class QKeyEvent;
class QWidget;

namespace tarvex {

// For a Return or Enter key: clicks the enabled push button that has the focus in `screen` and
// returns true (the key is used). False for any other key or focus.
bool pressFocusedButton(QWidget* screen, QKeyEvent* event);

// The keys of a screen that has no cancel button: Escape is used up (it never closes the screen) and
// Enter presses the focused button as above. True when the key was used.
bool noCancelScreenKey(QWidget* screen, QKeyEvent* event);

} // namespace tarvex
