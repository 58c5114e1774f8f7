// Fuzzes the venue lookup. Each input becomes the venue list "Rev8list.txt" of a data folder; the first
// 24 bytes are the race's venue. The lookup must end, leave either no results file or a file of the data
// folder whose base is a plain file name, and leave the list unchanged.
#include "FuzzSupport.h"

#include "platform/FileNames.h"
#include "results/DataFolder.h"

#include <QDir>
#include <cstdint>

using namespace tarvex;
using tarvex::fuzz::check;
using tarvex::fuzz::folder;
using tarvex::fuzz::fileHolds;
using tarvex::fuzz::writeFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool home = [] {
        qputenv("TARVEX_HOME", folder().path().toLocal8Bit());
        return QDir().mkpath(folder().filePath(QStringLiteral("Data")));
    }();
    check(home, "data folder");
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray list = input.mid(24);
    const QString path = folder().filePath(QStringLiteral("Data/Rev8list.txt"));
    writeFile(path, list);
    RaceState race;
    ResultsState results;
    race.thisrace.Venue = QString::fromLatin1(input.left(24));
    finddatafile(race, results);
    const QString dataFolder = folder().filePath(QStringLiteral("Data/"));
    if (race.resultfile.isEmpty()) {
        check(results.resultbase.isEmpty(), "no base without a results file");
    } else {
        check(results.resultbase.startsWith(dataFolder), "the base lies in the data folder");
        check(isPlainFileNamePart(results.resultbase.mid(dataFolder.size())), "the base is a plain file name");
        check(race.resultfile == results.resultbase + QStringLiteral(".TXD"), "the results file is the base's");
    }
    check(fileHolds(path, list), "the venue list is left unchanged");
    return 0;
}
