#pragma once
// A track's race-type list file ("<base>RT.csv" in the data folder): a heading line, then one race
// type a line, its name before the first comma and its code text after it, both as they stand. At most
// 10000 lines are read, the heading included. A line without a comma is skipped, so that the names and
// the codes stay in step.
#include <QString>
#include <QStringList>

namespace tarvex {

constexpr int kRaceTypeListLines = 10000;

struct RaceTypes {
    QStringList names;
    QStringList codes; // the code text of names[i] at codes[i]
    QString error;     // why the file could not be read or created ("" when all went well)
};

// The race types in the lines of a race-type list file (the heading first).
RaceTypes raceTypesOf(const QStringList& lines);

// The race-type list file of a file base (the data-folder path without "RT.csv"'s suffix): created
// empty when missing, then read. An empty base names no file: nothing is created and there are no
// race types.
QString raceTypeListPath(const QString& resultbase);
RaceTypes readRaceTypeList(const QString& resultbase);

} // namespace tarvex
