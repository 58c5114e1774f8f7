// Fuzzes the reader of a track's results file and the search, reports and profile over it. Each input
// becomes the file; it must open (a file of any length is a results file), count exactly its whole
// 161-byte records and name the bytes left over, decode each one so that its numbers and spare bytes
// encode back unchanged, survive a chained search with its tally and listing (rates of at most 100%,
// with the place criterion and without it) and the eight fixed strike-rate reports with their cells,
// give a winning-range profile, and stay unchanged on disk.
#include "FuzzSupport.h"

#include "analysis/WinningRange.h"
#include "results/ResultsFile.h"
#include "results/SearchResultCells.h"
#include "results/StrikeRateReports.h"
#include "results/StrikeRateSearch.h"
#include "results/StrikeRateTexts.h"

#include <algorithm>
#include <cstdint>

using namespace tarvex;
using tarvex::fuzz::check;
using tarvex::fuzz::folder;
using tarvex::fuzz::fileHolds;
using tarvex::fuzz::writeFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = folder().filePath(QStringLiteral("FUZZ.TXD"));
    writeFile(path, bytes);
    {
        ResultsFile file(path);
        check(file.open(), "a results file of any length opens");
        check(file.wholeRecords() == static_cast<int>(size / ResultRecord::Length), "whole records counted");
        check(file.leftoverWarning().isEmpty() == (size % ResultRecord::Length == 0), "a partial record is named");
        for (int n = 1; n <= file.wholeRecords(); ++n) {
            const ResultRecord r = file.record(n);
            check(r.Place == file.fields(n).place(), "the field reader agrees with the decoder");
            check(r.StartingPrice == file.fields(n).startingPrice(), "the field reader agrees on money");
            const QByteArray original = bytes.mid(static_cast<qsizetype>(n - 1) * ResultRecord::Length, ResultRecord::Length);
            const QByteArray again = r.encode();
            check(again.size() == ResultRecord::Length, "a record encodes to 161 bytes");
            // The numbers and spare bytes travel unchanged (the two texts may hold bytes outside the code page).
            check(again.left(34) == original.left(34) && again.mid(42, 104) == original.mid(42, 104),
                  "a record's numbers and spare bytes round-trip");
        }
        // Seeds S1-S3, then winners: survivors stay in file order and the listing's Other is never negative.
        ResultsState results;
        StrikeRateSearch search(results);
        const CriterionList& seeds = criterionList(Criterion::Seed);
        const CriterionList& places = criterionList(Criterion::Place);
        search.add(seeds, 7, seeds.entries[6].text, seeds.entries[6]);
        search.add(places, 1, places.entries[0].text, places.entries[0]);
        if (search.run(file)) {
            const auto& kept = search.survivors();
            check(std::is_sorted(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.record < b.record; }),
                  "survivors in file order");
            for (const auto& s : kept)
                check(s.place == file.fields(s.record).place(), "a survivor's place is its record's");
            search.tallyInto(results.row(1));
            const TallyCells cells = searchResultCells(results, QStringLiteral("-"));
            check(!cells[3].startsWith(u'-'), "Other is never negative");
            check(cells[5] == QStringLiteral("-") || cells[5].chopped(1).toInt() <= 100, "a winners' rate of at most 100%");
        } else {
            check(search.failed() != nullptr && results.nomatch, "a search without survivors names its criterion");
        }
        check(results.racecount <= file.wholeRecords(), "races counted once");
        // Without the place criterion the rates are over the runners matched: never above 100%.
        ResultsState good;
        StrikeRateSearch broad(good);
        const CriterionList& conditions = criterionList(Criterion::Condition);
        broad.add(conditions, 2, conditions.entries[1].text, conditions.entries[1]);
        if (broad.run(file)) {
            broad.tallyInto(good.row(1));
            const TallyCells cells = searchResultCells(good, QStringLiteral("-"));
            for (const QString& rate : {cells[5], cells[6]})
                check(rate == QStringLiteral("-") || rate.chopped(1).toInt() <= 100, "a rate of at most 100%");
        }

        // Each fixed report: every row there, no row counting more results than the file holds.
        for (int report = 1; report <= kStrikeRateReportCount; ++report) {
            const Tally tally = strikeRateTally(report, file);
            check(static_cast<int>(tally.size()) == strikeRateReport(report).rows, "every row of the report");
            Currency counted;
            for (const TallyRow& row : tally) {
                counted += row.total();
                const TallyCells cells = tallyCells(row);
                for (const QString& cell : cells)
                    check(!cell.isEmpty(), "every cell shows something");
                for (const QString& rate : {cells[5], cells[6]})
                    check(rate == QStringLiteral("-") || rate.chopped(1).toInt() <= 100, "a report's rate of at most 100%");
            }
            check(counted <= Currency::fromInt(file.wholeRecords()), "a result counts in one row at most");
            check(top6StrikeRate(tally) <= Currency::fromInt(6), "the top-6 sum is at most one per row");
        }
    }
    {
        // The winning-range profile of a race with a prize of 50000 over the same file.
        RaceState race;
        race.resultfile = path;
        race.thisrace.Prize = Currency::fromInt(50000);
        ResultsState results;
        const WinningRangeProfile profile = buildWinningRangeProfile(race, results);
        check(profile.FromFile && results.tally.size() == 10, "the profile reads the file into a 10-row tally");
        check(profile.fileWarning.isEmpty() == (size % ResultRecord::Length == 0), "the profile names a partial record");
        check(profile.sums.Firsts.wholePart() <= static_cast<std::int64_t>(size / ResultRecord::Length),
              "no more winners than whole records");
        check(averageLines(profile.sums).size() <= 6, "at most six average lines");
    }
    check(fileHolds(path, bytes), "the results file is left unchanged");
    return 0;
}
