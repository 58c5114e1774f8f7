#pragma once
// The banner line at the top of every printed report: the program's name and version.
#include <QString>

namespace tarvex {

QString printedBanner();

} // namespace tarvex
