/*
 * Counts strike rates by running a pass over a track's stored results. The pass is built first and
 * fixes the codes to look for and the groups to count. Then startPass, countResult for each result
 * and finishPass have to run in that order, because the texts come from the finished totals.
 * countOverResults does this on a copy and hands the copy back at the end.
 */
#include "jockeytrainer/StrikeRateCounting.h"

#include "jockeytrainer/StrikeRateTexts.h"
#include "platform/Messages.h"
#include "results/ResultsFile.h"

namespace tarvex {

// The trainer's own group stays off even when a trainer code is given. Codes 12 and 7 count the
// jockey and the pair; codes 12 and 0 count the jockey alone.
CountPass jockeyButtonPass(std::int16_t jockeyCode, std::int16_t trainerCode)
{
    CountPass p{jockeyCode, trainerCode};
    p.jockey = jockeyCode > 0;
    p.combo = jockeyCode > 0 && trainerCode > 0;
    return p;
}

CountPass trainerButtonPass(std::int16_t jockeyCode, std::int16_t trainerCode)
{
    CountPass p{jockeyCode, trainerCode};
    p.trainer = trainerCode > 0;
    p.combo = jockeyCode > 0 && trainerCode > 0;
    return p;
}

// A code of 0 switches off the groups that need it: a pair choice with codes 12 and 0 counts only
// the jockey's group. A kind outside the three counts nothing.
CountPass applyPass(std::int16_t kind, std::int16_t jockeyCode, std::int16_t trainerCode)
{
    CountPass p{jockeyCode, trainerCode};
    const bool pair = kind == JTKind::Pair;
    p.jockey = (pair || kind == JTKind::JockeyOnly) && jockeyCode > 0;
    p.trainer = (pair || kind == JTKind::TrainerOnly) && trainerCode > 0;
    p.combo = pair && jockeyCode > 0 && trainerCode > 0;
    return p;
}

namespace {

// Clearing and text building both go through here, so they cover the same groups.
template <typename F>
void eachCounted(const CountPass& pass, F f)
{
    if (pass.jockey)
        f(JTGroup::Jockey);
    if (pass.trainer)
        f(JTGroup::Trainer);
    if (pass.combo)
        f(JTGroup::Combo);
}

// The group holds references, so adding to it changes the record itself. A place outside 1 to 3
// adds just a run. Results of 1st at 4.50, 3rd and 6th give 3 runs, 1 win, 1 place and dividends
// of 4.50.
void add(const StrikeGroup& g, std::int16_t place, Currency winDividend)
{
    const Currency one = Currency::fromInt(1);
    g.runs = addCounts(g.runs, one);
    if (place == 1) {
        g.wins = addCounts(g.wins, one);
        g.dividends = addCounts(g.dividends, winDividend);
    } else if (place == 2 || place == 3) {
        g.places = addCounts(g.places, one);
    }
}

} // namespace

void startPass(JockeyTrainerRecord& record, const CountPass& pass)
{
    eachCounted(pass, [&](JTGroup g) { clearStats(record, g); });
}

void countResult(JockeyTrainerRecord& record, const CountPass& pass, std::int16_t jockeyCode, std::int16_t trainerCode,
                 std::int16_t place, Currency winDividend)
{
    // Both codes are compared whichever groups are on, since the pair needs both even when one
    // partner's own group is off. The test for above 0 keeps results stored with code 0 from
    // matching a partner that was not chosen.
    const bool jockey = pass.jockeyCode > 0 && jockeyCode == pass.jockeyCode;
    const bool trainer = pass.trainerCode > 0 && trainerCode == pass.trainerCode;
    if (pass.jockey && jockey)
        add(strikeGroup(record, JTGroup::Jockey), place, winDividend);
    if (pass.trainer && trainer)
        add(strikeGroup(record, JTGroup::Trainer), place, winDividend);
    if (pass.combo && jockey && trainer)
        add(strikeGroup(record, JTGroup::Combo), place, winDividend);
}

void finishPass(JockeyTrainerRecord& record, const CountPass& pass)
{
    eachCounted(pass, [&](JTGroup g) { storeGroupTexts(record, g); });
}

CountOutcome countOverResults(const QString& resultfile, JockeyTrainerRecord& record, const CountPass& pass,
                              QString* fileWarning)
{
    if (resultfile.trimmed().isEmpty())
        return CountOutcome::NoResultsFile;
    ResultsFile file(resultfile);
    if (!file.open()) {
        if (file.missing())
            return CountOutcome::NoResultsFile;
        reportFileFailure(file.path(), QStringLiteral("read"), file.errorString());
        return CountOutcome::Failed;
    }
    // Filled before the scan, so the caller may hold a warning even when the outcome is Failed.
    if (fileWarning)
        *fileWarning = file.leftoverWarning();
    JockeyTrainerRecord counted = record;
    startPass(counted, pass);
    const bool read = file.scan([&](int, const ResultFields& r) {
        countResult(counted, pass, r.int16(ResultOffset::JockeyCode), r.int16(ResultOffset::TrainerCode), r.place(),
                    r.startingPrice());
    });
    if (!read) {
        reportFileFailure(file.path(), QStringLiteral("read"), file.errorString());
        return CountOutcome::Failed;
    }
    finishPass(counted, pass);
    record = counted;
    return file.wholeRecords() > 0 ? CountOutcome::Counted : CountOutcome::CountedNothing;
}

} // namespace tarvex
