#pragma once
// The track's text files in the data folder (the venue list and the race-type, jockey and trainer
// lists): Windows-1252 lines ended by a line feed (a carriage return before it is dropped), read
// read-only up to a number of lines. A list file that the program creates when it is missing is
// created empty, and only where its caller says.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tarvex {

// The most characters of a line that are kept; a longer line is cut there.
constexpr qint64 kMostLineBytes = 4096;

struct ListFileLines {
    QStringList lines;  // the lines read, without their line ends
    bool missing = false;
    QString error;      // why the file could not be read ("" when it could, or is missing)
};

// Reads at most maxLines lines of a file (found without regard to letter case).
ListFileLines readListFile(const QString& path, int maxLines);

// The "name,code" lines that follow the heading among the first `most` lines, added to the two lists
// position for position: the text before the first comma as the name, the rest as the code text, both
// kept exactly; a line without a comma is skipped.
void appendNameCodeLines(const QStringList& lines, qsizetype most, QStringList& names, QStringList& codes);

// Creates the file empty (with its folder) when it is missing; never touches an existing one.
// False, with the reason, when it cannot be created.
bool createEmptyWhenMissing(const QString& path, QString& error);

} // namespace tarvex
