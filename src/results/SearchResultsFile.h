#pragma once
// The search results file "TVXSearch.txt" in the data folder: a running text file to which each Save
// on the report view of a strike-rate search appends one block of seven CRLF lines (an empty line, the
// venue and the moment of saving, an empty line, the criteria, the heading, an empty line, the
// figures). The program never reads it back; it only appends, lets the user view it, or empties it.
#include "results/ResultsState.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tarvex {

inline const QString kSearchResultsFile = QStringLiteral("TVXSearch.txt");

// The file in the data folder.
QString searchResultsFilePath();

// The bytes of one block (Windows-1252, CRLF line ends) for the last search: its criteria and the
// figures the report view shows (searchResultCells).
QByteArray searchResultsBlock(const QString& venue, const QDateTime& when, const ResultsState& results);

// Appends the block, creating the file (and the data folder) when missing. False, with a message
// naming the file, when it cannot.
bool appendSearchResults(const QString& path, const QByteArray& block);

// Empties the file in place (creating it empty when missing). False, with a message naming the file,
// when it cannot.
bool clearSearchResultsFile(const QString& path);

} // namespace tarvex
