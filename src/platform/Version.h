#pragma once
// The program's version numbers, shown in the captions of the screens ("Version 2002 Rev 1").
namespace tarvex {

constexpr int kVersionMajor = 2002;
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 1;

} // namespace tarvex
