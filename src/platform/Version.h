#pragma once
// The program's version numbers, shown in the captions of the About box, the start screen and the
// analysis and report screens.
namespace tarvex {

constexpr int kVersionMajor = 2002;
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 1;

} // namespace tarvex
