// Fuzzes the reader of a track's jockey and trainer list files. Each input becomes a list file that is
// read as the horse form reads it: the name and code lists must stay position for position, hold at
// most 10000 entries with "Not listed" and "0" first, every code must be a usable 16-bit code or 0, and
// reading must leave the file as it was.
#include "FuzzSupport.h"

#include "jockeytrainer/ListFiles.h"
#include "platform/Messages.h"

#include <cstdint>

using namespace tarvex;
using tarvex::fuzz::check;
using tarvex::fuzz::folder;
using tarvex::fuzz::fileHolds;
using tarvex::fuzz::writeFile;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    check(folder().isValid(), "a temporary folder");
    setMessagePresenter([](const MessageRequest&) { return MsgAnswer::Ok; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = folder().filePath(QStringLiteral("FUZZJL.csv"));
    writeFile(path, input);
    check(createListFileIfMissing(path), "an existing list file is taken as it is");
    const JockeyTrainerList list = readJockeyTrainerList(path);
    check(list.names.size() == list.codes.size(), "names and codes position for position");
    check(list.names.size() <= kMostListLines, "at most 10000 entries");
    check(input.isEmpty() == list.names.isEmpty(), "only an empty file gives empty lists");
    if (!list.names.isEmpty())
        check(list.names.front() == QStringLiteral("Not listed") && list.codes.front() == QStringLiteral("0"),
              "Not listed first");
    for (const QString& code : list.codes) {
        const std::int16_t c = codeOfText(code);
        check(c >= 0, "codes are 0 or a usable code");
    }
    check(fileHolds(path, input), "reading leaves the file unchanged");
    return 0;
}
