/*
 * Asks blockedByModal afresh at each opening, so no blocked state is stored.
 */
#include "platform/ui/ListBox.h"

#include "platform/ui/AccessibleControls.h"

namespace tarvex {

void ListBox::showPopup()
{
    if (!blockedByModal(this))
        QComboBox::showPopup();
}

} // namespace tarvex
