#pragma once
// The printed time averaging view: the data view of the race on paper. The banner line, the title with the
// race's details, the date of printing and the track condition, the column headings, one line per
// unscratched row of timesummary in its current order (figures better than the field's average in bold)
// and the list of the scratched runners.
#include "platform/DrawingSurface.h"
#include "race/EntryRecord.h"
#include "race/RaceDetailTexts.h"
#include "race/TimeGraphTables.h"
#include "timegraphs/TimeGraphState.h"

#include <QDate>
#include <QString>
#include <vector>

namespace tarvex {

struct TimeAveragingInputs {
    const TimeGraphTables& tables;
    const std::vector<EntryRecord>& entries; // the weight carried this race, by TAB number
    ViewAverages averages;                   // as the data view last worked them out
    RaceDetailTexts details;                 // venue, race number, length and start time boxes
    QString racedatelong;
    bool metric = true;
    QString condition;                       // ":Track is Good" and the like
    QDate printedOn;
};

// The title line: "Time averaging view, " venue, " Race " number, " on " date, " over " the length in
// words, ". Start Time:-" and the start time.
QString timeAveragingTitle(const TimeAveragingInputs& in);

// Draws one copy of the document on a print job's surface and ends it.
void printTimeAveragingView(DrawingSurface& surface, const TimeAveragingInputs& in);

} // namespace tarvex
