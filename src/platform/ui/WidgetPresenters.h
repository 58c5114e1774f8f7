#pragma once
// Installs the windowed presenters of the platform stand-ins: real message boxes, open dialogs, the
// help window, and the printer dialog with its print jobs (PrintService).
namespace tarvex {

void installWidgetPresenters();

} // namespace tarvex
