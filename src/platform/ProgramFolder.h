#pragma once
// The program folder ($TARVEX_HOME when set, otherwise "~/Tarvex V2001/") and its "Data" folder.
// Folders are returned with a trailing "/", as the program's folder texts end in a separator.
#include <QString>

namespace tarvex {

QString programFolder();
QString dataFolder();

// A folder text with exactly one trailing "/" ("" stays "").
QString withTrailingSlash(const QString& folder);

} // namespace tarvex
