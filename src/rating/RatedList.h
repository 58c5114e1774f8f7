#pragma once
// The rated list: one scored entry per runner of status 0 or 9, built from the horse form file.
// Runners are appended one at a time after scoring; a runner already in the list (same record of the
// horse form file) is replaced in its place, so the list never holds a runner twice and the number of
// rated runners is always its size. A rebuild also writes each rated runner's rating total into the
// field.
#include "race/RaceState.h"
#include "rating/RatingState.h"

#include <vector>

namespace tarvex {

// The number of rated runners: always the size of the rated list.
inline int ratedcount(const RaceState& race) { return static_cast<int>(race.rated.size()); }

// Re-reads and scores the runner of field slot race.curentry (after its form was saved) and adds it to
// the list, then has the race screen recolour its labels and write the statuses back.
void addtorated(RaceState& race, RatingState& rating);

// Scores and adds the runner whose record race.horserecno the caller has just read into race.thishorse
// (with curentry, racedate and nostartbefore set). Its status is that of field slot race.horserecno;
// a runner whose status is not 0 or 9 is not added.
void addfromfile(RaceState& race, RatingState& rating);
// The same; used by the re-rating of the whole field.
void addrecordtorated(RaceState& race, RatingState& rating);

// Scores and adds, in file order, every record of the horse form file whose own status is 0 or 9: each
// is read into race.thishorse, with racedate trimmed (the details check has just set it from the race
// screen's date box), nostartbefore from the record's one-start flag, and horserecno and curentry set
// to its record number, then added as addrecordtorated adds it.
void addRatedRecords(RaceState& race, RatingState& rating, const std::vector<HorseRecord>& records);

// Rebuilds the rated list from the horse form file (after the race details check passes), works out
// the field-relative points and writes every rated runner's rating total into the field entry of its
// TAB number. Leaves the rating rows and the top six alone. False when the details check failed or the
// horse form file could not be read (the list and the field are then unchanged).
bool rerateall(RaceState& race, RatingState& rating);

} // namespace tarvex
