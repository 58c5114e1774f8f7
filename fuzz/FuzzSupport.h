#pragma once
// What the fuzz targets share: a check that stops the run with the broken rule named, and one temporary
// folder per run for the files a target writes.
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace tarvex::fuzz {

inline void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

inline QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

} // namespace tarvex::fuzz
