// The horse form's jockey and trainer controls driven headless: the lists from the track's list files,
// the counting buttons and the strike-rate label, the choice and its Save at the runner's TAB number,
// a cut jockey/trainer file named and a Save that cannot store the choice, names typed by hand, the "0"
// buttons and the report buttons.
#include "horseform/screens/HorseFormScreen.h"
#include "jockeytrainer/JockeyTrainerFile.h"
#include "jockeytrainer/screens/JockeyTrainerHooks.h"
#include "platform/Messages.h"
#include "race/RaceCodes.h"

#include "fixtures/RaceFixture.h"
#include "fixtures/ScreenDriving.h"
#include "fixtures/StoredRides.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// A race prepared elsewhere in metres, its track's list files in a data folder, and the runner of slot 2
// about to be edited.
struct PreparedRace {
    // Holds the race's files and is deleted with the struct. The tests declare the PreparedRace
    // before the form, so the form is destroyed first and never outlives the folder or the state
    // it refers to.
    QTemporaryDir dir;
    RaceState race;
    JockeyTrainerState jt;
    QString horseFile;
    QString trackBase;
    // When false, the count service answers NoResultsFile and leaves the record untouched.
    bool resultsKnown = true;
    bool resultsStored = true; // the results file holds stored results
    // The kinds passed to the report service, in the order of the presses.
    std::vector<int> reports;

    explicit PreparedRace(int mode = RaceFileMode::PreparedMetric)
    {
        fixtures::RaceFixture fixture = fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 3);
        // The mode has to be set before the fixture is written, because the race file is made from
        // these records. The form's behaviour turns on it: prepared races get the lists, hand-made
        // ones do not.
        for (HorseRecord& h : fixture.horses)
            h.FileMode = static_cast<std::int16_t>(mode);
        horseFile = fixture.write(dir.path(), QStringLiteral("Belmont 04_05_02 R_3"));
        race.appfolder = dir.path() + u'/';
        race.chooseRaceFile(horseFile);
        race.horsecount = 3;
        race.entries = fixtures::fieldOf(fixture.horses);
        race.curentry = 2;
        race.thishorse = fixture.horses.front();
        trackBase = dir.filePath(QStringLiteral("BELMONT"));
        // The first row is a heading and does not become an entry. NOBODY has a code that is not a
        // number, but its row is still listed, after the two jockeys with usable codes.
        fixtures::writeBytes(trackBase + QStringLiteral("JL.csv"), "Jockey,Code\r\nJ SMITH,12\r\nB JONES,7\r\nNOBODY,abc\r\n");
        fixtures::writeBytes(trackBase + QStringLiteral("TL.csv"), "Trainer,Code\r\nT BROWN,5\r\nT GREEN,9\r\n");
    }

    QString jtFile() const { return race.racebase + QStringLiteral("JTF"); }

    // The services capture this, so the PreparedRace must stay at its address while a form uses
    // them. They read its members when called, which lets a test change trackBase or the results
    // flags after construction.
    HorseFormHooks hooks()
    {
        JockeyTrainerServices services;
        services.trackFileBase = [this] { return trackBase; };
        services.count = [this](JockeyTrainerRecord& record, const CountPass& pass) {
            if (!resultsKnown)
                return CountOutcome::NoResultsFile;
            // Runs a pass with no results between start and finish: the groups the pass names are
            // zeroed and their texts set, but nothing is added. That is how an empty results file
            // differs from having no file, where the old figures stay.
            if (!resultsStored) {
                startPass(record, pass);
                finishPass(record, pass);
                return CountOutcome::CountedNothing;
            }
            // Jockey 12 (J SMITH) rides for trainers 5 (T BROWN) and 9 (T GREEN); 7 (B JONES) for 5 and 9.
            fixtures::countStoredRides(record, pass);
            return CountOutcome::Counted;
        };
        services.showReport = [this](int kind, QWidget*) { reports.push_back(kind); };
        return jockeyTrainerHooks(race, jt, services);
    }

    // Writes a whole file of three records, with the given one at the position of its TabKey and
    // blank ones elsewhere. A TabKey outside 1 to 3 would leave the given record out of the file.
    void storeRecord(const JockeyTrainerRecord& record)
    {
        QByteArray bytes;
        for (int i = 1; i <= 3; ++i)
            bytes += i == record.TabKey ? record.encode() : blankJockeyTrainerRecord(i).encode();
        fixtures::writeBytes(jtFile(), bytes);
    }

    // Records are 251 bytes long and numbered from 1, so record 2 starts at byte offset 251. The
    // file is read afresh at each call and shows what a Save really wrote.
    JockeyTrainerRecord recordOnFile(int n) const
    {
        return JockeyTrainerRecord::decode(fixtures::readBytes(jtFile()).mid((n - 1) * 251, 251));
    }
};

// The label's lines are parted by \n and have no line end after the last one, unlike the texts of
// showKind, which use \r and end with one.
QString rate(QWidget& form) { return control<QLabel>(form, "JSrate")->text(); }

} // namespace

// Only the counts are stored here, without percentage texts, so the label's 25%, $5.3 and 41.66%
// must be worked out from the counts while the form loads.
TEST(JockeyTrainerPanel, LoadingFillsTheListsAndShowsTheStoredChoice)
{
    // Catches the message boxes. It is made before the form because loading can already show one.
    ScriptedMessages messages;
    PreparedRace r;
    JockeyTrainerRecord stored = blankJockeyTrainerRecord(2);
    stored.Choice = JTKind::JockeyOnly;
    stored.JockeyRides = Currency::fromInt(12);
    stored.JockeyWins = Currency::fromInt(3);
    stored.JockeyPlaces = Currency::fromInt(2);
    stored.JockeyDividends = Currency::fromDouble(15.9);
    r.storeRecord(stored);

    HorseFormScreen form(r.race, r.hooks());
    // "Not listed" comes first, then the three rows of the list file. The hidden code list
    // JoListLoc runs in step with it, so row 2 holds code 7 for B JONES.
    EXPECT_EQ(control<QComboBox>(form, "Jolist")->count(), 4);
    EXPECT_EQ(control<QComboBox>(form, "Jolist")->itemText(0), "Not listed");
    EXPECT_EQ(control<QListWidget>(form, "JoListLoc")->item(2)->text(), "7");
    EXPECT_EQ(control<QComboBox>(form, "TRlist")->itemText(2), "T GREEN");
    // The form has not been shown yet, so isVisible() would be false for every control.
    // isVisibleTo asks whether the list would appear once the form does.
    EXPECT_FALSE(control<QComboBox>(form, "Jolist")->isVisibleTo(&form));
    EXPECT_EQ(control<QPushButton>(form, "JOClick")->text(), "&Show Jockey list");
    EXPECT_EQ(control<QPushButton>(form, "TRClick")->text(), "&Show Trainer list");
    for (const char* b : {"JOClick", "TRClick", "ZeroJo", "ZeroTr", "Bothreport", "JoReport", "TrReport"})
        EXPECT_TRUE(control<QPushButton>(form, b)->isEnabled()) << b;
    expectPlainAccessibleNames(form); // the jockey and trainer controls among the form's
    // The fixture writes only the jockeys' and the trainers' lists, so this third list file comes
    // from loading the form.
    EXPECT_TRUE(QFile::exists(r.trackBase + QStringLiteral("HL.csv")));
    EXPECT_EQ(rate(form), "Jockey stats w/out Trainer\nRides:12 Wins:3 Places:2\nWin 25% ($5.3)  Place 41.66%");
    const QPalette p = control<QLabel>(form, "JSrate")->palette();
    EXPECT_EQ(p.color(QPalette::Window), paletteColor(9));
    EXPECT_EQ(p.color(QPalette::WindowText), paletteColor(15));
    EXPECT_TRUE(messages.shown().empty());
}

// Two separate conditions keep the lists empty: a race entered by hand, and a prepared race whose
// track gives no file base.
TEST(JockeyTrainerPanel, OtherRacesGetNoListsAndNoTrackMeansNoListFiles)
{
    ScriptedMessages messages;
    {
        PreparedRace r(RaceFileMode::HandMetric);
        HorseFormScreen form(r.race, r.hooks());
        EXPECT_EQ(control<QComboBox>(form, "Jolist")->count(), 0);
        EXPECT_FALSE(control<QPushButton>(form, "JOClick")->isEnabled());
        // Merely opening a hand-made race must not create its jockey/trainer file; a later test
        // shows the first Save doing that.
        EXPECT_FALSE(QFile::exists(r.jtFile()));
        // The strike-rate label keeps its design: white, with a border.
        EXPECT_TRUE(control<QLabel>(form, "JSrate")->autoFillBackground());
        EXPECT_EQ(control<QLabel>(form, "JSrate")->palette().color(QPalette::Window), paletteColor(15));
    }
    PreparedRace r;
    // The base is cleared before the form is made, since loading is when it is asked for. Removing
    // the jockeys' list leaves one .csv in the folder, so a list file made by the load would show
    // up in the count below.
    r.trackBase.clear();
    QFile::remove(r.dir.filePath(QStringLiteral("BELMONTJL.csv")));
    HorseFormScreen form(r.race, r.hooks());
    EXPECT_EQ(control<QComboBox>(form, "Jolist")->count(), 0);
    EXPECT_EQ(QDir(r.dir.path()).entryList({QStringLiteral("*.csv")}).size(), 1); // only the trainers' list of the fixture
    EXPECT_EQ(rate(form), "No stats available:");
}

// Each list button has two stages: the first press shows the list, and once a name is picked the
// next press counts it. The caption changes with the stage.
TEST(JockeyTrainerPanel, TheListButtonsShowTheListThenCountThePicks)
{
    ScriptedMessages messages;
    PreparedRace r;
    HorseFormScreen form(r.race, r.hooks());
    // The tests that check isVisible() or move the focus need a form that is really on screen and
    // active.
    showActive(&form);
    auto* jolist = control<QComboBox>(form, "Jolist");

    clickButton(&form, "JOClick");
    EXPECT_TRUE(jolist->isVisible());
    EXPECT_EQ(r.jt.thisjt.Choice, JTKind::Nothing); // the first press only shows the list

    // The pick must select the same row in the code list, because the count is made by code: row 1
    // is J SMITH with code 12.
    pickEntry(form, "Jolist", 1);
    EXPECT_EQ(control<QListWidget>(form, "JoListLoc")->currentRow(), 1);
    EXPECT_EQ(control<QPushButton>(form, "JOClick")->text(), "&Show SRate and %");
    clickButton(&form, "JOClick");
    // Jockey 12 has 6 rides with 3 wins and 1 place: 15.9 / 3 gives $5.3, and (3 + 1) of 6 gives
    // 66.66%.
    EXPECT_EQ(rate(form), "Jockey stats w/out Trainer\nRides:6 Wins:3 Places:1\nWin 50% ($5.3)  Place 66.66%");
    EXPECT_EQ(r.jt.thisjt.Choice, JTKind::JockeyOnly);
    EXPECT_EQ(r.jt.thisjt.JockeyCode, 12);
    EXPECT_TRUE(control<QPushButton>(form, "JOTRUse")->isVisible());

    // A trainer picked too: the pair, counted the same at every press.
    clickButton(&form, "TRClick");
    pickEntry(form, "TRlist", 1);
    clickButton(&form, "TRClick");
    // With both picked, the trainer's button counts the pair: 4 starts, 2 wins paying 4.20 + 6.60,
    // so 10.8 / 2 is $5.4, and 3 of 4 is 75%. The heading shown by this button ends with a full
    // stop.
    const QString pair = "Jockey/Trainer combined stats.\nStarts:4 Wins:2 Places:1\nWin 50% ($5.4)  Place 75%";
    EXPECT_EQ(rate(form), pair);
    clickButton(&form, "JOClick");
    clickButton(&form, "JOClick");
    // Position 29 is the full stop after "stats": the jockey's button shows the same text without
    // it. The two presses in a row also prove that figures are counted afresh and not added up.
    EXPECT_EQ(rate(form), QString(pair).remove(29, 1));
    EXPECT_EQ(r.jt.thisjt.Choice, JTKind::Pair);
    EXPECT_EQ(r.jt.thisjt.ComboStarts, Currency::fromInt(4));
    // The jockey's button leaves the trainer's group alone, so these 6 starts are still those
    // counted by the trainer's button.
    EXPECT_EQ(r.jt.thisjt.TrainerStarts, Currency::fromInt(6));
    const QPalette p = control<QLabel>(form, "JSrate")->palette();
    EXPECT_EQ(p.color(QPalette::Window), paletteColor(15));
    EXPECT_EQ(p.color(QPalette::WindowText), paletteColor(0));

    // "Not listed" hides the list again; the next press only shows it.
    pickEntry(form, "Jolist", 0);
    EXPECT_FALSE(jolist->isVisible());
    EXPECT_EQ(control<QPushButton>(form, "JOClick")->text(), "&Show Jockey list");
    clickButton(&form, "JOClick");
    EXPECT_TRUE(jolist->isVisible());
    EXPECT_EQ(rate(form), QString(pair).remove(29, 1));
    EXPECT_TRUE(messages.shown().empty());
}

// Without a results file the press reports it and changes neither the choice nor the label. Using
// the pick is a separate step that still works.
TEST(JockeyTrainerPanel, NoResultsFileCountsNothingAndSaysSo)
{
    ScriptedMessages messages;
    PreparedRace r;
    r.resultsKnown = false;
    HorseFormScreen form(r.race, r.hooks());
    showActive(&form);
    clickButton(&form, "JOClick");
    pickEntry(form, "Jolist", 1);
    clickButton(&form, "JOClick");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.lastText().startsWith("No results file is known"));
    EXPECT_EQ(r.jt.thisjt.Choice, JTKind::Nothing);
    EXPECT_EQ(rate(form), "No stats available:");
    // The picked jockey can still be made the runner's choice, with no figures.
    ASSERT_TRUE(control<QPushButton>(form, "JOTRUse")->isVisible());
    clickButton(&form, "JOTRUse");
    // Use tries to count as well, so the message comes a second time, yet the choice and the code
    // are set. The label then shows the zeros the record already held.
    EXPECT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(control<QLabel>(form, "Jockey")->text(), "J SMITH");
    EXPECT_EQ(r.jt.thisjt.Choice, JTKind::JockeyOnly);
    EXPECT_EQ(r.jt.thisjt.JockeyCode, 12);
    EXPECT_EQ(rate(form), "Jockey stats w/out Trainer\nRides:0 Wins:0 Places:0\nWin 0% Place 0%");
}

// A pass that counted nothing still shows its zeroed group, but sets neither the choice nor the
// label's colours. No message appears, because the results file is there.
TEST(JockeyTrainerPanel, AResultsFileWithoutResultsShowsZerosAndKeepsTheChoiceAndColours)
{
    ScriptedMessages messages;
    PreparedRace r;
    r.resultsStored = false;
    HorseFormScreen form(r.race, r.hooks());
    showActive(&form);
    const QPalette before = control<QLabel>(form, "JSrate")->palette();
    clickButton(&form, "TRClick");
    pickEntry(form, "TRlist", 2);
    clickButton(&form, "TRClick");
    EXPECT_EQ(rate(form), "Trainer stats w/out Jockey\nStarts:0 Wins:0 Places:0\nWin 0% Place 0%");
    EXPECT_EQ(r.jt.thisjt.Choice, JTKind::Nothing);
    EXPECT_EQ(control<QLabel>(form, "JSrate")->palette().color(QPalette::Window), before.color(QPalette::Window));
    // The code is taken from the pick even though the choice stays at Nothing.
    EXPECT_EQ(r.jt.thisjt.TrainerCode, 9);
    EXPECT_TRUE(control<QPushButton>(form, "JOTRUse")->isVisible());
    // Using the pick still makes it the runner's choice.
    clickButton(&form, "JOTRUse");
    EXPECT_EQ(r.jt.thisjt.Choice, JTKind::TrainerOnly);
    EXPECT_EQ(control<QLabel>(form, "JSrate")->palette().color(QPalette::Window), paletteColor(9));
    EXPECT_TRUE(messages.shown().empty());
}

// Follows a choice from the picks through the form and the buffer into both files: the
// jockey/trainer record at the TAB number and the names in the horse's own record.
TEST(JockeyTrainerPanel, UseAppliesThePicksAndSaveWritesThemAtTheTabNumber)
{
    ScriptedMessages messages;
    PreparedRace r;
    HorseFormScreen form(r.race, r.hooks());
    showActive(&form);
    clickButton(&form, "JOClick");
    pickEntry(form, "Jolist", 2);
    // The jockey's button is not pressed a second time, so up to Use nothing has counted the
    // jockey's group. Only the trainer's press below counts, and it covers the trainer and the
    // pair.
    clickButton(&form, "TRClick");
    pickEntry(form, "TRlist", 1);
    clickButton(&form, "TRClick");
    clickButton(&form, "JOTRUse");
    EXPECT_EQ(control<QLabel>(form, "Jockey")->text(), "B JONES");
    EXPECT_EQ(control<QLabel>(form, "Trainer")->text(), "T BROWN");
    // Jockey 7 rode twice for trainer 5, with one win paying 6.60 and one place, hence $6.6 for
    // each win and 2 of 2 placed.
    EXPECT_EQ(rate(form), "Jockey/Trainer combined stats\nStarts:2 Wins:1 Places:1\nWin 50% ($6.6)  Place 100%");
    // The pair's choice counts all three groups afresh.
    EXPECT_EQ(r.jt.thisjt.JockeyRides, Currency::fromInt(3));
    EXPECT_EQ(r.jt.thisjt.JockeyWinPct, QStringLiteral("33.33%"));
    EXPECT_EQ(r.jt.thisjt.TrainerStarts, Currency::fromInt(6));

    clickButton(&form, "Command_2");
    EXPECT_TRUE(messages.shown().empty()) << messages.lastText().toStdString();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    const JockeyTrainerRecord saved = r.recordOnFile(2);
    EXPECT_EQ(saved.TabKey, 2);
    EXPECT_EQ(saved.JockeyName.trimmed(), "B JONES");
    EXPECT_EQ(saved.TrainerName.trimmed(), "T BROWN");
    EXPECT_EQ(saved.Choice, JTKind::Pair);
    EXPECT_EQ(saved.JockeyCode, 7);
    EXPECT_EQ(saved.TrainerCode, 5);
    EXPECT_EQ(saved.ComboStarts, Currency::fromInt(2));
    // Saving TAB number 2 must leave its neighbour blank.
    EXPECT_EQ(r.recordOnFile(1).encode(), blankJockeyTrainerRecord(1).encode());
    const HorseRecord horse = HorseRecord::decode(fixtures::horseRecordBytes(r.horseFile, 2));
    EXPECT_EQ(horse.Jockey.trimmed(), "B JONES");
    EXPECT_EQ(horse.Trainer.trimmed(), "T BROWN");
}

TEST(JockeyTrainerPanel, TheFirstSaveOfANewRaceWritesItsRecord)
{
    ScriptedMessages messages;
    PreparedRace r(RaceFileMode::HandMetric);
    r.race.curentry = 3;
    // The buffer is shared state that outlives a form, so it is filled with another race's figures
    // here. Those must be cleared before the Save, which the last two checks confirm.
    r.jt.thisjt.Choice = JTKind::Pair; // what another race left in the buffer is not written
    r.jt.thisjt.ComboStarts = Currency::fromInt(40);
    HorseFormScreen form(r.race, r.hooks());
    showActive(&form);
    clickButton(&form, "Command_2");
    ASSERT_EQ(form.result(), QDialog::Accepted) << messages.lastText().toStdString();
    // The runner is the third, and the file still gets all three records, 753 bytes, so that each
    // TAB number finds its record at its own position.
    ASSERT_EQ(fixtures::readBytes(r.jtFile()).size(), 3 * 251);
    const JockeyTrainerRecord saved = r.recordOnFile(3);
    EXPECT_EQ(saved.TabKey, 3);
    EXPECT_EQ(saved.JockeyName.trimmed(), "J SMITH");
    EXPECT_EQ(saved.TrainerName.trimmed(), "T BROWN");
    EXPECT_EQ(saved.Choice, JTKind::Nothing);
    EXPECT_EQ(saved.ComboStarts, Currency());
}

// Loading and saving each check the file's length. A partial record at the end is reported and
// never written over, and the horse's own record is saved in either case.
TEST(JockeyTrainerPanel, ACutFileIsNamedAndASaveThatCannotStoreTheChoiceSaysSoAndSavesTheForm)
{
    // The runner's record (TAB 2) is the partial one at the file's end.
    ScriptedMessages messages;
    PreparedRace r;
    // One whole record of 251 bytes and 100 more: record 2 would need the file to reach 502 bytes,
    // so TAB number 2 has no whole record to be stored in.
    const QByteArray cut = blankJockeyTrainerRecord(1).encode() + QByteArray(100, 'x');
    fixtures::writeBytes(r.jtFile(), cut);
    const QByteArray horseBefore = fixtures::horseRecordBytes(r.horseFile, 2);
    HorseFormScreen form(r.race, r.hooks());
    ASSERT_EQ(messages.shown().size(), 1u); // at loading
    EXPECT_TRUE(messages.lastText().startsWith("The jockey/trainer file\n" + jockeyTrainerFilePath(r.race) +
                                               "\nends in 100 bytes"))
        << messages.lastText().toStdString();
    EXPECT_EQ(messages.shown()[0].title, kProductTitle);
    showActive(&form);
    clickButton(&form, "JOClick");
    pickEntry(form, "Jolist", 2);
    clickButton(&form, "JOTRUse");
    clickButton(&form, "Command_2");
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_TRUE(messages.lastText().startsWith("The jockey and trainer of TAB number 2 are not stored: the "
                                               "jockey/trainer file\n" + jockeyTrainerFilePath(r.race) +
                                               "\nholds a whole record for TAB number 1 only."))
        << messages.lastText().toStdString();
    EXPECT_TRUE(messages.lastText().contains("ends in 100 bytes"));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The form still counts as saved, and the horse file takes the new jockey, while the
    // jockey/trainer file keeps its bytes exactly.
    EXPECT_TRUE(r.race.horsesaved);
    EXPECT_EQ(HorseRecord::decode(horseBefore).Jockey.trimmed(), "J SMITH");
    EXPECT_EQ(HorseRecord::decode(fixtures::horseRecordBytes(r.horseFile, 2)).Jockey.trimmed(), "B JONES");
    EXPECT_EQ(fixtures::readBytes(r.jtFile()), cut);

    // With the runner's record whole, the choice is stored and the partial record left alone.
    ScriptedMessages again;
    // Two whole records and 7 bytes, 509 in all. Record 2 is now whole and can be replaced in
    // place without changing the file's length.
    const QByteArray longer = blankJockeyTrainerRecord(1).encode() + blankJockeyTrainerRecord(2).encode() + QByteArray(7, 'x');
    fixtures::writeBytes(r.jtFile(), longer);
    HorseFormScreen second(r.race, r.hooks());
    showActive(&second);
    clickButton(&second, "JOClick");
    pickEntry(second, "Jolist", 1);
    clickButton(&second, "JOTRUse");
    clickButton(&second, "Command_2");
    ASSERT_EQ(again.shown().size(), 2u); // at loading and at the Save, both naming the cut file
    EXPECT_TRUE(again.texts()[1].startsWith("The jockey/trainer file\n")) << again.lastText().toStdString();
    // The Save's message says what the Save did: the runner's record stored, the leftover bytes kept.
    EXPECT_TRUE(again.texts()[1].endsWith("\n\nThe jockey and trainer of TAB number 2 were stored in its whole "
                                          "record 2; the 7 leftover bytes were left as they are."))
        << again.lastText().toStdString();
    EXPECT_EQ(second.result(), QDialog::Accepted);
    const QByteArray after = fixtures::readBytes(r.jtFile());
    ASSERT_EQ(after.size(), longer.size());
    EXPECT_EQ(r.recordOnFile(2).JockeyName.trimmed(), "J SMITH");
    EXPECT_EQ(r.recordOnFile(2).Choice, JTKind::JockeyOnly);
    EXPECT_EQ(after.right(7), QByteArray(7, 'x'));
}

TEST(JockeyTrainerPanel, ATypedNameAsksFirstAndResetsTheStrikeRatesOnYes)
{
    ScriptedMessages messages;
    PreparedRace r;
    JockeyTrainerRecord stored = blankJockeyTrainerRecord(2);
    stored.Choice = JTKind::JockeyOnly;
    stored.JockeyRides = Currency::fromInt(5);
    r.storeRecord(stored);
    HorseFormScreen form(r.race, r.hooks());
    showActive(&form);
    auto* jockname = control<QLineEdit>(form, "Jockname");
    auto* rating = control<QComboBox>(form, "betcombo_4");
    const int ratingBefore = rating->currentIndex();

    // The answer is set before the click, because the question is asked and answered while the
    // click is being handled.
    messages.answer(MsgAnswer::No);
    QTest::mouseClick(control(form, "Jockey"), Qt::LeftButton);
    ASSERT_EQ(messages.shown().size(), 1u);
    const MessageRequest& q = messages.shown()[0];
    EXPECT_EQ(q.text, "You are about to type a jockey's name in\rAll rating and/or strike rates will be reset\rDo you want to continue ?");
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(q.icon, MsgIcon::Critical);
    EXPECT_EQ(q.defaultButton, MsgAnswer::No);
    EXPECT_EQ(q.helpFile, r.race.appfolder + "DEMO.HLP");
    EXPECT_EQ(q.helpContext, 1000);
    // After No nothing may have changed: not the field, the stored choice or the rating.
    EXPECT_FALSE(jockname->isVisible());
    EXPECT_EQ(r.jt.thisjt.Choice, JTKind::JockeyOnly);
    EXPECT_EQ(rating->currentIndex(), ratingBefore);

    messages.answer(MsgAnswer::Yes);
    QTest::mouseClick(control(form, "Jockey"), Qt::LeftButton);
    // The edit field opens and focus returns to the form after the question. Were that focus
    // change to ask again, the user could not get past the box.
    EXPECT_EQ(messages.shown().size(), 2u); // the focus coming back does not ask again
    EXPECT_TRUE(jockname->isVisible());
    EXPECT_EQ(jockname->text(), "Enter here");
    EXPECT_EQ(rating->currentIndex(), 0);
    EXPECT_EQ(r.race.thishorse.JockeyRating, 0);
    EXPECT_EQ(r.jt.thisjt.Choice, JTKind::Nothing);
    EXPECT_EQ(r.jt.thisjt.JockeyRides, Currency());
    EXPECT_EQ(rate(form), "No stats available:");

    // Only the letters get through, in capitals: the apostrophe and the dot are dropped as they
    // are typed.
    QTest::keyClicks(jockname, QStringLiteral("o'neil.j"));
    EXPECT_EQ(jockname->text(), "ONEILJ");
    // Return does not finish the name. It shows how to move on, and the name is taken over when
    // the focus leaves the field.
    QTest::keyClick(jockname, Qt::Key_Return);
    EXPECT_EQ(messages.lastText(), "Use TAB to move next\rOR\rShift TAB to move to previous");
    control(form, "Textletter_0")->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(jockname->isVisible());
    EXPECT_EQ(control<QLabel>(form, "Jockey")->text(), "ONEILJ");

    // Too short a name leaves the label as it was. The trainer's name is opened from the keyboard.
    messages.answer(MsgAnswer::Yes);
    control(form, "Trainer")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control(form, "Trainer"), Qt::Key_Return);
    ASSERT_TRUE(control(form, "Trainername")->isVisible());
    // Four letters are not enough, so leaving the field closes it and discards them; the six of
    // ONEILJ were accepted above.
    QTest::keyClicks(control(form, "Trainername"), QStringLiteral("abcd"));
    control(form, "Textletter_0")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(control<QLabel>(form, "Trainer")->text(), "T BROWN");

    // A screen reader hears the jockey's name with the name it shows, and its press opens it as a click
    // does.
    messages.answer(MsgAnswer::No);
    QAccessibleInterface* name = QAccessible::queryAccessibleInterface(control(form, "Jockey"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(QAccessible::Name), "Jockey: ONEILJ");
    EXPECT_EQ(name->text(QAccessible::Description), "Click here to edit.");
    EXPECT_EQ(accessibleText(control(form, "Trainer")), "Trainer: T BROWN");
    EXPECT_EQ(name->text(QAccessible::Value), "ONEILJ");
    const std::size_t asked = messages.shown().size();
    // The action only queues the click. Asking inside it would hold up the calling screen reader
    // until the box was answered, so the count may not rise before the queued clicks are run.
    name->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(messages.shown().size(), asked); // the press answers before the question is asked
    runQueuedClicks();
    EXPECT_EQ(messages.shown().size(), asked + 1);
    EXPECT_TRUE(messages.lastText().startsWith("You are about to type a jockey's name in"));
}

TEST(JockeyTrainerPanel, TheZeroButtonsAndTheReportButtons)
{
    ScriptedMessages messages;
    PreparedRace r;
    HorseFormScreen form(r.race, r.hooks());
    showActive(&form);
    clickButton(&form, "JOClick");
    pickEntry(form, "Jolist", 1);
    clickButton(&form, "JOClick");
    const QString shown = rate(form);
    // Zeroing blanks the stored texts as well, where a count without wins would leave $0. The list
    // goes back to "Not listed" but stays visible, unlike when that entry is picked by hand.
    clickButton(&form, "ZeroJo");
    EXPECT_EQ(r.jt.thisjt.JockeyRides, Currency());
    EXPECT_TRUE(r.jt.thisjt.JockeyPerWin.isEmpty());
    EXPECT_EQ(r.jt.thisjt.Choice, JTKind::JockeyOnly); // the kind and the label stay
    EXPECT_EQ(rate(form), shown);
    EXPECT_EQ(control<QComboBox>(form, "Jolist")->currentIndex(), 0);
    EXPECT_TRUE(control<QComboBox>(form, "Jolist")->isVisible());

    // Clicking the jockey's name while its list is shown does nothing.
    QTest::mouseClick(control(form, "Jockey"), Qt::LeftButton);
    EXPECT_TRUE(messages.shown().empty());

    clickButton(&form, "Bothreport");
    clickButton(&form, "JoReport");
    clickButton(&form, "TrReport");
    // Each report button passes its own kind: 9 for both, 10 for the jockey and 11 for the
    // trainer. The parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(r.reports, (std::vector<int>{9, 10, 11}));
}
