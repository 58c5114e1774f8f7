/*
 * Gets a race's time-graph tables into race.timegraph before the graph screen opens. They come by
 * one of two routes: built from horse form records and then saved, or read from the race's data
 * file and put into TAB order. prepareDataGraphs rebuilds the rated list first and then takes the
 * route the file mode picks, while makeHandTimeData goes straight to the building. An empty
 * caption still means success; only nullopt means there is nothing to show.
 */
#include "timegraphs/DataGraphs.h"

#include "platform/Messages.h"
#include "platform/RecordFile.h"
#include "race/GraphData.h"
#include "race/RaceCodes.h"
#include "race/RaceFiles.h"
#include "race/TimeGraphFile.h"
#include "race/TimeGraphPairing.h"
#include "race/TimeGraphSorts.h"
#include "rating/FieldScores.h"
#include "rating/RatedList.h"
#include "timegraphs/HandTimeData.h"

namespace tarvex {
namespace {

bool makeFromRecords(RaceState& race, TimeGraphState& graph, const std::vector<HorseRecord>& records)
{
    const HandTimeData built = makeTimeData(records, race.thisrace.RaceLength, race.metric);
    race.timegraph = built.tables;
    // race.timegraph has already been replaced here, so when no row was built the former tables
    // are gone, while besttime, timedatafile and the saved file stay as they were.
    if (race.timegraph.rowCount == 0)
        return false;
    graph.besttime = built.besttime;
    const QString heading =
        savedTimeGraphHeading(race.thisrace.RaceNumber, race.thisrace.Venue, race.thisrace.RaceLength, race.metric);
    race.timedatafile = timeGraphFilePath(race);
    // The result is not tested: the view draws on the tables in memory, so a failed save does not
    // stop it.
    saveTimeGraph(savedTimeGraphPath(race.racebase), race.timegraph, heading);
    graph.compressgraph = true;
    return true;
}

bool readPreparedTables(RaceState& race, TimeGraphState& graph)
{
    race.graphcaption = graphCaption(race.raceDetails(), race.metric);
    // Only Read goes on to the sorting; the other outcomes return false with compressgraph
    // untouched.
    switch (readRaceTimeGraph(race)) {
    case TimeGraphFileState::Missing:
        showMessage(kManualModeText, kProductTitle, MsgButtons::Ok, MsgIcon::Information);
        return false;
    case TimeGraphFileState::Short:
        showMessage(QStringLiteral("Cannot find ") + race.timedatafile);
        return false;
    case TimeGraphFileState::Unreadable: // reported by the reader
        return false;
    case TimeGraphFileState::Read:
        break;
    }
    sortRowsToTABNos(race.timegraph);
    sortDataToTABNos(race.timegraph);
    markRunnersRows(race.timegraph, race.entries);
    graph.compressgraph = true;
    return true;
}

} // namespace

bool makeHandTimeData(RaceState& race, TimeGraphState& graph)
{
    const QString path = horseFilePath(race);
    const auto records = readHorseFile(path);
    if (!records)
        return false;
    race.horsecount = measureRecordFile(path, HorseRecord::Length);
    return makeFromRecords(race, graph, *records);
}

std::optional<QString> prepareDataGraphs(RaceState& race, RatingState& rating, TimeGraphState& graph)
{
    rating.ratedadded = 0;
    if (!race.runRaceDetailsCheck())
        return std::nullopt;
    rating.ratedadded = 0;
    race.rated.clear();
    const QString path = horseFilePath(race);
    const auto records = readHorseFile(path);
    if (!records)
        return std::nullopt;
    race.horsecount = measureRecordFile(path, HorseRecord::Length);
    addRatedRecords(race, rating, *records);
    if (rating.ratedadded > 0)
        otherscores(race);
    // Counts the rebuilt list, so it must come after addRatedRecords: two rated horses stop here,
    // three go on.
    if (ratedcount(race) <= 2) {
        showMessage(QStringLiteral("You need to rate 3 horses to do calculations"), QStringLiteral("Tarvex*  For Horses"),
                    MsgButtons::Ok, MsgIcon::Information);
        return std::nullopt;
    }
    // The race's mode is that of the last record of its horse form file.
    if (!records->empty())
        race.thishorse = records->back();
    const int mode = race.thishorse.FileMode;
    // When no row could be built, control falls through to the prepared test and, if that fails
    // too, to nullopt.
    if (RaceFileMode::isEnteredByHand(mode) && makeFromRecords(race, graph, *records))
        return QString();
    if (RaceFileMode::isPrepared(mode) && readPreparedTables(race, graph))
        return race.graphcaption;
    return std::nullopt;
}

} // namespace tarvex
