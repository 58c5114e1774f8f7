#pragma once
// File names as the program uses them: matched without regard to letter case, and typed names checked
// before they become part of a path.
#include <QString>

namespace tarvex {

// The path of an existing file for a name: the exact name if it exists, otherwise the single entry of
// that folder whose name matches without regard to case; the name unchanged when there is none (or
// more than one), so that creating uses the name as the program writes it.
QString resolveFileName(const QString& path);

bool fileExists(const QString& path);     // through resolveFileName, regular files only
qint64 fileSize(const QString& path);     // -1 when missing

// True when a typed text can stand as (part of) a plain file name: not empty, no path separator, no
// "..", no control character, none of <>:"/\|?*, and not absolute.
bool isPlainFileNamePart(const QString& text);

} // namespace tarvex
