#pragma once
// A reference to one runner of the field by its TAB text and display name (the best pick by finish
// calculation and the runner fastest in its last race).
#include "race/EntryRecord.h"

#include <QString>

namespace tarvex {

struct PickRef {
    static constexpr int TabWidth = 4;
    static constexpr int NameWidth = 30;

    QString Tab = fitText(QString(), TabWidth);   // TAB number as text, left-aligned
    QString Name = fitText(QString(), NameWidth); // display name
};

} // namespace tarvex
