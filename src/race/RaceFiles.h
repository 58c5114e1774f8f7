#pragma once
// The files of one race, named by the race base name plus a suffix: horse form file "TVX", race
// details file "TRK", start time file "TME", time-graph data file "twz". Names are matched without
// regard to case. Every failure is reported in a message naming the file and returned as false.
#include "race/HorseRecord.h"
#include "race/RaceHeader.h"
#include "race/RaceState.h"

#include <QString>
#include <optional>
#include <vector>

namespace tarvex {

QString horseFilePath(const RaceState& s);
QString detailsFilePath(const RaceState& s);
QString startTimeFilePath(const RaceState& s);
QString timeGraphFilePath(const RaceState& s);

// Reads every whole record of a horse form file; nothing when it cannot be opened (reported).
// A missing file is created empty, as opening a record file for writing does.
std::optional<std::vector<HorseRecord>> readHorseFile(const QString& path);

// Writes one record (1-based) of a horse form file, creating the file when missing.
bool writeHorseRecord(const QString& path, int recordNumber, const HorseRecord& record);
// Writes several records in one open; all or none are reported.
bool writeHorseRecords(const QString& path, const std::vector<std::pair<int, HorseRecord>>& records);

// Reads record 1 of a race details file; nothing when the file is missing, short or unreadable.
std::optional<RaceHeader> readRaceHeader(const QString& path, bool report = true);
bool writeRaceHeader(const QString& path, const RaceHeader& header);

// The start time file: one line, the start time with blanks trimmed, then CR LF.
bool saveStartTime(const QString& path, const QString& startTime);
// The first field of the first line (up to a comma, quotes removed, trimmed); "" on any failure.
// A missing file is left missing.
QString loadStartTime(const QString& path);

} // namespace tarvex
