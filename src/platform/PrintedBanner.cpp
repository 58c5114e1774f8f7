/*
 * Builds the report banner from the major version and revision constants.
 */
#include "platform/PrintedBanner.h"

#include "platform/Version.h"

namespace tarvex {

QString printedBanner()
{
    return QStringLiteral("Tarvex for Horses Version %1 Rev %2").arg(kVersionMajor).arg(kVersionRevision);
}

} // namespace tarvex
