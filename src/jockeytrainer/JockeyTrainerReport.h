#pragma once
// The three jockey and trainer reports of a race, drawn from its jockey/trainer file's records: the
// jockey and trainer pairs (report kind 9), all jockeys (10) and all trainers (11). Nothing is counted
// here: each row shows the figures and texts stored in a runner's record, "-" for what is zero or empty.
// The same drawing serves the report view (title at 8 points, the rest at 6) and the printer (all at 12).
#include "jockeytrainer/JockeyTrainerRecord.h"
#include "platform/DrawingSurface.h"
#include "race/RaceState.h"
#include "results/ReportKind.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

namespace tarvex {

bool isJockeyTrainerReport(int reportKind);

// True when a record of this choice is a row of the report.
bool listedIn(int reportKind, std::int16_t choice);

// The name width W, in character columns, that places the figure columns: the pairs report takes the
// longest jockey and the longest trainer name of the records with a choice, plus 5 (5 when none has a
// choice); the others the longest jockey (trainer) name of every record.
int reportNameWidth(int reportKind, const std::vector<JockeyTrainerRecord>& records);

// The name a row shows: "jockey / trainer", the jockey's or the trainer's name, trimmed.
QString reportName(int reportKind, const JockeyTrainerRecord& record);

// Draws the title, the underlined header and one row per listed record, then an empty line; returns
// the number of rows drawn. Starts at the surface's current position. The figure columns stand where the
// name width puts them unless a name or figure before them needs more room: then they move right, the
// header with them, and every header and row stays on its line (TableLayout).
int drawJockeyTrainerReport(DrawingSurface& surface, int reportKind, const std::vector<JockeyTrainerRecord>& records,
                            double titleSize, double bodySize);

// The printed report's heading line: "Report for: ", the venue box, " Race ", the race number, " on ",
// the race date, " over ", the length with its unit, " on " and today's date ("dd-mmmm-yyyy").
QString jockeyTrainerPrintHeading(const RaceState& race, const QDate& today);

// printjtreport: one copy of the report as one document: landscape, the banner line, the heading
// line and an empty line at 12 points, then the report at 12 points; the document is not ended here.
void printJockeyTrainerReport(DrawingSurface& printer, int reportKind, const std::vector<JockeyTrainerRecord>& records,
                              const QString& heading);

} // namespace tarvex
