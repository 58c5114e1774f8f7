// Fuzzes the reader of a track's race-type list. Each input becomes "<base>RT.csv"; the names and codes
// read must stay in step, number at most 9999, and the file must be left unchanged.
#include "FuzzSupport.h"

#include "results/RaceTypeList.h"

#include <cstdint>

using namespace tarvex;
using tarvex::fuzz::check;
using tarvex::fuzz::folder;
using tarvex::fuzz::fileHolds;
using tarvex::fuzz::writeFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString base = folder().filePath(QStringLiteral("TRACK"));
    const QString path = base + QStringLiteral("RT.csv");
    writeFile(path, bytes);
    const RaceTypes types = readRaceTypeList(base);
    check(types.error.isEmpty(), "the list is read");
    check(types.names.size() == types.codes.size(), "names and codes in step");
    check(types.names.size() < kRaceTypeListLines, "at most 9999 race types");
    for (const QString& name : types.names)
        check(!name.contains(u',') && !name.contains(u'\n'), "a name holds no comma and no line end");
    check(fileHolds(path, bytes), "the race-type list is left unchanged");
    return 0;
}
