#pragma once
// The kind of report on the report view (the shared code `reportkind`) and the print procedures that
// the report view's Print chooses by it. The report view knows no producer: each producer registers
// the print procedure of its kinds here, and Print calls the one registered for the kind on show, once
// per copy, each call drawing one document on the surface of its own print job.
#include "platform/DrawingSurface.h"

#include <functional>
#include <map>

namespace tarvex {

namespace ReportKind {
constexpr int SearchResults = 0;   // the strike-rate search
constexpr int FirstFixed = 1;      // the fixed strike-rate reports 1 to 8
constexpr int LastFixed = 8;
constexpr int JockeyTrainerPairs = 9;
constexpr int AllJockeys = 10;
constexpr int AllTrainers = 11;
constexpr int FirstPlace = 12;     // the first-place report
} // namespace ReportKind

// Draws one copy of a report as one document.
using ReportPrintProcedure = std::function<void(DrawingSurface&)>;

class ReportPrinters {
public:
    // Registers the procedure of the kinds first to last (both included); a later one replaces it.
    void registerKinds(int first, int last, ReportPrintProcedure procedure);
    void registerKind(int kind, ReportPrintProcedure procedure) { registerKinds(kind, kind, std::move(procedure)); }
    // The list of all runners, printed while the report view shows its sort options, whatever the kind.
    void registerAllRunners(ReportPrintProcedure procedure) { allRunners_ = std::move(procedure); }

    // The procedure of a kind, or nullptr when none is registered.
    const ReportPrintProcedure* forKind(int kind) const;
    const ReportPrintProcedure* forAllRunners() const { return allRunners_ ? &allRunners_ : nullptr; }

private:
    std::map<int, ReportPrintProcedure> kinds_;
    ReportPrintProcedure allRunners_;
};

} // namespace tarvex
