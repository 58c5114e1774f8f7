/*
 * Turns a race's files into the shared state and the texts for the race screen. A saved race
 * passes through size check, record reading, TAB check and details reading before the state is
 * filled; a new race has its placeholder records written first and the state filled after. Records
 * are in file order while entries and lanes are in TAB order, and RecordNumber links the two.
 * Barriers are worked out last for a saved race, since they depend on the whole field's statuses.
 */
#include "race/RaceLoader.h"

#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/RaceDates.h"
#include "race/Barriers.h"
#include "race/LaneStatus.h"
#include "race/RaceCodes.h"
#include "race/RaceDetailTexts.h"
#include "race/RaceFiles.h"
#include "race/TimeGraphFile.h"

#include <QDate>
#include <QFile>
#include <set>

namespace tarvex {
namespace {

void refuse(const QString& path, const QString& reason)
{
    showMessage(QStringLiteral("The race in the file\n%1\ncannot be loaded.\n\n%2").arg(path, reason),
                kProductTitle, MsgButtons::Ok, MsgIcon::Warning);
}

// The race's date from its details, today's date when they hold none.
QString raceDateOrToday(const RaceHeader& header)
{
    const QString date = header.RaceDate.trimmed();
    return date.isEmpty() ? formatRaceDate(QDate::currentDate()) : date;
}

// Record 1 of the race details file. A missing or empty file gives blank details, which the race
// details check fills in; a file too short for its record is refused.
std::optional<RaceHeader> readDetails(const QString& base)
{
    const QString path = resolveFileName(base + QStringLiteral("trk"));
    const qint64 size = fileSize(path);
    if (size <= 0)
        return RaceHeader{};
    if (size < RaceHeader::Length) {
        refuse(path, QStringLiteral("The race details file is %1 bytes long; its record needs %2.")
                         .arg(size)
                         .arg(RaceHeader::Length));
        return std::nullopt;
    }
    // Reports its own failure, so no refusal message is added here.
    return readRaceHeader(path);
}

// The texts of the length, prize and venue boxes, as every screen shows a loaded race's details.
void showDetails(RaceDisplay& d, const RaceState& s)
{
    const RaceDetailTexts texts = raceDetailTextsOf(s.thisrace, s.metric);
    d.length = texts.raceLength;
    d.lengthToolTip = s.metric ? QStringLiteral("Race length in metres")
                               : QStringLiteral("Race length in yards ( 1760 yards to the mile or 8 furlongs)");
    d.prize = texts.prize;
    d.venue = texts.venue;
}

// Every race load starts from empty time-graph tables: only a race's own time-graph data file fills them.
void forgetTimeGraph(RaceState& s)
{
    s.timegraph.clear();
    s.timedrunners = 0;
    s.rungraphaverage = 0;
    s.scratchedrows = false;
}

} // namespace

// The remainder is tested before the count, so the division below is exact. With 383-byte records
// 9192 bytes (24 runners) pass, 9200 fail as not whole, and 9575 (25 runners) fail on the count.
std::optional<QString> RaceLoader::checkFileLength(qint64 bytes)
{
    if (bytes <= 0)
        return QStringLiteral("The horse form file holds no runners.");
    if (bytes % HorseRecord::Length != 0)
        return QStringLiteral("The horse form file is %1 bytes long, which is not a whole number of "
                              "%2-byte records.")
            .arg(bytes)
            .arg(HorseRecord::Length);
    const qint64 count = bytes / HorseRecord::Length;
    if (count > MaxRunners)
        return QStringLiteral("The horse form file holds %1 runners; a race has at most %2.").arg(count).arg(MaxRunners);
    return std::nullopt;
}

// With as many records as slots, no TAB number outside the range and none repeated, every slot
// gets exactly one record. loadSavedRace relies on this when it uses the TAB number as an index.
std::optional<QString> RaceLoader::checkRecords(const std::vector<HorseRecord>& records)
{
    const int count = static_cast<int>(records.size());
    if (count == 0)
        return QStringLiteral("The horse form file holds no runners.");
    if (count > MaxRunners)
        return QStringLiteral("The horse form file holds %1 runners; a race has at most %2.").arg(count).arg(MaxRunners);
    // Indexed by TAB number, element 0 unused; holds the record that claimed the number, 0 while
    // it is free. For the TAB numbers 2 and 0, record 1 claims 2, then record 2 counts as 2 as
    // well and the pair is refused.
    std::vector<int> recordOfTab(static_cast<std::size_t>(count) + 1, 0);
    for (int r = 1; r <= count; ++r) {
        const int tab = records[static_cast<std::size_t>(r - 1)].TabNumber == 0
                            ? r
                            : records[static_cast<std::size_t>(r - 1)].TabNumber;
        if (tab < 1 || tab > count)
            return QStringLiteral("Record %1 has the TAB number %2, outside 1 to %3.").arg(r).arg(tab).arg(count);
        int& first = recordOfTab[static_cast<std::size_t>(tab)];
        if (first != 0)
            return QStringLiteral("Records %1 and %2 have the same TAB number %3.").arg(first).arg(r).arg(tab);
        first = r;
    }
    return std::nullopt;
}

// The hand-entry file mode also stores the units, which loadSavedRace later reads back from the
// records.
HorseRecord RaceLoader::placeholderRecord(int slot, bool metric)
{
    HorseRecord h;
    h.HorseName = QStringLiteral("Horse number ") + QString::number(slot);
    h.Status = EntryStatus::NotRated;
    h.FileMode = metric ? RaceFileMode::HandMetric : RaceFileMode::HandImperial;
    h.TabNumber = static_cast<std::int16_t>(slot);
    h.NoForm = 1;
    return h;
}

std::optional<RaceDisplay> RaceLoader::loadCurrentRace()
{
    if (state_.newrace)
        return buildNewRace();
    return loadSavedRace(state_.racefile);
}

std::optional<RaceDisplay> RaceLoader::loadSavedRace(const QString& racefile)
{
    // Four characters are the least that leave something in front of the three-letter extension.
    if (racefile.size() < 4) {
        refuse(racefile, QStringLiteral("This is not the name of a horse form file."));
        return std::nullopt;
    }
    // Only the extension's letters are removed: r1.TVX gives "r1.", to which each file's own
    // suffix is added.
    const QString base = racefile.left(racefile.size() - 3);
    const QString horsePath = resolveFileName(base + QStringLiteral("TVX"));
    const qint64 bytes = fileSize(horsePath);
    if (bytes < 0) {
        refuse(horsePath, QStringLiteral("The file does not exist."));
        return std::nullopt;
    }
    if (const auto why = checkFileLength(bytes)) {
        refuse(horsePath, *why);
        return std::nullopt;
    }
    const auto records = readHorseFile(horsePath);
    if (!records)
        return std::nullopt;
    if (const auto why = checkRecords(*records)) {
        refuse(horsePath, *why);
        return std::nullopt;
    }
    const auto header = readDetails(base);
    if (!header)
        return std::nullopt;

    // Everything is checked: fill the state.
    RaceState& s = state_;
    const int count = static_cast<int>(records->size());
    s.racefile = racefile;
    s.racebase = base;
    s.horsecount = static_cast<double>(count);
    s.newrace = false;
    s.thisrace = *header;
    s.rated.clear();
    // assign, unlike resize, also replaces the elements left by the previous race.
    s.entries.assign(static_cast<std::size_t>(count), EntryRecord{});
    forgetTimeGraph(s);
    // The units are the race's own records': records whose file mode names none give metres, as at
    // start, never the units of the race shown before.
    s.metric = true;

    RaceDisplay d;
    d.lanes.resize(static_cast<std::size_t>(count));
    bool prepared = false;
    for (int r = 1; r <= count; ++r) {
        HorseRecord h = (*records)[static_cast<std::size_t>(r - 1)];
        // Uses the same rule as checkRecords for a zero TAB number. Only this copy is changed, not
        // the file.
        if (h.TabNumber == 0)
            h.TabNumber = static_cast<std::int16_t>(r);
        const int t = h.TabNumber;
        s.curentry = t;
        const QString caption = laneCaption(h.HorseName, h.Barrier);
        EntryRecord& e = s.entry(t);
        e.Status = h.Status;
        e.TabNumber = h.TabNumber;
        e.StatusBeforeScratch = h.SavedStatus;
        // Keeps the way back to the file: record 3 with TAB number 5 fills entry 5, whose
        // RecordNumber is 3.
        e.RecordNumber = static_cast<std::int16_t>(r);
        // The entry's name is fitted to 30 characters, while the screen label keeps the full
        // caption.
        e.DisplayName = fitText(caption, 30);
        e.NoForm = h.NoForm;
        e.WeightThisRace = h.WeightThisRace;
        e.DrawnBarrier = h.Barrier;
        e.BarrierNow = h.Barrier;

        LaneDisplay& lane = d.lanes[static_cast<std::size_t>(t - 1)];
        lane.caption = caption;
        lane.colour = h.Status;
        lane.italic = true;
        lane.bold = true;
        lane.smallFont = h.FirstUp == 1;

        // The last record with one of these four modes decides the units; a record with another
        // mode leaves them as they are.
        if (h.FileMode == RaceFileMode::PreparedMetric || h.FileMode == RaceFileMode::HandMetric)
            s.metric = true;
        else if (h.FileMode == RaceFileMode::HandImperial || h.FileMode == RaceFileMode::PreparedImperial)
            s.metric = false;
        if (RaceFileMode::isPrepared(h.FileMode))
            prepared = true;
        // With several rated runners, the last one in file order leaves its one-start flag and
        // record number in the state.
        if (EntryStatus::isRated(h.Status)) {
            s.racedate = raceDateOrToday(s.thisrace);
            s.nostartbefore = h.OneStart == 1;
            s.horserecno = r;
        }
        // After the loop this is the file's last record, and curentry is that record's slot.
        s.thishorse = h;
    }

    // The race's details.
    d.raceNumber = QString::number(s.thisrace.RaceNumber);
    d.raceNumberLocked = true;
    // Race 1 is position 0 and race 10 is position 9; other numbers leave the scroll bar alone.
    if (s.thisrace.RaceNumber >= 1 && s.thisrace.RaceNumber <= 10)
        d.scrollPosition = s.thisrace.RaceNumber - 1;
    showDetails(d, s);
    s.raceprize = s.thisrace.Prize.toDouble();
    // A race saved without a venue stays unlocked so that one can be entered.
    d.venueLocked = !d.venue.isEmpty();
    d.date = raceDateOrToday(s.thisrace);
    // Corrected in the state before it is used as a list position, so a stored 7 shows as 1 (Good)
    // and the flags agree with the box.
    if (s.thisrace.Condition < 0 || s.thisrace.Condition > 4)
        s.thisrace.Condition = 1;
    d.condition = s.thisrace.Condition;
    s.setCondition(d.condition);

    // A race prepared elsewhere brings its time-graph data; without them it has no run graph.
    if (prepared)
        d.runGraphAvailable = loadTimeData(s);

    // Barriers after scratchings: every runner not scratched shows its own.
    redoBarriers(s.entries);
    for (int t = 1; t <= count; ++t) {
        const EntryRecord& e = s.entry(t);
        if (e.Status != EntryStatus::Scratched) {
            // The loop runs in TAB order but the records are in file order, so RecordNumber picks
            // the right one. A scratched runner keeps the caption with its drawn barrier from the
            // first loop.
            const HorseRecord& h = (*records)[static_cast<std::size_t>(e.RecordNumber - 1)];
            d.lanes[static_cast<std::size_t>(t - 1)].caption = laneCaption(h.HorseName, e.BarrierNow);
        }
    }
    d.commandsEnabled = true;
    d.startTimeLoaded = true;
    // Needs racebase, set above, to name the file; a missing file gives an empty text.
    d.startTime = loadStartTime(startTimeFilePath(s));
    return d;
}

std::optional<RaceDisplay> RaceLoader::buildNewRace()
{
    RaceState& s = state_;
    if (s.racefile.size() < 4) {
        refuse(s.racefile, QStringLiteral("This is not the name of a race details file."));
        return std::nullopt;
    }
    const QString base = s.racefile.left(s.racefile.size() - 3);
    const QString horsePath = resolveFileName(base + QStringLiteral("TVX"));
    const double acceptors = roundHalfEven(s.acceptorcount);
    // Written as a negated range so that a NaN, which fails both comparisons, is refused before
    // the conversion to int.
    if (!(acceptors >= 1 && acceptors <= MaxRunners)) {
        refuse(horsePath, QStringLiteral("A race has 1 to %1 acceptors.").arg(MaxRunners));
        return std::nullopt;
    }
    const int count = static_cast<int>(acceptors);
    // Read before anything is written, so a refused details file leaves the horse form file
    // untouched.
    const auto header = readDetails(base);
    if (!header)
        return std::nullopt;

    std::vector<std::pair<int, HorseRecord>> placeholders;
    for (int i = 1; i <= count; ++i)
        placeholders.emplace_back(i, placeholderRecord(i, s.metric));
    if (!writeHorseRecords(horsePath, placeholders))
        return std::nullopt;
    // The file holds exactly the new race's runners, whatever an older file of that name held.
    const qint64 wanted = static_cast<qint64>(count) * HorseRecord::Length;
    // Writing records never shortens the file. If 12 runners were there and 8 are wanted, 4596
    // bytes are cut to 3064; otherwise a later load would count the 4 old runners too.
    if (fileSize(horsePath) > wanted) {
        QFile f(horsePath);
        if (!f.resize(wanted)) {
            reportFileFailure(horsePath, QStringLiteral("write"), f.errorString());
            return std::nullopt;
        }
    }

    // The file work that can fail is done, so the state changes only for a race that exists on
    // disk.
    s.racebase = base;
    s.thisrace = *header;
    s.horsecount = static_cast<double>(count);
    // The record buffer holds a record of this race, as after loading a saved race: what reads the
    // race's mode from it (the horse form's jockey/trainer lists) sees a race entered by hand.
    s.thishorse = placeholders.back().second;
    s.rated.clear();
    s.entries.assign(static_cast<std::size_t>(count), EntryRecord{});
    forgetTimeGraph(s);
    RaceDisplay d;
    d.newRace = true;
    d.hideScroll = true;
    for (int i = 1; i <= count; ++i) {
        // The brackets stay empty because no barrier is known yet: slot 3 reads "Horse number 3
        // .()".
        const QString caption = QStringLiteral("Horse number ") + QString::number(i) + QStringLiteral(" .()");
        EntryRecord& e = s.entry(i);
        e.DisplayName = fitText(caption, 30);
        e.Status = EntryStatus::NotRated;
        e.NoForm = 1;
        e.RecordNumber = static_cast<std::int16_t>(i);
        e.TabNumber = static_cast<std::int16_t>(i);
        d.lanes.push_back(LaneDisplay{caption, EntryStatus::NotRated, true, true, false});
    }
    // Outside 1 to 10 the number stays blank instead of showing, for example, the 0 of blank
    // details.
    if (s.thisrace.RaceNumber >= 1 && s.thisrace.RaceNumber <= 10)
        d.raceNumber = QString::number(s.thisrace.RaceNumber);
    s.racedate = raceDateOrToday(s.thisrace);
    d.date = s.racedate;
    d.condition = 1;
    showDetails(d, s);
    // Cleared so that the next loadCurrentRace reads the saved file instead of writing
    // placeholders over it.
    s.newrace = false;
    return d;
}

} // namespace tarvex
