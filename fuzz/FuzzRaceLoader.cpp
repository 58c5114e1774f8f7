// Fuzzes the race loader's checks of a horse form file. Each input becomes the horse form file of a
// race (beside a fixed race details file) and is loaded into a state that already holds another race.
// A file the loader refuses must leave that state exactly as it was, with one message naming the file;
// a file it loads must give a field of 1 to 24 runners, each in the slot of its TAB number with its own
// record, barriers after scratchings as the drawn barriers say (a scratched runner keeps its own), and
// writing the statuses back must leave the file's bytes unchanged. Every record of the input also
// round-trips through the codec.
#include "FuzzSupport.h"

#include "platform/Messages.h"
#include "race/Barriers.h"
#include "race/HorseRecord.h"
#include "race/LaneStatus.h"
#include "race/RaceCodes.h"
#include "race/RaceFiles.h"
#include "race/RaceLoader.h"
#include "race/RaceState.h"

#include <QByteArray>
#include <QDir>
#include <cstdint>
#include <set>

using namespace tarvex;
using tarvex::fuzz::check;
using tarvex::fuzz::folder;
using tarvex::fuzz::fileHolds;
using tarvex::fuzz::writeFile;

namespace {

QString horsePath() { return folder().filePath(QStringLiteral("FUZZ 04_05_02 R_1.TVX")); }

// A state that holds an earlier race of three runners.
RaceState earlierState()
{
    RaceState s;
    s.chooseRaceFile(folder().filePath(QStringLiteral("EARLIER 01_01_02 R_2.TVX")));
    s.horsecount = 3;
    s.thisrace.Venue = QStringLiteral("EARLIER");
    s.thisrace.RaceNumber = 2;
    s.thishorse.HorseName = QStringLiteral("EARLIER HORSE");
    s.entries.resize(3);
    for (int i = 1; i <= 3; ++i) {
        EntryRecord& e = s.entry(i);
        e.TabNumber = static_cast<std::int16_t>(i);
        e.RecordNumber = static_cast<std::int16_t>(i);
        e.Status = static_cast<std::int16_t>(i == 2 ? 12 : 0);
        e.DrawnBarrier = e.BarrierNow = static_cast<std::int16_t>(4 - i);
        e.DisplayName = QStringLiteral("EARLIER %1").arg(i);
    }
    s.rated.resize(2);
    s.timegraph.rowCount = 1;
    s.timegraph.row(1, 1) = QStringLiteral("1");
    return s;
}

bool sameEntries(const std::vector<EntryRecord>& a, const std::vector<EntryRecord>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].TabNumber != b[i].TabNumber || a[i].RecordNumber != b[i].RecordNumber || a[i].Status != b[i].Status ||
            a[i].StatusBeforeScratch != b[i].StatusBeforeScratch || a[i].DrawnBarrier != b[i].DrawnBarrier ||
            a[i].BarrierNow != b[i].BarrierNow || a[i].DisplayName != b[i].DisplayName)
            return false;
    }
    return true;
}

void checkCodec(const QByteArray& input)
{
    for (qsizetype at = 0; at < input.size(); at += HorseRecord::Length) {
        const QByteArray chunk = input.mid(at, HorseRecord::Length);
        const QByteArray encoded = HorseRecord::decode(chunk).encode();
        check(encoded.size() == HorseRecord::Length, "a record encodes to 383 bytes");
        check(encoded == chunk + QByteArray(HorseRecord::Length - chunk.size(), '\0'),
              "decode then encode gives the record's bytes back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static ScriptedMessages messages;
    static const bool detailsWritten = [] {
        RaceHeader h;
        h.Venue = QStringLiteral("FUZZ");
        h.RaceDate = QStringLiteral("04_05_02");
        h.RaceNumber = 1;
        h.RaceLength = 1200;
        writeFile(folder().filePath(QStringLiteral("FUZZ 04_05_02 R_1.TRK")), h.encode());
        return true;
    }();
    check(detailsWritten, "the race details file is written");

    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkCodec(input);
    writeFile(horsePath(), input);

    RaceState state = earlierState();
    const RaceState before = earlierState();
    messages.clear();
    const auto shown = RaceLoader(state).loadSavedRace(horsePath());
    if (!shown) {
        check(messages.shown().size() == 1, "a refused file gets one message");
        check(messages.lastText().contains(horsePath()), "the message names the file");
        check(state.racefile == before.racefile && state.racebase == before.racebase, "the race file stays");
        check(state.horsecount == before.horsecount, "the runner count stays");
        check(sameEntries(state.entries, before.entries), "the field stays");
        check(state.rated.size() == before.rated.size(), "the rated list stays");
        check(state.thisrace.encode() == before.thisrace.encode(), "the race details stay");
        check(state.thishorse.encode() == before.thishorse.encode(), "the horse buffer stays");
        check(state.timegraph.rowCount == before.timegraph.rowCount, "the time-graph tables stay");
        check(readHorseFile(horsePath()).has_value(), "the file is still there");
        return 0;
    }

    check(input.size() % HorseRecord::Length == 0, "only whole records are loaded");
    const int count = static_cast<int>(input.size() / HorseRecord::Length);
    check(count >= 1 && count <= RaceLoader::MaxRunners, "1 to 24 runners");
    check(state.slotCount() == count && static_cast<int>(shown->lanes.size()) == count, "one slot per record");
    check(state.horsecount == count, "horsecount is the record count");
    std::set<int> records;
    for (int t = 1; t <= count; ++t) {
        const EntryRecord& e = state.entry(t);
        check(e.TabNumber == t, "each runner is in the slot of its TAB number");
        check(e.RecordNumber >= 1 && e.RecordNumber <= count, "each runner's record is in the file");
        check(records.insert(e.RecordNumber).second, "no two runners share a record");
        // A runner still in the race moves in past the scratched runners drawn inside it; a scratched
        // runner keeps the barrier it drew.
        if (e.Status == EntryStatus::Scratched)
            check(e.BarrierNow == e.DrawnBarrier, "a scratched runner keeps its drawn barrier");
        else
            check(e.BarrierNow == barrierAfterScratchings(state.entries, t), "the barrier after scratchings");
    }
    check(saveLaneStatus(state), "the statuses are written back");
    check(fileHolds(horsePath(), input), "writing the loaded statuses changes nothing");
    return 0;
}
