/*
 * Reads a slot's TAB text as a number and compares it with the fastest-last-race pick.
 */
#include "analysis/Top6Marks.h"

#include "platform/TextNumber.h"

namespace tarvex {

double tabValue(const QString& tabText)
{
    return numberOfText(tabText);
}

bool isFastestLastRace(const QString& slotTab, const PickRef& fastest)
{
    const QString tab = slotTab.trimmed();
    // Without the test for an empty text, a blank slot would match a blank pick.
    return !tab.isEmpty() && tab == fastest.Tab.trimmed();
}

} // namespace tarvex
