#pragma once
// The results subsystem's part of the program's shared state: the track's file base, the tally, the
// criteria and figures of the last strike-rate search, the kind of report on the report view and the
// print procedures registered for the kinds. The track's results file itself is RaceState::resultfile,
// which loading a race empties.
#include "platform/Currency.h"
#include "results/ReportKind.h"
#include "results/TallyRow.h"

#include <QString>

#include <utility>

namespace tarvex {

struct ResultsState {
    // The track's data-folder path without ".TXD" ("" when no results file is known); the track's list
    // files are named by adding "RT.csv", "JL.csv", "TL.csv" or "HL.csv".
    QString resultbase;

    Tally tally;              // rows counted from 1 (tallyRow)
    CriteriaFlags critchosen{}; // criterion k chosen in the last search: critchosen[k - 1]

    // Figures of the last search (its listing reads sourcecount and toprange).
    int racecount = 0;   // races counted once: the records with TAB 1 of the file the first pass read
    int sourcecount = 0; // records of the source of the time-graph-position or place pass
    int toprange = 0;    // N of a "T1-TN" or "S1-SN" range (3 to 6), else 0
    bool nomatch = false;

    // The running sum behind report 5's "winner in the top 6" figure.
    Currency top6strikerate;

    int reportkind = ReportKind::SearchResults;
    ReportPrinters printers;

    // Forgets the track and the last search and report, as at start; the print procedures stay.
    void forgetTrack()
    {
        ReportPrinters kept = std::move(printers);
        *this = ResultsState{};
        printers = std::move(kept);
    }

    bool chosen(int criterion) const { return critchosen.at(static_cast<std::size_t>(criterion - 1)); }
    TallyRow& row(int i) { return tallyRow(tally, i); }
    const TallyRow& row(int i) const { return tallyRow(tally, i); }
};

} // namespace tarvex
