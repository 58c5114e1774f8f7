#pragma once
// One pick of the suggested top six: the runner's TAB text, name, speed, whole rating and
// last-two-finishes points. A slot without a runner is named "Not Given".
#include "platform/Currency.h"
#include "race/EntryRecord.h"

#include <QString>
#include <cstdint>

namespace tarvex {

struct Top6Slot {
    static constexpr int TabWidth = 4;
    static constexpr int NameWidth = 30;

    QString Tab = fitText(QString(), TabWidth);   // TAB number as text, left-aligned; blank without a runner
    QString Name = fitText(QString(), NameWidth); // display name (with a seed suffix in a big field)
    Currency Speed;
    std::int16_t Rating = 0;                      // rating total rounded to a whole number
    Currency LastTwoFinish;

    // A TAB number as slot text: its decimal digits, left-aligned in 4 characters.
    static QString tabText(int tabNumber);
    // A rating total as a whole number, a half rounded to the even number (12.5 gives 12, 13.5 gives 14).
    static std::int16_t wholeRating(Currency total);

    // Leaves the slot without a runner: blank Tab, Name "Not Given", Speed 0 (the rest unchanged).
    void makeEmpty();
    // True when the slot's Name contains "Not Given" in any letter case (how the views spot an empty slot).
    bool namesNoRunner() const;
};

} // namespace tarvex
