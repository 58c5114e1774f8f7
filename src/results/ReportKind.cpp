/*
 * Maps report kinds to print procedures, one map entry for each kind in a registered range.
 */
#include "results/ReportKind.h"

namespace tarvex {

void ReportPrinters::registerKinds(int first, int last, ReportPrintProcedure procedure)
{
    for (int kind = first; kind <= last; ++kind)
        kinds_[kind] = procedure;
}

const ReportPrintProcedure* ReportPrinters::forKind(int kind) const
{
    const auto it = kinds_.find(kind);
    // An empty function counts as unregistered, since calling it would throw.
    return it != kinds_.end() && it->second ? &it->second : nullptr;
}

} // namespace tarvex
