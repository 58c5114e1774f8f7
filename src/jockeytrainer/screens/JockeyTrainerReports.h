#pragma once
// The three jockey and trainer reports on the report view: the pairs (from the analysis screen's
// "&Jockey/Trainer reports" and the horse form's "J&o+Tr report  "), all jockeys ("Jo&ckey report") and
// all trainers ("T&rainer report"), read from the race's jockey/trainer file; and their printed copy,
// which the report view's Print calls for report kinds 9 to 11.
#include "platform/DrawingSurface.h"
#include "race/RaceState.h"
#include "results/ResultsState.h"

#include <QDate>

class QWidget;

namespace tarvex {

// Where a report is asked for: the horse form shows a message instead of a report without rows.
enum class ReportFrom { AnalysisScreen, HorseForm };

// Shows report kind 9, 10 or 11 over `parent`; true when the report view was shown. A jockey/trainer
// file that cannot be opened or read is reported and nothing is shown.
bool showJockeyTrainerReport(RaceState& race, ResultsState& results, int reportKind, ReportFrom from, QWidget* parent);

// printjtreport: one copy of the report kind on show, read afresh from the file.
void printjtreport(DrawingSurface& printer, const RaceState& race, int reportKind, const QDate& today);

// Registers printjtreport as the report view's print procedure of report kinds 9 to 11 (today's date
// taken at each copy).
void registerJockeyTrainerPrinting(const RaceState& race, ResultsState& results);

} // namespace tarvex
