// Fuzzes the readers of a race's time-graph data file. Each input becomes the file of a race whose
// state holds earlier tables and a field of eight runners (scratched ones and first starters among
// them), and is read by loadTimeData and by loadGraphData. A file either reader refuses (or, for
// loadTimeData, counts as absent) must leave the tables, the field and the run-graph numbers exactly as
// they were; a file loadGraphData counts as absent leaves the rows of the tables held as they were and
// their summary in time order, with marks that follow the runners' statuses; a file a reader reads must
// leave at most 30 rows in use, with marks that follow the runners' statuses. Neither reader may delete
// or change the file.
#include "FuzzSupport.h"

#include "platform/Messages.h"
#include "platform/TextNumber.h"
#include "race/GraphData.h"
#include "race/RaceCodes.h"
#include "race/RaceState.h"
#include "race/ScratchMark.h"
#include "race/TimeGraphFile.h"
#include "race/TimeGraphPairing.h"

#include <QDir>
#include <cstdint>

using namespace tarvex;
using tarvex::fuzz::check;
using tarvex::fuzz::folder;
using tarvex::fuzz::fileHolds;
using tarvex::fuzz::writeFile;

namespace {

RaceState earlierState()
{
    RaceState s;
    s.chooseRaceFile(folder().filePath(QStringLiteral("FUZZ 04_05_02 R_1.TVX")));
    const std::int16_t status[] = {0, 12, 13, 0, 9, 3, 12, 0};
    s.entries.resize(8);
    for (int i = 1; i <= 8; ++i) {
        EntryRecord& e = s.entry(i);
        e.TabNumber = static_cast<std::int16_t>(i);
        e.Status = status[i - 1];
        e.RunTime5 = Currency::fromInt(i);
        e.PlaceLengthsText = QStringLiteral("earlier");
    }
    s.entry(7).StatusBeforeScratch = EntryStatus::FirstStart;
    s.horsecount = 8;
    s.timegraph.rowCount = 2;
    s.timegraph.average = 33.3;
    s.timegraph.row(1, 1) = QStringLiteral("1");
    s.timegraph.row(2, 1) = QStringLiteral("2_S");
    s.timegraph.sum(1, 1) = QStringLiteral("2_S");
    s.timegraph.sum(2, 1) = QStringLiteral("1");
    s.timegraph.sum(1, 11) = QStringLiteral("EARLIER");
    s.rungraphaverage = 1.5;
    s.timedrunners = 9;
    return s;
}

bool sameTables(const TimeGraphTables& a, const TimeGraphTables& b)
{
    return a.rowCount == b.rowCount && a.average == b.average && a.rows == b.rows && a.summary == b.summary;
}

bool sameFigures(const RaceState& a, const RaceState& b)
{
    for (int i = 1; i <= a.slotCount(); ++i) {
        const EntryRecord& x = a.entry(i);
        const EntryRecord& y = b.entry(i);
        if (x.RunTime1 != y.RunTime1 || x.RunTime5 != y.RunTime5 || x.PlaceLengthsText != y.PlaceLengthsText
            || x.AverageWeightText != y.AverageWeightText || x.MoneyText != y.MoneyText
            || x.DistanceAverage != y.DistanceAverage || x.StartsValue != y.StartsValue
            || x.AverageWeight != y.AverageWeight)
            return false;
    }
    return a.rungraphaverage == b.rungraphaverage && a.timedrunners == b.timedrunners;
}

// Every row of a runner with form carries the mark in both tables exactly when it is scratched.
bool marksFollowStatuses(const RaceState& s)
{
    for (const EntryRecord& e : s.entries) {
        if (!ownsTimeGraphRow(e))
            continue;
        for (int r = 1; r <= s.timegraph.rowCount; ++r) {
            const bool scratched = e.Status == EntryStatus::Scratched;
            if (rowHasTab(s.timegraph.row(r, 1), e.TabNumber) && hasScratchMark(s.timegraph.row(r, 1)) != scratched)
                return false;
            if (rowHasTab(s.timegraph.sum(r, 1), e.TabNumber) && hasScratchMark(s.timegraph.sum(r, 1)) != scratched)
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    check(folder().isValid(), "a temporary folder");
    setMessagePresenter([](const MessageRequest&) { return MsgAnswer::Ok; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const RaceState before = earlierState();
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    writeFile(before.racebase + QStringLiteral("twz"), input);

    RaceState loaded = before;
    if (loadTimeData(loaded)) {
        check(loaded.timegraph.rowCount >= 0 && loaded.timegraph.rowCount <= TimeGraphTables::MaxRows, "row count 0..30");
        for (int r = 2; r <= loaded.timegraph.rowCount; ++r) {
            check(numberOfText(loaded.timegraph.row(r - 1, 1)) <= numberOfText(loaded.timegraph.row(r, 1)), "timerows in TAB order");
            check(numberOfText(loaded.timegraph.sum(r - 1, 1)) <= numberOfText(loaded.timegraph.sum(r, 1)), "timesummary in TAB order");
        }
        check(marksFollowStatuses(loaded), "marks follow the statuses");
        check(loaded.rungraphaverage == loaded.timegraph.average, "the run graph's copy of the total");
    } else {
        check(sameTables(loaded.timegraph, before.timegraph), "a refused file leaves the tables unchanged");
        check(sameFigures(loaded, before), "a refused file leaves the field unchanged");
    }

    RaceState graph = before;
    TimeGraphTables unused;
    QString problem;
    const TimeGraphFileState kind = readTimeGraphFile(before.racebase + QStringLiteral("twz"), unused, problem);
    const bool read = loadGraphData(graph);
    check(read == (kind == TimeGraphFileState::Read), "read exactly when the reader reads it");
    if (kind == TimeGraphFileState::Unreadable) {
        check(sameTables(graph.timegraph, before.timegraph), "a refused file leaves the tables unchanged");
    } else {
        if (!read)
            check(graph.timegraph.rowCount == before.timegraph.rowCount && graph.timegraph.average == before.timegraph.average
                      && graph.timegraph.rows == before.timegraph.rows,
                  "an absent file keeps the tables held");
        for (int r = 2; r <= graph.timegraph.rowCount; ++r)
            check(numberOfText(graph.timegraph.sum(r - 1, 2)) >= numberOfText(graph.timegraph.sum(r, 2)), "summary by time");
        check(marksFollowStatuses(graph), "marks follow the statuses");
    }

    // Reading never deletes or changes the file, whatever it holds.
    check(fileHolds(before.racebase + QStringLiteral("twz"), input), "the file is still there, unchanged, after reading");
    return 0;
}
