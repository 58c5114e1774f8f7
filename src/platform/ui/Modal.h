#pragma once
// Showing a screen modally. The program runs the dialog's own event loop (QDialog::exec); tests
// install a hook that receives the dialog instead, drives it (show, click, type) and closes it, so a
// modal flow runs headless and synchronously, as the code that showed the screen expects.
#include <QDialog>
#include <functional>

namespace tarvex {

using ModalHook = std::function<void(QDialog&)>;

// Installs the hook; returns the one it replaces. An empty hook means exec().
ModalHook setModalHook(ModalHook hook);

// Shows the dialog modally and returns when it has closed; returns its result code.
int runModal(QDialog& dialog);

} // namespace tarvex
