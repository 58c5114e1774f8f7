/*
 * Cuts long text, or pads short text with trailing spaces, to a given width.
 */
#include "race/EntryRecord.h"

namespace tarvex {

QString fitText(const QString& value, int width)
{
    return value.left(width).leftJustified(width, u' ');
}

} // namespace tarvex
