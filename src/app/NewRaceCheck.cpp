/*
 * Judges the typed details of a new race and, in a second step, writes its details file.
 * checkNewRace returns either a refusal with the box to correct, or the file name, header and
 * acceptor count, and createNewRace goes on only with the second kind. The shared race state
 * changes after the record has been written and flushed, so a failed creation leaves the current
 * race as it was.
 */
#include "app/NewRaceCheck.h"

#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/RecordFile.h"
#include "platform/TextNumber.h"
#include "platform/RaceDates.h"
#include "race/RaceCodes.h"

#include <QFile>
#include <limits>

namespace tarvex {
namespace {

const QString kFileExists = QStringLiteral(" File exists try another name");
const QString kMetresRange = QStringLiteral("Track length needs to be from 800m to 4000m");
const QString kYardsRange = QStringLiteral("Track length needs to be from 4  to 30 furlongs");
const QString kFurlongsOrYards = QStringLiteral("Track length needs to be from 4  to 30 furlongs\nOr 880 to 6600 yards");

NewRaceCheck refuse(const QString& message, NewRaceBox box)
{
    NewRaceCheck c;
    c.message = message;
    c.focus = box;
    return c;
}

bool allDigits(const QString& s)
{
    // Without this test the loop would find nothing wrong with an empty text and call it a number.
    if (s.isEmpty())
        return false;
    for (const QChar c : s) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    }
    return true;
}

// A file that holds something: a stored race that must not be overwritten.
bool holdsData(const QString& path)
{
    return fileSize(path) > 0;
}

} // namespace

QString newRaceFileName(const NewRaceInput& in)
{
    return in.appfolder + in.track.trimmed() + u' ' + in.date.trimmed() + QStringLiteral(" R_") +
           in.raceNumber.trimmed() + QStringLiteral(".trk");
}

NewRaceCheck checkNewRace(const NewRaceInput& in)
{
    const QString track = in.track.trimmed();
    const QString date = in.date.trimmed();
    const QString number = in.raceNumber.trimmed();
    const QString length = in.length.trimmed();
    const QString prize = in.prize.trimmed();
    const QString acceptors = in.acceptors.trimmed();

    if (track.isEmpty())
        return refuse(QStringLiteral("Need Track name"), NewRaceBox::Track);
    if (date.isEmpty())
        return refuse(QStringLiteral("Need race date"), NewRaceBox::Date);
    if (number.isEmpty())
        return refuse(QStringLiteral("Need race number"), NewRaceBox::RaceNumber);
    if (length.isEmpty())
        return refuse(QStringLiteral("Need track length"), NewRaceBox::Length);
    if (prize.isEmpty())
        return refuse(QStringLiteral("Need $ Prize money"), NewRaceBox::Prize);
    if (acceptors.isEmpty())
        return refuse(QStringLiteral("Need number of acceptances"), NewRaceBox::Acceptors);

    // The track name, date and race number become the file's name: each must be safe to stand in it.
    if (!isPlainFileNamePart(track))
        return refuse(QStringLiteral("Need Track name"), NewRaceBox::Track);
    if (!parseRaceDate(date))
        return refuse(QStringLiteral("Need race date"), NewRaceBox::Date);
    // The digit test comes first, so signs and blanks inside the text are refused. A run of digits
    // too long for an int makes toInt return 0, which the lower bound refuses.
    if (!allDigits(number) || number.toInt() < 1 || number.toInt() > 99)
        return refuse(QStringLiteral("Need race number"), NewRaceBox::RaceNumber);

    const QString fileName = newRaceFileName(in);
    // The race exists when its details file or its horse form file holds anything.
    const QString base = fileName.left(fileName.size() - 3);
    // The base keeps its final dot, so adding the three letters gives the horse form file beside
    // the details file.
    if (holdsData(fileName) || holdsData(base + QStringLiteral("tvx")))
        return refuse(kFileExists, NewRaceBox::Track);

    // The race length: metres, or yards from furlongs-yards, furlongs or yards.
    double yardsOrMetres = 0;
    if (in.metric) {
        if (!allDigits(length))
            return refuse(kMetresRange, NewRaceBox::Length);
        yardsOrMetres = length.toDouble();
    } else if (const qsizetype dash = length.indexOf(u'-'); dash >= 0) {
        // A text of "7-30" gives 220 * 7 + 30 = 1570 yards. Neither part has a range of its own
        // here; the check on the total below refuses "30-100", which comes to 6700.
        const double furlongs = leadingDigitsValue(length.left(dash));
        const double yards = leadingDigitsValue(length.mid(dash + 1));
        yardsOrMetres = 220.0 * furlongs + yards;
    } else {
        // The size of the number tells its unit: 6 is taken as furlongs and becomes 1320 yards,
        // 1000 is taken as yards, and 50 fits neither range and is refused.
        const double x = leadingDigitsValue(length);
        if (x >= 4 && x <= 30)
            yardsOrMetres = 220.0 * x;
        else if (x >= 880 && x <= 6600)
            yardsOrMetres = x;
        else
            return refuse(kFurlongsOrYards, NewRaceBox::Length);
    }
    // The record holds the length in 16 bits, so the conversion has to succeed before the range is
    // tested. The yard limits are 4 and 30 furlongs of 220 yards.
    std::int16_t raceLength = 0;
    if (in.metric) {
        if (!toInt16(yardsOrMetres, raceLength) || raceLength < 800 || raceLength > 4000)
            return refuse(kMetresRange, NewRaceBox::Length);
    } else {
        if (!toInt16(yardsOrMetres, raceLength) || raceLength < 880 || raceLength > 6600)
            return refuse(kYardsRange, NewRaceBox::Length);
    }

    // The prize is whole dollars; a text that is not a number, or too large for the record, is no prize.
    bool prizeOk = allDigits(prize);
    // toLongLong clears the flag when the digits overflow. The limit is divided by the currency
    // scale, instead of the dollars being multiplied by it, so that the comparison cannot overflow
    // itself.
    const qlonglong dollars = prizeOk ? prize.toLongLong(&prizeOk) : 0;
    if (!prizeOk || dollars > std::numeric_limits<std::int64_t>::max() / Currency::Scale)
        return refuse(QStringLiteral("Need $ Prize money"), NewRaceBox::Prize);

    // The acceptors are the number at the start of the text, one to a full field of 24.
    const double acceptorcount = leadingDigitsValue(acceptors);
    if (acceptorcount < 1 || acceptorcount > 24)
        return refuse(QStringLiteral("Need number of acceptances"), NewRaceBox::Acceptors);

    NewRaceCheck c;
    c.detailsFile = fileName;
    c.header.Venue = track.toUpper();
    c.header.Prize = Currency::fromInt(dollars);
    // A new race is Good until its details are checked on the race screen.
    c.header.Condition = static_cast<std::int16_t>(TrackCondition::Good);
    c.header.RaceDate = date;
    c.header.RaceNumber = static_cast<std::int16_t>(number.toInt());
    c.header.RaceLength = raceLength;
    c.acceptorcount = acceptorcount;
    return c;
}

bool createNewRace(const NewRaceCheck& check, RaceState& state)
{
    if (!check.ok())
        return false;
    const QString path = resolveFileName(check.detailsFile);
    // Must be asked before the file is opened for writing, since afterwards a file made here could
    // not be told from one that was there before.
    const bool existed = QFile::exists(path);
    RecordFile f(path, RaceHeader::Length);
    if (!f.open(RecordFile::Mode::ReadWrite)) {
        reportFileFailure(path, QStringLiteral("create"), f.errorString());
        return false;
    }
    if (!f.write(1, check.header.encode()) || !f.flush()) {
        // The reason is kept before the close and the removal, and the file is closed before it is
        // removed because Windows refuses to delete an open file.
        const QString reason = f.errorString();
        f.close();
        if (!existed)
            QFile::remove(path);
        reportFileFailure(path, QStringLiteral("write"), reason);
        return false;
    }
    f.close();

    state.thisrace = check.header;
    state.acceptorcount = check.acceptorcount;
    state.newrace = true;
    state.racefile = check.detailsFile;
    // Cuts "trk" but keeps the dot, so other extensions can be added directly.
    state.racebase = check.detailsFile.left(check.detailsFile.size() - 3);
    return true;
}

} // namespace tarvex
