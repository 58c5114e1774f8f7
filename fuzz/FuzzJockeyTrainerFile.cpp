// Fuzzes the reader of a race's jockey/trainer file and everything that uses what it reads. Each input
// becomes the file of a race of 24 runner slots; the reports' reading must take only the file's whole
// records (filling a file only when it was empty), leave a file that held anything byte for byte
// unchanged, and every record must show on the horse form and draw in the three reports without
// overflowing its text fields. Then the horse form's Save of one runner's names (its TAB number from the
// input's first byte, beyond the file's records at times) must store them exactly when the TAB number
// has a whole record, change nothing else of the file, and say what it did with a partial record.
#include "FuzzSupport.h"

#include "jockeytrainer/JockeyTrainerFile.h"
#include "jockeytrainer/JockeyTrainerReport.h"
#include "jockeytrainer/JockeyTrainerSave.h"
#include "jockeytrainer/StrikeRateTexts.h"
#include "platform/Messages.h"
#include "platform/RecorderSurface.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdint>
#include <memory>

using namespace tarvex;
using tarvex::fuzz::check;
using tarvex::fuzz::fileBytes;
using tarvex::fuzz::folder;
using tarvex::fuzz::writeFile;

namespace {

QString jtPath() { return folder().filePath(QStringLiteral("FUZZ 04_05_02 R_1.JTF")); }

constexpr double kRunners = 24.0;

// The Save of the runner of TAB number 1 to 26 into the file as the reading left it (an empty one filled
// with a blank record for every runner).
void checkSave(const QByteArray& input)
{
    RaceState race;
    race.chooseRaceFile(folder().filePath(QStringLiteral("FUZZ 04_05_02 R_1.TVX")));
    race.horsecount = kRunners;
    JockeyTrainerState jt;
    const int tab = input.isEmpty() ? 1 : 1 + static_cast<std::uint8_t>(input[0]) % 26;
    const QByteArray before = fileBytes(jtPath());
    const JockeyTrainerSaveResult result =
        saveRunnerJockeyTrainer(race, jt, false, tab, QStringLiteral("J SMITH"), QStringLiteral("T BROWN"));

    const QByteArray after = fileBytes(jtPath());
    const int length = JockeyTrainerRecord::Length;
    const int whole = static_cast<int>(before.size() / length);
    check(after.size() == before.size(), "a Save never grows or shrinks the file");
    check(result.stored == (tab <= whole), "the names are stored exactly when the TAB number has a whole record");
    const qsizetype at = static_cast<qsizetype>(tab - 1) * length;
    if (result.stored) {
        const JockeyTrainerRecord saved = JockeyTrainerRecord::decode(after.mid(at, length));
        check(saved.JockeyName.trimmed() == QStringLiteral("J SMITH") && saved.TrainerName.trimmed() == QStringLiteral("T BROWN"),
              "the runner's record holds the names");
        check(after.left(at) == before.left(at) && after.mid(at + length) == before.mid(at + length),
              "the rest of the file is left as it was");
    } else {
        check(after == before, "a Save that stores nothing changes nothing");
    }
    const bool partial = before.size() % length != 0;
    check(result.warning.contains(QStringLiteral("not a whole record of 251 bytes")) == partial, "a partial record is named");
    check(result.warning.contains(QStringLiteral("were stored in its whole record")) == (result.stored && partial),
          "a Save beside a partial record says that it stored the names");
    check(!result.stored || !result.warning.contains(QStringLiteral("the file is left as it is")),
          "a Save that stored never says the file was left as it is");
    check(result.warning.contains(QStringLiteral(" are not stored")) == !result.stored, "a Save that cannot store says so");
}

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
    const QByteArray after = fileBytes(jtPath());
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

    checkSave(input);
    return 0;
}
