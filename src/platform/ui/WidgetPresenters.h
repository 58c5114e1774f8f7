#pragma once
// Installs the windowed presenters of the platform stand-ins: real message boxes and open dialogs.
namespace tarvex {

void installWidgetPresenters();

} // namespace tarvex
