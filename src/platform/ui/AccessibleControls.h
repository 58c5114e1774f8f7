#pragma once
// What assistive technology reads of the program's buttons, for every screen at once:
// - a button (push button, check box, option button) is named by its caption as read aloud, without
//   the "&" of its access key, whatever name was set by hand, so the name follows every caption change;
//   a button without a caption keeps the name set by hand, "&" removed;
// - its press and toggle actions do exactly what a click does (the click handlers run), and answer at
//   once: the click is queued to run after the action returns, as Qt's own button interface does, so
//   a click that opens a modal screen never holds the caller;
// - an action reaches only what the mouse and the keys could: on a control of a window that a modal
//   screen blocks it does nothing.
// Lists (combo boxes) keep Qt's own interface, which on Linux names a list by its current text, offers
// its popup's entries as children and relates it to its caption label (the label's buddy); the screens'
// lists (ListBox) do not open their popup while a modal screen blocks them. A scroll bar has its value as
// Qt's own interface gives it, but one that a modal screen blocks keeps its value when a screen reader
// sets or steps it.
// The screen layout helper installs this the first time a control is placed, so every screen built
// with it gets it; installing again does nothing.
#include <QString>
#include <functional>

class QAbstractButton;
class QLabel;
class QWidget;

namespace tarvex {

// Whether a modal screen keeps the mouse and the keys from the control's window: a modal screen is shown
// and the control's window is neither it nor a window opened from it (its menus, messages and screens).
bool blockedByModal(const QWidget* control);

// Runs `click` once the current event has been handled, when the control still exists, is enabled and
// is not blocked by a modal screen then: what an accessibility action does, so that it returns at once.
// Nothing is queued for a control that a modal screen blocks, and while a click of the control waits,
// pressing it again queues nothing more.
void queueClick(QWidget* control, const std::function<void()>& click);
void queueClick(QAbstractButton* button);

// Makes a label that acts when it is clicked (a runner on the race screen, a name on the horse form) a
// button to assistive technology, with the text it shows as its value and a press action that does
// `press`, queued like a button's click. It is named "heading: text shown" when a heading is given (the
// heading alone while it shows nothing), else by its name set by hand, else by the text it shows.
void makeLabelPressable(QLabel* label, std::function<void()> press, const QString& heading = QString());

// Installs the names and actions above (once); `placed`, a control just placed, gets them even when it
// was made before they were installed.
void installAccessibleControls(QWidget* placed = nullptr);

// Keeps the controls under a panel out of reach while the panel is shown: every other child of the
// panel's parent that lies wholly inside the panel's area is hidden while the panel is visible there
// (so Tab, Space, access keys and screen readers pass it by), and shown again when the panel is hidden
// or moves off it. Controls that were hidden already are left alone.
void hideCoveredWhileShown(QWidget* panel);

} // namespace tarvex
