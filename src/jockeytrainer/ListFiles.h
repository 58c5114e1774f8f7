#pragma once
// The track's jockey and trainer list files, "<file base>JL.csv" and "<file base>TL.csv" in the data
// folder beside the results file: text files of lines, line 1 a heading that is never used, every
// further line a name, a comma and the code text (everything after the first comma). They give the
// names that belong to the codes of the stored results. The program only reads them; it creates them
// empty when they are missing, with the horse list file "<file base>HL.csv" that nothing reads.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace tarvex {

// The most lines of a list file that are read, the heading line included.
constexpr int kMostListLines = 10000;

// A name list and its code texts, position for position: "Not listed" and "0" at position 0 (when the
// file had a heading line), then the file's lines in order.
struct JockeyTrainerList {
    QStringList names;
    QStringList codes;
};

// The lists of a list file's lines (the first a heading): a line without a comma is skipped; names and
// code texts are kept exactly.
JockeyTrainerList listFromLines(const QStringList& lines);

// The code of a code text: its leading number (leading blanks skipped) when that is a whole number from
// 1 to 32767, otherwise 0 (the "Not listed" code).
std::int16_t codeOfText(const QString& codeText);

struct ListFileNames {
    QString jockeys;  // "<file base>JL.csv"
    QString trainers; // "<file base>TL.csv"
    QString horses;   // "<file base>HL.csv"
};

// The three names from the track's file base (which holds the data folder's path).
ListFileNames listFileNames(const QString& resultbase);

// Creates a list file empty when it is missing (an existing one is left as it is); false when it
// cannot be created (reported, naming the file).
bool createListFileIfMissing(const QString& path);

// Reads at most kMostListLines lines of a list file, read-only; a missing file gives empty lists. A file
// that cannot be read is reported, naming the file, and gives empty lists.
JockeyTrainerList readJockeyTrainerList(const QString& path);

} // namespace tarvex
