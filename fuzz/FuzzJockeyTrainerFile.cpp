// Fuzzes the reader of a race's jockey/trainer file and everything that uses what it reads. Each input
// becomes the file of a race of 24 runner slots; the reports' reading must take only the file's whole
// records (filling a file only when it was empty), leave a file that held anything byte for byte
// unchanged, and every record must show on the horse form and draw in the three reports without
// overflowing its text fields.
#include "FuzzSupport.h"

#include "jockeytrainer/JockeyTrainerFile.h"
#include "jockeytrainer/JockeyTrainerReport.h"
#include "jockeytrainer/StrikeRateTexts.h"
#include "platform/Messages.h"
#include "platform/RecorderSurface.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdint>
#include <memory>

using namespace tarvex;
using tarvex::fuzz::check;
using tarvex::fuzz::folder;
using tarvex::fuzz::writeFile;

namespace {

QString jtPath() { return folder().filePath(QStringLiteral("FUZZ 04_05_02 R_1.JTF")); }

constexpr double kRunners = 24.0;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    check(folder().isValid(), "a temporary folder");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QGuiApplication> app(new QGuiApplication(*argc, *argv)); // the reports measure text
    setMessagePresenter([](const MessageRequest&) { return MsgAnswer::Ok; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    writeFile(jtPath(), input);

    QString leftover;
    const auto records = readJockeyTrainerRecords(jtPath(), kRunners, &leftover);
    check(records.has_value(), "the file is read");
    check(leftover.isEmpty() == (size % JockeyTrainerRecord::Length == 0), "a partial record is named");
    const QByteArray after = [] {
        QFile f(jtPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    if (input.isEmpty()) {
        check(after.size() == 24 * JockeyTrainerRecord::Length, "an empty file is filled for every runner");
        check(records->size() == 24, "and its blank records are read");
    } else {
        check(after == input, "a file that holds anything is left unchanged");
        check(static_cast<qsizetype>(records->size()) == std::min<qsizetype>(24, input.size() / JockeyTrainerRecord::Length),
              "only whole records are read");
    }

    for (JockeyTrainerRecord record : *records) {
        check(JockeyTrainerRecord::decode(record.encode()).Spare1 == record.Spare1, "the reserved bytes round-trip");
        const auto shown = showKind(record);
        check(shown.has_value() == (record.Choice >= 0 && record.Choice <= 3), "every known kind shows");
        const QByteArray stored = record.encode();
        check(stored.size() == JockeyTrainerRecord::Length, "a shown record still fits its 251 bytes");
        for (JTGroup g : {JTGroup::Jockey, JTGroup::Trainer, JTGroup::Combo}) {
            const StrikeFigures f = strikeFigures(record, g);
            check(f.winPct.size() <= 6 && f.placePct.size() <= 6 && f.perWin.size() <= 10, "texts within their widths");
        }
    }

    for (int kind : {ReportKind::JockeyTrainerPairs, ReportKind::AllJockeys, ReportKind::AllTrainers}) {
        RecorderSurface s(9135, 5415, false, SurfaceFont{}, QColor(255, 255, 255), QColor(0, 0, 0));
        const int rows = drawJockeyTrainerReport(s, kind, *records, 8, 6);
        int listed = 0;
        for (const JockeyTrainerRecord& r : *records)
            listed += listedIn(kind, r.Choice) ? 1 : 0;
        check(rows == listed, "one row per listed record");
        check(reportNameWidth(kind, *records) <= 55, "the name width stays within two names");
    }
    return 0;
}
