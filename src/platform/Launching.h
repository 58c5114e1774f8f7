#pragma once
// Opening a text file for the user in the desktop's text viewer. Only an existing regular file is
// opened, through the desktop's opener (the file's path as an argument, never through a shell). The
// windowed program installs the desktop opener; without one nothing is launched. Tests install a
// double that records the paths.
#include <QString>
#include <functional>

namespace tarvex {

// Opens the file; false when it could not be opened.
using TextFileOpener = std::function<bool(const QString& path)>;
TextFileOpener setTextFileOpener(TextFileOpener opener);

// Opens an existing regular file; false (without launching anything) for anything else, or when the
// opener fails.
bool openTextFile(const QString& path);

// The desktop's opener (QDesktopServices).
bool openWithDesktop(const QString& path);

} // namespace tarvex
