/*
 * Turns the numeric codes kept in race data into words and colours. Each lookup accepts any
 * integer and has a fixed answer for one outside its table: an empty text for the words, black for
 * the palette.
 */
#include "race/RaceCodes.h"

#include <array>

namespace tarvex {

QString EntryStatus::legendCaption(int status)
{
    switch (status) {
    case Rated: return QStringLiteral("Updated and rated");
    case NotRated: return QStringLiteral("Not rated yet");
    case JockeyNotRated: return QStringLiteral("Jockey not rated");
    case Scratched: return QStringLiteral("Scratched");
    case FirstStart: return QStringLiteral("First start (no form)");
    default: return QString();
    }
}

QString trackConditionWord(int condition)
{
    // The order follows the TrackCondition values, since the code is used directly as the index.
    static const std::array<QString, 5> words = {QStringLiteral("Fast"), QStringLiteral("Good"),
                                                 QStringLiteral("Dead"), QStringLiteral("Slow"),
                                                 QStringLiteral("Heavy")};
    // The range test must precede the cast below, which would turn a negative code into a huge
    // index.
    if (condition < 0 || condition > 4)
        return QString();
    return words[static_cast<std::size_t>(condition)];
}

QColor paletteColor(int index)
{
    // The order follows PaletteIndex, and the runner statuses index it too: Rated (0) is black,
    // NotRated (3) dark cyan, JockeyNotRated (9) blue, Scratched (12) red and FirstStart (13)
    // magenta. Reordering the entries would recolour the labels.
    static const std::array<QColor, 16> palette = {
        QColor(0, 0, 0),     QColor(0, 0, 128),     QColor(0, 128, 0),   QColor(0, 128, 128),
        QColor(128, 0, 0),   QColor(128, 0, 128),   QColor(128, 128, 0), QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
        QColor(255, 0, 0),   QColor(255, 0, 255),   QColor(255, 255, 0), QColor(255, 255, 255)};
    if (index < 0 || index > 15)
        return palette[0];
    return palette[static_cast<std::size_t>(index)];
}

} // namespace tarvex
