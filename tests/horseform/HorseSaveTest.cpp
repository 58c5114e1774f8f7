// Storing a checked form: the record on file byte for byte, the field and flags only after a written
// record, and the refusals.
#include "horseform/HorseSave.h"
#include "horseform/SaveChecks.h"
#include "platform/Messages.h"
#include "race/RaceFiles.h"

#include "fixtures/RaceFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// Each save test builds a race of three horses in a temporary folder, with horse 2 open in the
// editor. Form values go through runSaveChecks, and the outcome is handed to saveHorseForm, which
// writes one record of the horse file and then updates the race state. The tests compare the
// file's bytes before and after with a record written out by hand, and look at the field entry,
// the flags and the messages. A refused or failed save must leave the entry and the flags as they
// were. The checks must run before the save, because the save takes their outcome and clears the
// horse buffer when it has written.
struct NewRace {
    // QTemporaryDir deletes the folder in its destructor, so the horse file exists only as long as
    // this object does.
    QTemporaryDir dir;
    RaceState race;
    QString horseFile;

    explicit NewRace(bool metric)
    {
        const fixtures::RaceFixture fixture = fixtures::newRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 3, metric);
        horseFile = fixture.write(dir.path(), QStringLiteral("Belmont 04_05_02 R_3"));
        race.chooseRaceFile(horseFile);
        race.thisrace = fixture.header; // as the race details check leaves it before the editor opens
        race.metric = metric;
        race.entries.resize(3);
        // Slots count from 1, as entry() takes them. The placeholder name with its empty brackets
        // lets a test tell an untouched entry from a saved one.
        for (int slot = 1; slot <= 3; ++slot) {
            race.entry(slot).RecordNumber = static_cast<std::int16_t>(slot);
            race.entry(slot).Status = 3;
            race.entry(slot).DisplayName = QStringLiteral("Horse number %1 .()").arg(slot);
        }
        // Both numbers are 2, so the field entry and the record on file belong to the same horse,
        // with a neighbour on each side to show a write in the wrong place.
        race.curentry = 2;
        race.horserecno = 2;
        // The placeholder supplies the fields that the form does not fill; they pass through the
        // checks into the written record.
        race.thishorse = fixtures::placeholderRunner(2, metric);
    }
};

FormValues formOf(bool metric)
{
    // The imperial texts mix both ways of writing a value, so the save is tested on converted
    // ones: 9-4 is 9 * 14 + 4 = 130 pounds, 8-10 is 122, and 5-10 is 5 * 220 + 10 = 1110 yards.
    // The note box stays empty on purpose, which must come out as "None Given".
    FormValues v;
    v.text(FormBox::Textletter0) = QStringLiteral("fast lady");
    v.text(FormBox::Combo4) = QStringLiteral("Female");
    v.text(FormBox::Combo5) = metric ? QStringLiteral("56.5") : QStringLiteral("9-4");
    v.text(FormBox::Combo1) = metric ? QStringLiteral("57") : QStringLiteral("126");
    v.text(FormBox::Combo3) = metric ? QStringLiteral("1200") : QStringLiteral("5-10");
    v.text(FormBox::Combo0) = metric ? QStringLiteral("1400") : QStringLiteral("1540");
    v.text(FormBox::Combo7) = QStringLiteral("30000");
    v.text(FormBox::Combo8) = QStringLiteral("25000");
    v.text(FormBox::Textnumb0) = QStringLiteral("4");
    v.text(FormBox::Textnumb1) = QStringLiteral("125000");
    v.text(FormBox::Textnumb2) = QStringLiteral("3.5");
    v.text(FormBox::Textnumb3) = QStringLiteral("12");
    v.text(FormBox::Textnumb4) = QStringLiteral("5");
    v.text(FormBox::Textnumb5) = QStringLiteral("1-10.25");
    v.text(FormBox::Textnumb6) = QStringLiteral("1-23.40");
    // The last start is a win, and the 0 lengths below are accepted only because of that.
    v.text(FormBox::Textnumb7) = QStringLiteral("1");
    v.text(FormBox::Textnumb8) = QStringLiteral("0");
    v.text(FormBox::TextDate) = QStringLiteral("03_20_25");
    v.text(FormBox::Betcombo3) = QStringLiteral("12");
    v.text(FormBox::Betcombo1) = metric ? QStringLiteral("54.5") : QStringLiteral("8-10");
    v.text(FormBox::Racecombo3) = QStringLiteral("2");
    v.text(FormBox::Lasttrack) = QStringLiteral("randwick");
    v.text(FormBox::Trackbefore) = QStringLiteral("rosehill");
    v.lasttrackShown = true;
    v.trackbeforeShown = true;
    v.jockeyRating = 2;
    v.conditionLast = 1;
    v.conditionBeforeLast = 4;
    v.jockeyCaption = QStringLiteral("J SMITH");
    v.trainerCaption = QStringLiteral("To add click here.");
    return v;
}

// The record a Save of formOf() must leave on file, written out field by field.
HorseRecord expectedRecord(bool metric)
{
    // The numbers are written as results and not computed from formOf(), so a wrong conversion in
    // the checks cannot hide in the expectation. Name and sex are expected in capitals, the tracks
    // exactly as typed.
    HorseRecord h;
    h.HorseName = QStringLiteral("FAST LADY");
    h.Sex = QStringLiteral("FEMALE");
    h.WeightThisRace = metric ? Currency::fromDouble(54.5) : Currency::fromInt(122);
    h.WeightBeforeLast = metric ? Currency::fromInt(57) : Currency::fromInt(126);
    h.TrackLast = QStringLiteral("randwick");
    h.TrackBeforeLast = QStringLiteral("rosehill");
    h.PrizeLast = Currency::fromInt(30000);
    h.PrizeBeforeLast = Currency::fromInt(25000);
    h.TimeLast = QStringLiteral("1-10.25");
    h.TimeBeforeLast = QStringLiteral("1-23.40");
    h.LengthsLast = Currency();
    h.LengthsBeforeLast = Currency::fromDouble(3.5);
    h.CareerPrize = Currency::fromInt(125000);
    h.PlacingLast = 1;
    h.PlacingBeforeLast = 4;
    // The checks do not copy the TAB number box into the record. Here 2 is both the number typed
    // in formOf() and the placeholder's slot.
    h.TabNumber = 2;
    h.Barrier = 12;
    h.Jockey = QStringLiteral("J SMITH");
    h.Trainer = QStringLiteral("To add click here.");
    h.JockeyRating = 2;
    h.Starts = 12;
    h.WinsPlaces = 5;
    h.LastRaceDate = QStringLiteral("03_20_25");
    h.WeightLast = metric ? Currency::fromDouble(56.5) : Currency::fromInt(130);
    h.LengthLast = static_cast<std::int16_t>(metric ? 1200 : 1110);
    h.LengthBeforeLast = static_cast<std::int16_t>(metric ? 1400 : 1540);
    h.ConditionLast = 1;
    h.ConditionBeforeLast = 4;
    h.Note = QStringLiteral("None Given");
    h.NoForm = 0;
    h.FileMode = static_cast<std::int16_t>(metric ? 2 : 3);
    h.RaceLength = static_cast<std::int16_t>(metric ? 1200 : 1320); // the race details' length
    h.Status = 3;
    return h;
}

CheckOutcome checked(const RaceState& race, const FormValues& v)
{
    // The race's own buffer goes in as the base record, so what is set in thishorse before this
    // call travels into the outcome.
    CheckOptions o;
    o.metric = race.metric;
    return runSaveChecks(v, race.thishorse, o);
}

} // namespace

TEST(HorseSave, TheRecordOnFileByteForByteInBothUnits)
{
    for (bool metric : {true, false}) {
        ScriptedMessages messages;
        NewRace r(metric);
        // This must be read before the save, as it is the reference for the bytes that may not
        // change.
        const QByteArray before = fixtures::readBytes(r.horseFile);
        const CheckOutcome out = checked(r.race, formOf(metric));
        ASSERT_TRUE(out.passed) << out.message.toStdString();
        // A fixed time makes the "last edited" text predictable: 15:07 on 5 April 2002 becomes
        // "5-Apr-02 3-07 PM". The empty writer in the next call means that no jockey or trainer is
        // stored.
        const QDateTime when(QDate(2002, 4, 5), QTime(15, 7));
        ASSERT_EQ(saveHorseForm(r.race, out, {}, when), SaveStatus::Written);

        const QByteArray after = fixtures::readBytes(r.horseFile);
        // Records have a fixed length, so record 2 lies between Length and 2 * Length. The size,
        // the bytes before it and the bytes after it must all stay the same.
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(fixtures::horseRecordBytes(r.horseFile, 2), expectedRecord(metric).encode()) << metric;
        EXPECT_EQ(after.left(HorseRecord::Length), before.left(HorseRecord::Length));
        EXPECT_EQ(after.mid(2 * HorseRecord::Length), before.mid(2 * HorseRecord::Length));

        EXPECT_TRUE(r.race.horsesaved);
        EXPECT_FALSE(r.race.nojockey);
        EXPECT_EQ(r.race.entry(2).DisplayName, fitText(QStringLiteral("FAST LADY .(12)"), 30));
        EXPECT_EQ(r.race.entry(2).DrawnBarrier, 12); // the barriers after scratchings start from it
        EXPECT_EQ(r.race.entry(2).WeightThisRace, expectedRecord(metric).WeightThisRace);
        EXPECT_EQ(r.race.lastedited, "Last horse edited was FAST LADY on 5-Apr-02 3-07 PM");
        EXPECT_EQ(r.race.thishorse.HorseName, ""); // the buffer is cleared after the save
        EXPECT_EQ(r.race.thishorse.FileMode, metric ? 2 : 3);
        EXPECT_TRUE(messages.shown().empty());
    }
}

TEST(HorseSave, ARacePreparedElsewhereKeepsTheLengthItsRecordsCameWith)
{
    ScriptedMessages messages;
    NewRace r(true);
    // With FileMode 1 the record keeps its own 1000, although the race header's length is 1200;
    // the other modes used here take the header's length.
    r.race.thishorse.FileMode = 1;
    r.race.thishorse.RaceLength = 1000;
    ASSERT_EQ(saveHorseForm(r.race, checked(r.race, formOf(true)), {}, QDateTime::currentDateTime()), SaveStatus::Written);
    HorseRecord want = expectedRecord(true);
    want.FileMode = 1;
    want.RaceLength = 1000;
    EXPECT_EQ(fixtures::horseRecordBytes(r.horseFile, 2), want.encode());
}

TEST(HorseSave, TheDisplayNameIsCutTo30)
{
    // The name alone has 30 letters and the suffix adds 6. displayNameFor returns all 36, and the
    // cut is made when the entry is filled, so the barrier drops out of the stored name.
    const QString name = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCD");
    EXPECT_EQ(displayNameFor(name, 12), name + QStringLiteral(" .(12)"));
    NewRace r(true);
    FormValues v = formOf(true);
    v.text(FormBox::Textletter0) = name;
    ASSERT_EQ(saveHorseForm(r.race, checked(r.race, v), {}, QDateTime::currentDateTime()), SaveStatus::Written);
    EXPECT_EQ(r.race.entry(2).DisplayName, name);
}

TEST(HorseSave, NothingChangesWhenTheRecordIsNotWritten)
{
    // A stored record that is neither a form record nor a blank one.
    {
        ScriptedMessages messages;
        NewRace r(true);
        // The value is set before the checks run, so it is in both the buffer and the outcome. The
        // checks still pass, and it is the save that refuses.
        r.race.thishorse.NoForm = 2;
        const QByteArray before = fixtures::readBytes(r.horseFile);
        EXPECT_EQ(saveHorseForm(r.race, checked(r.race, formOf(true)), {}, QDateTime::currentDateTime()),
                  SaveStatus::NotAFormRecord);
        EXPECT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(fixtures::readBytes(r.horseFile), before);
        EXPECT_FALSE(r.race.horsesaved);
        EXPECT_EQ(r.race.entry(2).DisplayName, "Horse number 2 .()");
        EXPECT_EQ(r.race.entry(2).WeightThisRace, Currency());
        EXPECT_TRUE(r.race.lastedited.isEmpty());
    }
    // The horse form file cannot be written: the message names it and the field stays as it was.
    {
        ScriptedMessages messages;
        NewRace r(true);
        // A folder of the same name cannot be opened as a file for writing, which makes the write
        // fail without relying on access rights.
        QFile::remove(r.horseFile);
        QDir().mkdir(r.horseFile); // a folder where the file should be
        EXPECT_EQ(saveHorseForm(r.race, checked(r.race, formOf(true)), {}, QDateTime::currentDateTime()),
                  SaveStatus::WriteFailed);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_TRUE(messages.lastText().contains(r.horseFile));
        EXPECT_FALSE(r.race.horsesaved);
        EXPECT_EQ(r.race.entry(2).DisplayName, "Horse number 2 .()");
        EXPECT_EQ(r.race.entry(2).Status, 3);
    }
}

TEST(HorseSave, JockeyAndTrainerThatCannotBeStoredDoNotStopTheForm)
{
    // The jockey and trainer could not be stored (the writer has said so): the form record is written
    // all the same, after them.
    NewRace r(true);
    const QByteArray before = fixtures::readBytes(r.horseFile);
    int calls = 0;
    // The lambda returns nothing, so the save gets no result from it that could stop the record.
    const JockeyTrainerWriter failing = [&](int tab, const QString& jockey, const QString& trainer) {
        ++calls;
        EXPECT_EQ(tab, 2);
        EXPECT_EQ(jockey, "J SMITH");
        EXPECT_EQ(trainer, "To add click here.");
        // Comparing the file inside the call proves the order: the form record is not yet written
        // when the writer runs.
        EXPECT_EQ(fixtures::readBytes(r.horseFile), before);
    };
    EXPECT_EQ(saveHorseForm(r.race, checked(r.race, formOf(true)), failing, QDateTime::currentDateTime()),
              SaveStatus::Written);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(fixtures::readBytes(r.horseFile), before);
    EXPECT_TRUE(r.race.horsesaved);
}

TEST(HorseSave, ClearHorseBlanksItsFieldsOnly)
{
    HorseRecord h = fixtures::runner(QStringLiteral("Fast Lady"), 4, 6, 2);
    // OneStart is set to a value other than 0, so that a clear of the whole record would show.
    h.OneStart = 1;
    clearHorse(h);
    EXPECT_EQ(h.HorseName, "");
    EXPECT_EQ(h.Jockey, "");
    EXPECT_EQ(h.WeightThisRace, Currency());
    EXPECT_EQ(h.TabNumber, 0);
    EXPECT_EQ(h.LengthLast, 0);
    EXPECT_EQ(h.FileMode, 2);
    EXPECT_EQ(h.OneStart, 1);
    // The fields of the start before last survive the clear, as do FileMode and OneStart; code
    // that reuses the buffer finds their old values.
    EXPECT_EQ(h.WeightBeforeLast, Currency::fromInt(55));
    EXPECT_EQ(h.LengthBeforeLast, 1400);
}
