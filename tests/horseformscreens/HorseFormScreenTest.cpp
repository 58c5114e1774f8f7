// The horse form editor driven headless: a new race's runner filled in and saved, the ways of leaving
// the editor, stored records shown, and the boxes' rules at work on the screen.
#include "horseform/screens/HorseFormScreen.h"
#include "platform/Dialogs.h"
#include "platform/HelpTopics.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/ui/Modal.h"
#include "race/RaceFiles.h"

#include "fixtures/RaceFixture.h"
#include "fixtures/ScreenDriving.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// A race whose horse form file holds the given records; the runner of slot 2 is to be edited.
struct RaceOnDisk {
    // Deletes the folder when this object goes, so everything that reads horseFile has to run
    // while the RaceOnDisk is alive. As the first member it is destroyed last, after the race that
    // points into it.
    QTemporaryDir dir;
    // The screen works on this very object, which is why the tests read results such as
    // horsesaved, thishorse and entry(2) from r.race afterwards. Declare the RaceOnDisk before the
    // screen, so that the screen is destroyed first.
    RaceState race;
    QString horseFile;

    // Writes the fixture to disk first, then makes the race state agree with it, one entry per
    // record. Changes to a fixture must therefore be made before it is passed in; later ones reach
    // neither the file nor the entries.
    explicit RaceOnDisk(const fixtures::RaceFixture& fixture, bool metric = true)
    {
        horseFile = fixture.write(dir.path(), QStringLiteral("Belmont 04_05_02 R_3"));
        // The slash at the end matters: the help file's path is this folder with the file name put
        // straight after it, as the Help case in FlagsAfterEveryWayOfLeaving expects.
        race.appfolder = dir.path() + u'/';
        race.chooseRaceFile(horseFile);
        race.metric = metric;
        const int n = static_cast<int>(fixture.horses.size());
        race.entries.resize(static_cast<std::size_t>(n));
        // Slots count from 1 and the fixture's vector from 0, so the edited slot 2 is horses[1]
        // and the third runner is horses[2].
        for (int slot = 1; slot <= n; ++slot) {
            race.entry(slot).RecordNumber = static_cast<std::int16_t>(slot);
            race.entry(slot).Status = fixture.horses[static_cast<std::size_t>(slot - 1)].Status;
            // A name the editor would not produce itself. For slot 2 it is "Horse number 2 .()",
            // and finding it unchanged later shows that leaving without a save did not touch the
            // entry.
            race.entry(slot).DisplayName = QStringLiteral("Horse number %1 .()").arg(slot);
        }
        race.curentry = 2;
        // The race screen leaves some record of the race in the buffer.
        race.thishorse = fixture.horses.front();
    }
};

// Reads line edits and combo boxes. Another kind of widget gives a null string, which compares
// equal to "", so labels and group boxes are read through control with their type instead.
QString textOf(QWidget& screen, const char* name)
{
    QWidget* w = control(screen, name);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return QString();
}

// Sends a real press and release to the widget, so the click takes the same way through the screen
// as a user's, handlers included.
void click(QWidget& screen, const char* name) { QTest::mouseClick(control(screen, name), Qt::LeftButton); }

// What typing a whole form into the placeholder of slot 2 stores.
HorseRecord typedRecord()
{
    // Starts from the same kind of record the new race holds, so a field not set below is one the
    // editor is expected to leave as it was. The result is compared as encoded bytes, which makes
    // an unexpected change in those fields fail too.
    HorseRecord h = fixtures::placeholderRunner(2, true);
    h.HorseName = QStringLiteral("FAST LADY");
    h.Sex = QStringLiteral("FEMALE");
    // Typed as "545"; the box puts the point before the last digit.
    h.WeightThisRace = Currency::fromDouble(54.5);
    h.WeightBeforeLast = Currency::fromDouble(57.5);
    h.TrackLast = QStringLiteral("RANDWICK");
    h.TrackBeforeLast = QStringLiteral("ROSEHILL");
    h.PrizeLast = Currency::fromInt(30000);
    h.PrizeBeforeLast = Currency::fromInt(25000);
    h.TimeLast = QStringLiteral("1-22.09");
    h.TimeBeforeLast = QStringLiteral("1-35.50");
    h.LengthsLast = Currency::fromDouble(12.5);
    h.LengthsBeforeLast = Currency::fromDouble(1.5);
    h.CareerPrize = Currency::fromInt(125000);
    h.PlacingLast = 3;
    h.PlacingBeforeLast = 2;
    h.Barrier = 12;
    // Jockey and trainer are not filled in by the test, and the prompt text itself is what the
    // file then holds for them.
    h.Jockey = QStringLiteral("To add click here.");
    h.Trainer = QStringLiteral("To add click here.");
    h.JockeyRating = 1;
    h.Starts = 12;
    h.WinsPlaces = 5;
    h.LastRaceDate = QStringLiteral("03_20_25");
    h.WeightLast = Currency::fromDouble(56.5);
    h.LengthLast = 1200;
    h.LengthBeforeLast = 1400;
    // The list for the last start is left on the "Good" that the blank record shows, while the one
    // for the start before is set to row 2. The row number is what gets stored.
    h.ConditionLast = 1;
    h.ConditionBeforeLast = 2;
    h.Note = QStringLiteral("Good in the wet");
    h.NoForm = 0;
    return h;
}

} // namespace

// Follows one record through the whole path: what the screen shows for a blank one, what each box
// makes of the keys typed, and what Save leaves in the file, in the race's entry and in its flags.
TEST(HorseFormScreen, FillsAndSavesOneRunnerOfANewRace)
{
    ScriptedMessages messages;
    RaceOnDisk r(fixtures::newRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 3));
    // Taken before the screen exists, so that the neighbouring records can be compared with it
    // after the save.
    const QByteArray before = fixtures::readBytes(r.horseFile);

    HorseFormScreen screen(r.race);
    screen.setRaceLine(QStringLiteral("BELMONT race 3 over 1200etres for $20000, track is rated as Good"));
    screen.setBackCaption(QStringLiteral("&Back"));
    EXPECT_EQ(screen.objectName(), "horsein");
    EXPECT_EQ(screen.windowTitle(), "Tarvex horse form for last 2 starts: Version 2002 Rev 1");
    // The blank record: the slot number as TAB number, "Good" twice, the jockey prompt.
    EXPECT_EQ(textOf(screen, "racecombo_3"), "2");
    EXPECT_FALSE(control(screen, "racecombo_3")->isEnabled());
    EXPECT_EQ(textOf(screen, "Trackcond_0"), "Good");
    EXPECT_EQ(textOf(screen, "Trackcond_1"), "Good");
    EXPECT_EQ(control<QLabel>(screen, "Jockey")->text(), "To add click here.");
    // Without a stored track nothing follows the sign; with one the title reads like "Last Start @
    // RANDWICK", as AStoredFormIsShown checks.
    EXPECT_EQ(control<QGroupBox>(screen, "Frame1")->title(), "Last Start@");
    EXPECT_EQ(control<QLabel>(screen, "captlab_2")->text(), "Weight (KG's)");
    // Its empty weight, length and prize lists are heard by the captions beside them, not by their
    // frame's title; the jockey's name with the text it shows.
    const struct {
        const char* list;
        const char* name;
    } empty[] = {{"Combo_5", "Weight (KG's)"}, {"Combo_3", "Race length (m)"}, {"Combo_7", "Prize money"},
                 {"Combo_1", "Weight (KG's)"}, {"Combo_0", "Race length (m)"}, {"Combo_8", "Prize money"}};
    for (const auto& e : empty) {
        auto* list = control<QComboBox>(screen, e.list);
        // The check below is about lists without a text, so one that is already filled would make
        // it meaningless and stops the test here.
        ASSERT_TRUE(list->currentText().isEmpty()) << e.list;
        EXPECT_EQ(readList(list).name, QString::fromLatin1(e.name)) << e.list;
        list->setEditText(QStringLiteral("1200")); // with a text, Qt names a list by it
        EXPECT_EQ(readList(list).name, QStringLiteral("1200")) << e.list;
        // Emptied again so that the form filled in further down starts with these lists blank.
        list->setEditText(QString());
    }
    EXPECT_EQ(accessibleText(control(screen, "Jockey")), "Jockey: To add click here.");
    EXPECT_EQ(accessibleText(control(screen, "Jockey"), QAccessible::Description), "Click here to edit.");

    // Neither Rejected (0) nor Accepted (1), so a hook that did not run cannot be mistaken for a
    // dialog that was left.
    int result = -1;
    // Plays the user while runModal has the dialog open, so it has to be in place before that
    // call. It ends with a button that closes the form, as the hooks of the other tests do in
    // their own way.
    ModalHookScope guard([&](QDialog& d) {
        showActive(&d);
        // Typed in small letters on purpose: the box turns them into capitals, and the capitals
        // are what is stored.
        typeInto(d, "Textletter_0", QStringLiteral("fast lady"));
        EXPECT_EQ(textOf(d, "Textletter_0"), "FAST LADY");
        // The prompt line follows the box that has the focus, so it is read before the next box is
        // entered.
        EXPECT_EQ(control<QLabel>(d, "Label13")->text(), "Enter  names example Flying Fluff( Max of 30 characters)");
        select(d, "Combo_4", 0);
        typeInto(d, "Textnumb_1", QStringLiteral("125000"));
        typeInto(d, "Textnumb_3", QStringLiteral("12"));
        typeInto(d, "Textnumb_4", QStringLiteral("5"));
        typeInto(d, "betcombo_3", QStringLiteral("12"));
        select(d, "betcombo_4", 1);
        typeInto(d, "betcombo_1", QStringLiteral("545"));
        EXPECT_EQ(textOf(d, "betcombo_1"), "54.5");
        typeInto(d, "Lasttrack", QStringLiteral("RANDWICK"));
        // Whole digits get their point from the box, 125 becoming 12.5. The other lengths box
        // below is given "1.5" with the point typed, and the stored value shows that this is taken
        // as it stands.
        typeInto(d, "Textnumb_8", QStringLiteral("125"));
        EXPECT_EQ(textOf(d, "Textnumb_8"), "12.5");
        typeInto(d, "Textnumb_7", QStringLiteral("3"));
        typeInto(d, "Combo_5", QStringLiteral("565"));
        typeInto(d, "Combo_3", QStringLiteral("1200"));
        // Five digits are split as minutes, seconds and hundredths: 1, 22 and 09 give 1-22.09. The
        // time of the start before, 13550, becomes 1-35.50 in the same way.
        typeInto(d, "Textnumb_5", QStringLiteral("12209"));
        EXPECT_EQ(textOf(d, "Textnumb_5"), "1-22.09");
        typeInto(d, "Combo_7", QStringLiteral("30000"));
        // The underscores are put in by the box after each pair of digits, giving the form in
        // which the date is stored.
        typeInto(d, "TextDate", QStringLiteral("032025"));
        EXPECT_EQ(textOf(d, "TextDate"), "03_20_25");
        typeInto(d, "Trackbefore", QStringLiteral("ROSEHILL"));
        typeInto(d, "Textnumb_2", QStringLiteral("1.5"));
        typeInto(d, "Textnumb_0", QStringLiteral("2"));
        typeInto(d, "Combo_1", QStringLiteral("575"));
        typeInto(d, "Combo_0", QStringLiteral("1400"));
        typeInto(d, "Textnumb_6", QStringLiteral("13550"));
        typeInto(d, "Combo_8", QStringLiteral("25000"));
        select(d, "Trackcond_1", 2);
        typeInto(d, "Textletter_2", QStringLiteral("Good in the wet"));
        click(d, "Command_2");
        // The click returns after Save has done its work, so the dialog's result is already set
        // here.
        result = d.result();
    });
    runModal(screen);

    // Checked first because a refused Save explains itself by a message; its text is printed and
    // tells which box was at fault.
    EXPECT_TRUE(messages.shown().empty()) << messages.lastText().toStdString();
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(r.race.horsesaved);
    EXPECT_FALSE(r.race.nojockey);
    // Compares the complete encoded record, so field order, padding and number formats are covered
    // along with the values.
    EXPECT_EQ(fixtures::horseRecordBytes(r.horseFile, 2), typedRecord().encode());
    const QByteArray after = fixtures::readBytes(r.horseFile);
    // With three records of equal length, slot 1 is the first Length bytes and slot 3 begins at
    // twice Length. Saving slot 2 may change only what lies between, and the second comparison
    // also notices a file that grew or shrank.
    EXPECT_EQ(after.left(HorseRecord::Length), before.left(HorseRecord::Length));
    EXPECT_EQ(after.mid(2 * HorseRecord::Length), before.mid(2 * HorseRecord::Length));
    // The entry's name is rebuilt on saving from the horse's name and the barrier, here 12, and
    // brought to 30 characters by fitText.
    EXPECT_EQ(r.race.entry(2).DisplayName, fitText(QStringLiteral("FAST LADY .(12)"), 30));
    EXPECT_EQ(r.race.entry(2).WeightThisRace, Currency::fromDouble(54.5));
    // Only the beginning is compared, since the rest is the moment of saving and differs from run
    // to run.
    EXPECT_TRUE(r.race.lastedited.startsWith(QStringLiteral("Last horse edited was FAST LADY on ")));
    EXPECT_EQ(r.race.thishorse.FileMode, 2);
}

// Builds the race with metric off. The units are taken while the screen is built, so the captions
// can be read without showing it.
TEST(HorseFormScreen, EmptyStartListsAreHeardByTheirCaptionsInTheRacesUnits)
{
    RaceOnDisk r(fixtures::newRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 3), false);
    HorseFormScreen screen(r.race);
    for (const char* weight : {"Combo_5", "Combo_1"})
        EXPECT_EQ(readList(control<QComboBox>(screen, weight)).name, "Weight (lb's)") << weight;
    for (const char* length : {"Combo_3", "Combo_0"})
        EXPECT_EQ(readList(control<QComboBox>(screen, length)).name, "Race length (y)") << length;
}

// Runs each way of leaving on its own fresh race and files. None may count as a save, change the
// file or rename the entry; they differ in whether the record buffer is emptied, which the two
// ways through Back do and the close box does not.
TEST(HorseFormScreen, FlagsAfterEveryWayOfLeaving)
{
    using Leave = std::function<void(QDialog&)>;
    const struct {
        const char* what;
        Leave leave;
        bool cleared; // the record buffer is cleared
    } ways[] = {
        {"Back", [](QDialog& d) { click(d, "Command_1"); }, true},
        {"Enter on Back", [](QDialog& d) {
             // Enter with the focus on Back has to do what a click on it does, so both rows expect
             // the same outcome.
             QWidget* back = control(d, "Command_1");
             back->setFocus(Qt::TabFocusReason);
             QTest::keyClick(back, Qt::Key_Return);
         }, true},
        {"close box", [](QDialog& d) { d.close(); }, false},
        {"Help, then the close box", [](QDialog& d) { click(d, "Command_0"); d.close(); }, false},
        {"a failed Save, then the close box", [](QDialog& d) { click(d, "Command_2"); d.close(); }, false},
    };
    for (const auto& way : ways) {
        ScriptedMessages messages;
        ScriptedDialogs dialogs;
        fixtures::RaceFixture fixture = fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 3);
        fixture.horses[1].HorseName.clear(); // Save then fails at the name
        RaceOnDisk r(fixture);
        const QByteArray before = fixtures::readBytes(r.horseFile);
        // Set beforehand so that finding horsesaved false afterwards proves the screen reset it,
        // rather than that it was never set.
        r.race.horsesaved = true;
        r.race.nojockey = true;
        HorseFormScreen screen(r.race);
        ModalHookScope guard([&](QDialog& d) {
            showActive(&d);
            way.leave(d);
        });
        runModal(screen);
        EXPECT_FALSE(r.race.horsesaved) << way.what;
        EXPECT_EQ(fixtures::readBytes(r.horseFile), before) << way.what;
        EXPECT_EQ(r.race.entry(2).DisplayName, "Horse number 2 .()") << way.what;
        // The trainer serves as the sign of an emptied buffer. This works because the prepared
        // race gives its runners a trainer, so the name is still there when the buffer was kept.
        EXPECT_EQ(r.race.thishorse.Trainer.isEmpty(), way.cleared) << way.what;
        // The extra checks are chosen by the beginning of the row's text, so rewording a row in
        // the table can silently switch them off.
        if (QString(way.what).startsWith("Help")) {
            // Stops the test when no request came, as the lines below read the first element.
            ASSERT_EQ(dialogs.helpRequests().size(), 1u);
            EXPECT_EQ(dialogs.helpRequests()[0].first, r.race.appfolder + "Tarvex V2002.hlp");
            EXPECT_EQ(dialogs.helpRequests()[0].second, 600);
            EXPECT_TRUE(hasHelpTopic(600));
        }
        if (QString(way.what).startsWith("a failed")) {
            ASSERT_EQ(messages.shown().size(), 1u);
            EXPECT_EQ(messages.shown()[0].text, "horse's name ?");
            EXPECT_EQ(messages.shown()[0].title, "NEED to know");
            EXPECT_EQ(messages.shown()[0].icon, MsgIcon::None);
        }
    }
}

// Presses Save twice in one session: the first is refused at a list with nothing selected, the
// second goes through once the list is set.
TEST(HorseFormScreen, AFailedSaveFocusesTheBoxAndKeepsTheEditorOpen)
{
    ScriptedMessages messages;
    fixtures::RaceFixture fixture = fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 3);
    fixture.horses[1].ConditionLast = 7; // no entry of the list: nothing selected
    RaceOnDisk r(fixture);
    HorseFormScreen screen(r.race);
    ModalHookScope guard([&](QDialog& d) {
        showActive(&d);
        EXPECT_EQ(control<QComboBox>(d, "Trackcond_0")->currentIndex(), -1);
        click(d, "Command_2");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(messages.lastText(), "Track condition, select good if Not Given");
        EXPECT_TRUE(control(d, "Trackcond_0")->hasFocus());
        // Back at -1 by the time the click returns, so it cannot be used after Save to find out
        // which box was refused; the focus tells that.
        EXPECT_EQ(r.race.badfield, -1);
        select(d, "Trackcond_0", 4);
        click(d, "Command_2");
    });
    runModal(screen);
    EXPECT_TRUE(r.race.horsesaved);
    // Read back from the file rather than from the buffer. Row 4 of the list comes out as
    // condition 4, so the order of the list's rows is part of the file format.
    EXPECT_EQ(HorseRecord::decode(fixtures::horseRecordBytes(r.horseFile, 2)).ConditionLast, 4);
}

TEST(HorseFormScreen, AStoredFormIsShown)
{
    ScriptedMessages messages;
    fixtures::RaceFixture fixture = fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 3);
    // A reference into the fixture, so the values set through it are in place when RaceOnDisk
    // writes the file.
    HorseRecord& h = fixture.horses[1];
    h.Starts = 12;
    // One out of 12 starts is 8.33 percent, which the strike rate label shows without decimals as
    // "SR: 8%".
    h.WinsPlaces = 1;
    // A first placing changes the caption of the lengths box to "Lengths won by", since there is
    // no winner to be behind.
    h.PlacingLast = 1;
    // This stored text is not shown as a name: the label falls back to the prompt, here without
    // the full stop that the blank record's prompt has.
    h.Jockey = QStringLiteral("NOT GIVEN");
    RaceOnDisk r(fixture);
    r.race.lastedited = QStringLiteral("Last horse edited was OTHER on 5-Apr-02 3-07 PM");
    // A wrong count on purpose, so that the 3 found below must come from the three records in the
    // file.
    r.race.horsecount = 0;
    HorseFormScreen screen(r.race);
    EXPECT_EQ(r.race.horsecount, 3.0); // the horse form file measured again as it is opened
    // Names are stored filled up to a fixed width, so the blanks at the end are cut off before
    // comparing.
    EXPECT_EQ(textOf(screen, "Textletter_0").trimmed(), "RUNNER 2");
    EXPECT_EQ(control<QLabel>(screen, "Label3")->text(), "SR: 8%");
    EXPECT_EQ(control<QLabel>(screen, "captlab_6")->text(), "Lengths won by");
    EXPECT_EQ(control<QLabel>(screen, "Jockey")->text(), "To add click here");
    EXPECT_EQ(control<QGroupBox>(screen, "Frame1")->title(), "Last Start @ RANDWICK");
    // The known track stands in the frame's title, so its box is put away. isHidden is asked
    // because the screen is not shown yet, and isVisible would be false for every control.
    EXPECT_TRUE(control(screen, "Lasttrack")->isHidden());
    EXPECT_EQ(textOf(screen, "Combo_3"), "1200");
    EXPECT_EQ(textOf(screen, "betcombo_3"), "2");
    EXPECT_EQ(control<QLabel>(screen, "lastrider")->text(), r.race.lastedited);
    EXPECT_FALSE(control(screen, "lastrider")->isHidden());
    // The jockey/trainer buttons are there, disabled; the jockey and trainer part is wired later.
    for (const char* name : {"JOClick", "TRClick", "ZeroJo", "ZeroTr", "Bothreport", "JoReport", "TrReport"})
        EXPECT_FALSE(control(screen, name)->isEnabled()) << name;
    EXPECT_TRUE(messages.shown().empty());
}

// Each block writes the same fixture to a folder of its own, so saving slot 2 in the first does
// not affect slot 3 in the second. The messages are shared and counted over both.
TEST(HorseFormScreen, TheTwoCheckBoxes)
{
    ScriptedMessages messages;
    fixtures::RaceFixture fixture = fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 3);
    fixture.horses[1].FirstUp = 1;
    fixture.horses[2].OneStart = 1;
    {
        RaceOnDisk r(fixture);
        HorseFormScreen screen(r.race);
        EXPECT_TRUE(control<QCheckBox>(screen, "Check1")->isChecked());
        EXPECT_TRUE(control(screen, "Check2")->isHidden());
        // A first-up horse has no earlier start, so both frames go, and both of the race's flags
        // below say so.
        EXPECT_TRUE(control(screen, "Frame1")->isHidden());
        EXPECT_TRUE(control(screen, "Frame2")->isHidden());
        EXPECT_TRUE(control(screen, "captlab_9")->isHidden());
        EXPECT_FALSE(control(screen, "captlab_13")->isHidden());
        EXPECT_TRUE(r.race.nolaststart);
        EXPECT_TRUE(r.race.nostartbefore);
        EXPECT_TRUE(messages.shown().empty());

        // Save of a first-up horse checks and writes the boxes that are shown.
        ModalHookScope guard([&](QDialog& d) {
            showActive(&d);
            typeInto(d, "Textletter_0", QStringLiteral("debut girl"));
            typeInto(d, "betcombo_3", QStringLiteral("7"));
            click(d, "Command_2");
        });
        runModal(screen);
        EXPECT_TRUE(r.race.horsesaved);
        // Decoded from the file to show that the save works with both frames hidden, and that the
        // first-up mark survives it.
        const HorseRecord saved = HorseRecord::decode(fixtures::horseRecordBytes(r.horseFile, 2));
        EXPECT_EQ(saved.HorseName, fitText(QStringLiteral("DEBUT GIRL"), 30));
        EXPECT_EQ(saved.Barrier, 7);
        EXPECT_EQ(saved.FirstUp, 1);
        EXPECT_EQ(r.race.entry(2).DisplayName, fitText(QStringLiteral("DEBUT GIRL .(7)"), 30));
    }
    {
        RaceOnDisk r(fixture);
        // Set before the screen is built, because the screen loads the record of the current entry
        // as it is constructed.
        r.race.curentry = 3;
        HorseFormScreen screen(r.race);
        EXPECT_TRUE(control<QCheckBox>(screen, "Check2")->isChecked());
        EXPECT_FALSE(control(screen, "Frame1")->isHidden());
        EXPECT_TRUE(control(screen, "Frame2")->isHidden());
        // Clearing "No start before" shows the frame again; the user cannot set "First up ".
        control<QCheckBox>(screen, "Check2")->setChecked(false);
        EXPECT_FALSE(control(screen, "Frame2")->isHidden());
        // The buffer and the flag change as soon as the box is cleared, without waiting for Save.
        EXPECT_EQ(r.race.thishorse.OneStart, 0);
        EXPECT_FALSE(r.race.nostartbefore);
        ModalHookScope guard([&](QDialog& d) {
            showActive(&d);
            // The click is refused: the box is unchecked again by the time it returns, and a
            // message says why.
            click(d, "Check1");
            EXPECT_FALSE(control<QCheckBox>(d, "Check1")->isChecked());
            click(d, "Command_1");
        });
        runModal(screen);
        // Exactly one for the whole test, so clearing "No start before" and everything in the
        // first block stayed silent.
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].text, "Horse has form");
        EXPECT_EQ(messages.shown()[0].title, "Tarvex* for Horses");
        EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Question);
    }
}

TEST(HorseFormScreen, BoxesFollowTheKeyRulesOnScreen)
{
    ScriptedMessages messages;
    RaceOnDisk r(fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 3));
    HorseFormScreen screen(r.race);
    ModalHookScope guard([&](QDialog& d) {
        showActive(&d);
        // The stored time is replaced by the first key; the separators follow.
        EXPECT_EQ(textOf(d, "Textnumb_5"), "1-10.50");
        // The first key after entering the box replaces what was there, so the result is "2" and
        // not the old time with a 2 added.
        typeInto(d, "Textnumb_5", QStringLiteral("2"));
        EXPECT_EQ(textOf(d, "Textnumb_5"), "2");
        EXPECT_EQ(control<QLabel>(d, "Label1")->text(),
                  "<Shift+TAB>=last <TAB>=Next <UP>,<Down>,<HOME,END>=move <DEL or BACKSPACE>=CLEAR");
        // Enter shows its message and is dropped.
        QTest::keyClick(control(d, "Textnumb_5"), Qt::Key_Return);
        // The separator is added when the next key arrives, before that key is judged. Enter is
        // then dropped, but the dash it brought about stays.
        EXPECT_EQ(textOf(d, "Textnumb_5"), "2-");
        EXPECT_EQ(messages.lastText(), "Use TAB to move next\rOR\rShift TAB to move to previous");
        // Pasting goes through the same rules and limit.
        QGuiApplication::clipboard()->setText(QStringLiteral("12209xyz999"));
        // Nothing is typed here, so the paste is the first input the box gets and takes the place
        // of the stored time.
        typeInto(d, "Textnumb_6", QString());
        QTest::keySequence(control(d, "Textnumb_6"), QKeySequence::Paste);
        EXPECT_EQ(textOf(d, "Textnumb_6"), "1-22.09");
        // Backspace empties a number box.
        QTest::keyClick(control(d, "Textnumb_6"), Qt::Key_Backspace);
        EXPECT_EQ(textOf(d, "Textnumb_6"), "");
        // So does text from an input method.
        QInputMethodEvent composed;
        // A committed text arrives without key presses, so it needs its own way into the rules: a
        // and b are dropped and 5 is kept.
        composed.setCommitString(QStringLiteral("ab5"));
        typeInto(d, "Textnumb_0", QString());
        QApplication::sendEvent(control(d, "Textnumb_0"), &composed);
        EXPECT_EQ(textOf(d, "Textnumb_0"), "5");
        // The highlight is dropped when the box is left, and leaving stores the value.
        typeInto(d, "Textnumb_3", QStringLiteral("44"));
        EXPECT_EQ(control(d, "Textnumb_3")->palette().color(QPalette::Base), QColor(0, 0, 128));
        // Moving the focus does two things to the box left behind: its base colour goes from dark
        // blue to white, and its value is stored in the race's record buffer, not yet in the file.
        control(d, "Textnumb_4")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(control(d, "Textnumb_3")->palette().color(QPalette::Base), QColor(255, 255, 255));
        EXPECT_EQ(r.race.thishorse.Starts, 44);
        // A button's prompt.
        control(d, "Command_2")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(control<QLabel>(d, "Label13")->text(), "Save and exit to menu");
        click(d, "Command_1");
    });
    runModal(screen);
    EXPECT_FALSE(r.race.horsesaved);
}

TEST(HorseFormScreen, EscapeIsAKeyOfTheRulesAndNeverClosesTheForm)
{
    ScriptedMessages messages;
    RaceOnDisk r(fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 3));
    HorseFormScreen screen(r.race);
    ModalHookScope guard([&](QDialog& d) {
        showActive(&d);
        // A refused key as the first key still empties the box; nothing else happens.
        typeInto(d, "Textnumb_3", QString());
        // A QDialog closes on Escape by default, so the screen has to take the key before the
        // dialog sees it.
        QTest::keyClick(control(d, "Textnumb_3"), Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(textOf(d, "Textnumb_3"), "");
        typeInto(d, "Textletter_0", QStringLiteral("ab"));
        // Unlike the case above, text has already been typed here, so the refused key leaves it
        // alone.
        QTest::keyClick(control(d, "Textletter_0"), Qt::Key_Escape);
        EXPECT_EQ(textOf(d, "Textletter_0"), "AB");
        control(d, "Command_2")->setFocus(Qt::TabFocusReason);
        // A button has no typing rules, yet Escape must not close the form from there either.
        QTest::keyClick(control(d, "Command_2"), Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        // A key that gives several characters at once goes through the rules one by one.
        typeInto(d, "Textnumb_5", QString());
        // The event carries 1x22099 as one text. Taken singly, the x is dropped, 12209 gives
        // 1-22.09 and the last 9 is over the limit.
        QKeyEvent composed(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("1x22099"));
        QApplication::sendEvent(control(d, "Textnumb_5"), &composed);
        EXPECT_EQ(textOf(d, "Textnumb_5"), "1-22.09");
        click(d, "Command_1");
    });
    runModal(screen);
    EXPECT_FALSE(r.race.horsesaved);
    // Escape is refused silently, whereas Enter in a box brings up the hint about TAB.
    EXPECT_TRUE(messages.shown().empty());
}

// Checks the screen without showing it: size, list contents, and what assistive technology is told
// about the controls.
TEST(HorseFormScreen, LayoutAndNames)
{
    RaceOnDisk r(fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 3));
    HorseFormScreen screen(r.race);
    EXPECT_EQ(screen.size(), QSize(twipsToPixels(9315), twipsToPixels(6630)));
    EXPECT_EQ(control<QComboBox>(screen, "betcombo_1")->count(), 52);
    EXPECT_EQ(control<QComboBox>(screen, "betcombo_4")->itemText(3), "Place at best.");
    // Rows count from 0, so this is the sixth entry.
    EXPECT_EQ(control<QComboBox>(screen, "Trackcond_0")->itemText(5), "Don't know");
    QAccessibleInterface* name = QAccessible::queryAccessibleInterface(control(screen, "Textletter_0"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(QAccessible::Name), "Horse's name(s)");
    EXPECT_EQ(name->text(QAccessible::Description), "Horse's racing name");
    EXPECT_EQ(control(screen, "Command_2")->toolTip(), "Saves any changes, last jockey and trainer scenario and exits.");
    // Qt names a list by its text and relates it to its caption label (gender). A list of a start's frame,
    // whose caption stands outside the frame, is described by its caption, in the race's units.
    auto* gender = control<QComboBox>(screen, "Combo_4");
    // With a text in it the list is named by that text, so the caption can be found only through
    // the label relation checked below.
    gender->setEditText(QStringLiteral("Female"));
    const ListReading read = readList(gender);
    EXPECT_EQ(read.name, "Female");
    EXPECT_EQ(read.labels, QList<QObject*>{control<QLabel>(screen, "captlab_5")});
    EXPECT_EQ(control<QLabel>(screen, "captlab_5")->text(), "Gender");
    EXPECT_EQ(accessibleText(control(screen, "Combo_7"), QAccessible::Description), "Prize money");
    EXPECT_EQ(accessibleText(control(screen, "Combo_8"), QAccessible::Description), "Prize money");
    // Those with a tooltip are described by it, in the race's units.
    EXPECT_TRUE(accessibleText(control(screen, "Combo_5"), QAccessible::Description).contains("Kilograms"));
    EXPECT_TRUE(accessibleText(control(screen, "Combo_3"), QAccessible::Description).contains("metres"));
    EXPECT_EQ(accessibleText(control(screen, "Trackcond_0"), QAccessible::Description), "Select track condition from list");
    // The jockey's and the trainer's buttons of one caption tell their side in their descriptions.
    for (const auto& [jockey, trainer] : {std::pair{"JOClick", "TRClick"}, std::pair{"ZeroJo", "ZeroTr"}}) {
        const QString j = accessibleText(control(screen, jockey), QAccessible::Description);
        const QString t = accessibleText(control(screen, trainer), QAccessible::Description);
        // The buttons share a caption, so the description alone tells them apart. It must name its
        // own side and must not mention the other.
        EXPECT_TRUE(j.contains(QStringLiteral("jockey"), Qt::CaseInsensitive) && !j.contains(QStringLiteral("trainer"), Qt::CaseInsensitive))
            << j.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("trainer"), Qt::CaseInsensitive) && !t.contains(QStringLiteral("jockey"), Qt::CaseInsensitive))
            << t.toStdString();
    }

    // Controls that do nothing here (the jockey/trainer buttons, the TAB number once filled) look it.
    for (const char* off : {"JOClick", "Bothreport", "racecombo_3"}) {
        QWidget* w = control(screen, off);
        ASSERT_FALSE(w->isEnabled()) << off;
        const QPalette p = w->palette();
        // Buttons draw their caption with ButtonText and edit boxes with Text, so both roles have
        // to differ from the active colours.
        for (auto role : {QPalette::ButtonText, QPalette::Text})
            EXPECT_NE(p.color(QPalette::Disabled, role), p.color(QPalette::Active, role)) << off;
    }
}

TEST(HorseFormScreen, ScreenReadersReadPlainNamesAndFirstUpRefusesTheirToggle)
{
    ScriptedMessages messages;
    RaceOnDisk r(fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 3));
    HorseFormScreen screen(r.race);
    screen.setRaceLine(QStringLiteral("BELMONT race 3 over 1200 metres for $20000, track is rated as Good"));
    screen.setBackCaption(QStringLiteral("&Back"));
    ModalHookScope guard([&](QDialog& d) {
        showActive(&d);
        expectPlainAccessibleNames(d);
        // The ampersand in "&Back" only marks the shortcut letter and must not be read out.
        EXPECT_EQ(accessibleText(control(d, "Command_1")), QStringLiteral("Back"));
        auto* firstUp = control<QCheckBox>(d, "Check1");
        // Toggles the box the way a screen reader does. The action only queues a click, so the
        // refusal comes later than with the mouse.
        accessibleAction(firstUp, QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(messages.texts().isEmpty()); // the action answered before its click ran
        // Lets the queued click happen; without this the two checks below would look at the box
        // before it was toggled.
        runQueuedClicks();
        EXPECT_FALSE(firstUp->isChecked());
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Horse has form")});
        click(d, "Command_1");
    });
    runModal(screen);
    EXPECT_FALSE(r.race.horsesaved);
}
