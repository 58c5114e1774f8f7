#pragma once
// The race's jockey/trainer file: the race base name followed by "JTF", random access, 251-byte
// records numbered from 1, record n belonging to the runner of TAB number n. The first opening of a race
// creates it and fills it with one blank record per runner slot of the horse form file; afterwards it
// never grows, shrinks or is deleted. Every failure is reported in a message naming the file.
#include "jockeytrainer/JockeyTrainerRecord.h"
#include "platform/RecordFile.h"
#include "race/RaceState.h"

#include <QString>
#include <optional>
#include <vector>

namespace tarvex {

QString jockeyTrainerFilePath(const RaceState& race);

class JockeyTrainerFile {
public:
    explicit JockeyTrainerFile(const QString& path);

    // openjtfile: opens the file for reading and writing, creating it when missing. An empty file is
    // filled with blank records 1 to `horsecount` (its whole runners), and counts them at once. A file
    // that cannot be written but holds records is opened read-only (it can be read, not written).
    // False when it cannot be opened or filled.
    bool open(double horsecount);
    void close() { file_.close(); }

    // jtcount: the file's length / 251, unrounded; only whole records are ever read or written.
    double jtcount() const { return file_.isOpen() ? file_.recordCount() : 0.0; }
    int wholeRecords() const { return file_.isOpen() ? file_.wholeRecords() : 0; }
    // The warning that names an open file whose length is not a whole number of records (the bytes
    // after its last whole record are never read or written); empty otherwise.
    QString leftoverWarning() const;
    // The warning after a Save wrote (`stored`) or failed to write record n of a file that ends in a
    // partial record: it names the file and says whether the runner's names went into its whole record,
    // and that the leftover bytes were left as they are. Empty when the length is a whole number of records.
    QString saveBesideLeftoverWarning(int n, bool stored) const;
    const QString& path() const { return file_.path(); }

    // Record n; nothing (reported) when it cannot be read, nothing (quietly) past the last whole record.
    std::optional<JockeyTrainerRecord> read(int n);
    bool write(int n, const JockeyTrainerRecord& record);

private:
    bool fill(int runners);

    RecordFile file_;
};

// What the reports read: the file opened as openjtfile opens it, and records 1 to `horsecount` as far as
// the file holds them whole. Nothing when the file cannot be opened or read (reported). A file that
// ends in a partial record gives its whole records, and `fileWarning` (when given) the warning naming it.
std::optional<std::vector<JockeyTrainerRecord>> readJockeyTrainerRecords(const QString& path, double horsecount,
                                                                         QString* fileWarning = nullptr);

// Runner runners 1 to n of a runner count (the whole part of the horse form file's record count).
int wholeSlots(double horsecount);

} // namespace tarvex
