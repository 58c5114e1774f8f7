// Editing runners through the window controller's wiring: the race screen's runner menu and "&Rate all"
// show the real horse form editor, and a saved form is scored by the rating engine. Races are created
// on the start screen and driven headless, every modal screen answered by the modal hook.
#include "app/WindowController.h"
#include "fixtures/DemoMeeting.h"
#include "fixtures/TempHome.h"
#include "fixtures/RaceFixture.h"
#include "fixtures/ScreenDriving.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ui/PictureBox.h"
#include "race/GraphData.h"
#include "race/RaceCodes.h"
#include "race/RaceFiles.h"
#include "rating/RatedList.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// A controller in a folder of its own, whose "end the program" is counted instead of quitting.
struct Program {
    Program()
    {
        state.race.appfolder = folder.path() + u'/';
        controller.setEndAction([this] { ++ends; });
    }
    ~Program()
    {
        QDir::setCurrent(startDir);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString horseFile() const { return folder.filePath(QStringLiteral("Belmont 04_05_02 R_3.TVX")); }
    // Opens the race screen on a saved race, as the start screen's load does, and shows it.
    QDialog* openSaved(const QString& file)
    {
        state.race.chooseRaceFile(file);
        state.race.newrace = false;
        controller.openRaceScreen(false);
        QDialog* race = controller.raceScreen();
        if (race)
            showActive(race);
        return race;
    }
    HorseRecord record(int n) const { return readHorseFile(horseFile())->at(static_cast<std::size_t>(n - 1)); }

    QString startDir = QDir::currentPath();
    fixtures::TempHome home; // the data folder the analysis screen looks the track up in
    QTemporaryDir folder;
    ProgramState state;
    WindowController controller{state};
    int ends = 0;
};

// The start screen's new race: Belmont, race 3 over 1200 m for $50000 on 04_05_02, three acceptors.
void createRace(QDialog& start)
{
    start.show();
    clickButton(&start, "Command1_3");
    const char* values[] = {"Belmont", "04_05_02", "3", "1200", "50000", "3"};
    for (int i = 0; i < 6; ++i)
        control<QLineEdit>(&start, QStringLiteral("Text%1").arg(i + 1).toLatin1().constData())->setText(QString::fromLatin1(values[i]));
    clickButton(&start, "Command5");
}

// Answers the screens of the program's start for a new race: the About box goes on and the start screen
// creates the race (createRace). True when `d` was one of them.
bool startNewRace(QDialog& d)
{
    if (d.objectName() == QStringLiteral("frmAbout")) {
        clickButton(&d, "cmdOK");
        return true;
    }
    if (d.objectName() == QStringLiteral("frmSplash")) {
        createRace(d);
        return true;
    }
    return false;
}

// Types a runner's whole form into the editor and saves it; jockey rating entry 0 is no rating. Its last
// start was over `lastLength` metres, and it carries `weight` (545 is 54.5 kg) in this race.
void typeFormAndSave(QDialog& d, const QString& name, int barrier, int jockeyRating,
                     const QString& lastLength = QStringLiteral("1200"), const QString& weight = QStringLiteral("545"))
{
    showActive(&d);
    typeInto(d, "Textletter_0", name);
    select(d, "Combo_4", 0);
    typeInto(d, "Textnumb_1", QStringLiteral("125000"));
    typeInto(d, "Textnumb_3", QStringLiteral("12"));
    typeInto(d, "Textnumb_4", QStringLiteral("5"));
    typeInto(d, "betcombo_3", QString::number(barrier));
    select(d, "betcombo_4", jockeyRating);
    typeInto(d, "betcombo_1", weight);
    typeInto(d, "Lasttrack", QStringLiteral("RANDWICK"));
    typeInto(d, "Textnumb_8", QStringLiteral("125"));
    typeInto(d, "Textnumb_7", QStringLiteral("3"));
    typeInto(d, "Combo_5", QStringLiteral("565"));
    typeInto(d, "Combo_3", lastLength);
    typeInto(d, "Textnumb_5", QStringLiteral("12209"));
    typeInto(d, "Combo_7", QStringLiteral("30000"));
    typeInto(d, "TextDate", QStringLiteral("032002"));
    typeInto(d, "Trackbefore", QStringLiteral("ROSEHILL"));
    typeInto(d, "Textnumb_2", QStringLiteral("1.5"));
    typeInto(d, "Textnumb_0", QStringLiteral("2"));
    typeInto(d, "Combo_1", QStringLiteral("575"));
    typeInto(d, "Combo_0", QStringLiteral("1400"));
    typeInto(d, "Textnumb_6", QStringLiteral("13550"));
    typeInto(d, "Combo_8", QStringLiteral("25000"));
    select(d, "Trackcond_1", 2);
    clickButton(&d, "Command_2"); // "&Save all changes and exit ."
}

QLabel* lane(QDialog& race, int index) { return control<QLabel>(&race, QStringLiteral("lanedraw_%1").arg(index).toLatin1().constData()); }
QColor laneColour(QDialog& race, int index) { return lane(race, index)->palette().color(QPalette::WindowText); }

void editFromMenu(QDialog& race, int index)
{
    QTest::mouseClick(lane(race, index), Qt::LeftButton, {}, QPoint(5, 5));
    QAction* edit = race.findChild<QAction*>(QStringLiteral("scratchfrom_0"));
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isEnabled());
    chooseMenuItem(edit);
}

// The names in the rated list as every reader of it rebuilds it first from the horse form file.
QStringList ratedNames(ProgramState& s)
{
    EXPECT_TRUE(rerateall(s.race, s.rating));
    QStringList names;
    for (const EntryRecord& e : s.race.rated)
        names << e.DisplayName.trimmed();
    return names;
}

} // namespace

TEST(EditRunners, ARunnerOfANewRaceEditedFromItsMenu)
{
    const struct {
        const char* what;
        int jockeyRating; // -1: left by Back
        int status;
        QColor colour;
    } cases[] = {
        {"saved with a jockey rating", 1, EntryStatus::Rated, QColor(0, 0, 0)},
        {"saved without one", 0, EntryStatus::JockeyNotRated, QColor(0, 0, 255)},
        {"left by Back", -1, EntryStatus::NotRated, QColor(0, 128, 128)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Program p;
        ScriptedMessages messages;
        QStringList editors;
        ModalHookScope hook([&](QDialog& d) {
            if (startNewRace(d))
                return;
            if (d.objectName() == QStringLiteral("horsein")) {
                editors << control<QPushButton>(&d, "Command_1")->text()
                        << control<QLabel>(&d, "Racestuff")->text();
                if (c.jockeyRating < 0) {
                    showActive(&d);
                    typeInto(d, "Textletter_0", QStringLiteral("NOT KEPT"));
                    clickButton(&d, "Command_1");
                } else {
                    typeFormAndSave(d, QStringLiteral("FAST LADY"), 2, c.jockeyRating);
                }
            } else if (d.objectName() == QStringLiteral("Raceinfo")) {
                showActive(&d);
                const QByteArray before = fixtures::readBytes(p.horseFile());
                editFromMenu(d, 0);
                EXPECT_EQ(editors, (QStringList{QStringLiteral("&Back"),
                                                QStringLiteral("BELMONT race 3 over 1200 metres for $50000, track is rated as Good")}));
                EXPECT_EQ(p.state.race.entry(1).Status, c.status);
                EXPECT_EQ(p.record(1).Status, c.status);
                EXPECT_EQ(laneColour(d, 0), c.colour);
                if (c.jockeyRating < 0) {
                    EXPECT_EQ(fixtures::readBytes(p.horseFile()), before);
                    EXPECT_EQ(lane(d, 0)->text(), QStringLiteral("Horse number 1 .()"));
                    EXPECT_TRUE(ratedNames(p.state).isEmpty());
                } else {
                    EXPECT_EQ(p.record(1).HorseName.trimmed(), QStringLiteral("FAST LADY"));
                    EXPECT_EQ(lane(d, 0)->text(), QStringLiteral("FAST LADY .(2)"));
                    // The race entered by hand was read again: the buttons of a loaded race are on.
                    EXPECT_TRUE(control<QPushButton>(&d, "redocom_1")->isEnabled());
                    EXPECT_EQ(ratedNames(p.state), QStringList{QStringLiteral("FAST LADY .(2)")});
                }
                clickButton(&d, "racecom_1"); // Exit
            }
        });
        p.controller.startUp();
        EXPECT_EQ(editors.size(), 2);
        EXPECT_TRUE(messages.shown().empty()) << messages.lastText().toStdString();
    }
}

TEST(EditRunners, ASavedRunnerOfAPreparedRaceIsScoredIntoTheRatedList)
{
    Program p;
    ScriptedMessages messages;
    auto fixture = fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 4);
    fixture.horses[2].Status = EntryStatus::NotRated;
    // A name of 28 letters: the field keeps 30 characters of "<name> .(3)", the label the whole of it.
    fixture.horses[2].HorseName = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZAB");
    QDialog* race = p.openSaved(fixture.write(p.folder.path(), QStringLiteral("Belmont 04_05_02 R_3")));
    ASSERT_NE(race, nullptr);

    int shown = 0;
    ModalHookScope hook([&](QDialog& d) {
        ASSERT_EQ(d.objectName(), QStringLiteral("horsein"));
        ++shown;
        showActive(&d);
        clickButton(&d, "Command_2"); // the stored form, saved as it is
    });
    editFromMenu(*race, 2);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(p.state.race.entry(3).Status, EntryStatus::Rated);
    EXPECT_EQ(p.record(3).Status, EntryStatus::Rated);
    // No reload for a prepared race: the runner scored after its save is in the list as it stands.
    ASSERT_EQ(p.state.race.rated.size(), 1u);
    EXPECT_EQ(p.state.race.rated[0].TabNumber, 3);
    EXPECT_EQ(p.state.race.rated[0].DisplayName.trimmed(), p.state.race.entry(3).DisplayName.trimmed());
    EXPECT_EQ(p.state.race.entry(3).DisplayName, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZAB ."));
    EXPECT_EQ(lane(*race, 2)->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZAB .(3)"));
    EXPECT_TRUE(messages.shown().empty()) << messages.lastText().toStdString();
    race->close();
}

// With the horse form open over the race screen, assistive technology reaches only the form: a press on
// a runner, on a runner-menu item or on a button of the race screen beneath does nothing (no second form
// on the one horse buffer), while the form's own controls do what a click does.
TEST(EditRunners, WhileTheHorseFormIsOpenTheRaceScreenBeneathIsOutOfReach)
{
    Program p;
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    auto fixture = fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 4);
    QDialog* race = p.openSaved(fixture.write(p.folder.path(), QStringLiteral("Belmont 04_05_02 R_3")));
    ASSERT_NE(race, nullptr);
    QMenu* menu = race->findChild<QMenu*>(QStringLiteral("horsedet"));
    ASSERT_NE(menu, nullptr);

    int forms = 0;
    bool closedByBack = false;
    ModalHookScope hook([&](QDialog& d) {
        ASSERT_EQ(d.objectName(), QStringLiteral("horsein"));
        ++forms;
        d.setWindowModality(Qt::ApplicationModal); // as its own event loop shows it
        showActive(&d);
        ASSERT_EQ(QApplication::activeModalWidget(), &d);

        accessibleAction(lane(*race, 0), QAccessibleActionInterface::pressAction());
        chooseMenuItem(race->findChild<QAction*>(QStringLiteral("scratchfrom_0"))); // "Edit horse form data"
        accessibleAction(control<QPushButton>(race, "RIHelp"), QAccessibleActionInterface::pressAction());
        accessibleAction(control<QComboBox>(race, "racecombo_4"), QAccessibleActionInterface::pressAction()); // Condition
        runQueuedClicks();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_FALSE(menu->isVisible());
        EXPECT_EQ(forms, 1);
        EXPECT_TRUE(dialogs.helpRequests().empty());

        // "First up " of a runner with form refuses its click, saying so.
        accessibleAction(control<QCheckBox>(&d, "Check1"), QAccessibleActionInterface::toggleAction());
        runQueuedClicks();
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Horse has form")});
        accessibleAction(control<QPushButton>(&d, "Command_1"), QAccessibleActionInterface::pressAction()); // Back
        runQueuedClicks();
        closedByBack = !d.isVisible();
    });
    editFromMenu(*race, 2);
    EXPECT_EQ(forms, 1);
    EXPECT_TRUE(closedByBack);
    race->close();
}

// The road test: a new race of three runners created on the start screen, each runner's form entered
// through "&Rate all", every runner rated, and the rating button opens the analysis screen on them.
TEST(EditRunners, RateAllEntersEveryRunnerOfANewRace)
{
    Program p;
    ScriptedMessages messages;
    const QString names[] = {QStringLiteral("FAST LADY"), QStringLiteral("SLOW BOY"), QStringLiteral("MIDDLE MARE")};
    const int barriers[] = {2, 3, 1};
    const int ratings[] = {1, 0, 2}; // the second without a jockey rating
    int editorsShown = 0;
    int analysisShown = 0;
    ModalHookScope hook([&](QDialog& d) {
        if (startNewRace(d))
            return;
        if (d.objectName() == QStringLiteral("PrPV")) {
            ++analysisShown;
            showActive(&d);
            ASSERT_EQ(p.state.rating.ratings.size(), 3u);
            QStringList picked;
            for (int slot = 1; slot <= 3; ++slot)
                picked << p.state.rating.top6.slot(slot).Name.trimmed();
            for (const QString& name : names)
                EXPECT_TRUE(picked.filter(name).size() == 1) << name.toStdString();
            clickButton(&d, "Command1"); // "Go &back": nothing is printed
        } else if (d.objectName() == QStringLiteral("horsein")) {
            const int i = editorsShown++;
            ASSERT_LT(i, 3);
            EXPECT_EQ(control<QPushButton>(&d, "Command_1")->text(), QStringLiteral("&Stop rating"));
            EXPECT_EQ(p.state.race.curentry, i + 1);
            typeFormAndSave(d, names[i], barriers[i], ratings[i]);
        } else if (d.objectName() == QStringLiteral("Raceinfo")) {
            showActive(&d);
            clickButton(&d, "Command6"); // "&Rate all"
            EXPECT_EQ(editorsShown, 3);
            EXPECT_FALSE(p.state.race.rateallrun);
            const int statuses[] = {EntryStatus::Rated, EntryStatus::JockeyNotRated, EntryStatus::Rated};
            const QColor colours[] = {QColor(0, 0, 0), QColor(0, 0, 255), QColor(0, 0, 0)};
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(p.state.race.entry(k + 1).Status, statuses[k]) << k;
                EXPECT_EQ(p.record(k + 1).Status, statuses[k]) << k;
                EXPECT_EQ(p.record(k + 1).HorseName.trimmed(), names[k]) << k;
                EXPECT_EQ(laneColour(d, k), colours[k]) << k;
                EXPECT_EQ(lane(d, k)->text(), names[k] + QStringLiteral(" .(%1)").arg(barriers[k])) << k;
            }
            EXPECT_EQ(ratedNames(p.state), (QStringList{QStringLiteral("FAST LADY .(2)"), QStringLiteral("SLOW BOY .(3)"),
                                                        QStringLiteral("MIDDLE MARE .(1)")}));
            clickButton(&d, "Comother_0"); // "S&how  rating(s) , search data, print."
            EXPECT_EQ(analysisShown, 1);
            EXPECT_FALSE(p.state.rating.printtop6);
            clickButton(&d, "racecom_1"); // Exit
        }
    });
    p.controller.startUp();
    EXPECT_EQ(editorsShown, 3);
    // The race was entered by hand and has no time-graph data yet: the analysis screen says so, once.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("File is in manual mode.\rYou need to enter form.")});
}

// The demo meeting holds valid forms: every runner that can be edited is saved unchanged through
// "&Rate all", race by race, with no message and keeping its status.
TEST(EditRunners, EveryDemoRunnerSavesUnchanged)
{
    Program p;
    fixtures::writeDemoMeeting(p.folder.path());
    for (int raceNumber = 1; raceNumber <= 3; ++raceNumber) {
        SCOPED_TRACE(raceNumber);
        ScriptedMessages messages;
        const QString file = p.folder.filePath(QStringLiteral("BELMONT 04_05_02 R_%1.TVX").arg(raceNumber));
        const auto before = readHorseFile(file);
        ASSERT_TRUE(before);
        QDialog* race = p.openSaved(file);
        ASSERT_NE(race, nullptr);
        int saved = 0;
        ModalHookScope hook([&](QDialog& d) {
            ASSERT_EQ(d.objectName(), QStringLiteral("horsein"));
            showActive(&d);
            clickButton(&d, "Command_2");
            saved += p.state.race.horsesaved ? 1 : 0;
            if (!messages.shown().empty())
                clickButton(&d, "Command_1"); // a refused form: leave it, which ends the run
        });
        clickButton(race, "Command6"); // "&Rate all"
        EXPECT_TRUE(messages.shown().empty()) << messages.texts().join(u'|').toStdString();
        const auto after = readHorseFile(file);
        ASSERT_TRUE(after);
        int editable = 0;
        for (std::size_t i = 0; i < before->size(); ++i) {
            const int status = before->at(i).Status;
            editable += EntryStatus::isRated(status) || status == EntryStatus::NotRated ? 1 : 0;
            EXPECT_EQ(after->at(i).Status, status) << before->at(i).HorseName.toStdString();
        }
        EXPECT_EQ(saved, editable);
    }
}

// A race entered by hand is scored over its own length. Created for 1200 m on the start screen, its
// runners entered through "&Rate all": mares placed third, 12.5 lengths behind, in a 1200 m, a 1400 m
// and a 1100 m race won in 1-22.09 (read as 82 s) with $30000 of prize money, drawn 1, 2 and 3 with a
// jockey who wins often here, carrying 54.5 kg after 56.5 kg, the third 58.5 kg. Each saved record
// carries the race's 1200 m, and the rating is that of a 1200 m race: 2 points for each barrier, the
// rise point for the runner from 1100 m, the weight allowance of races up to 1200 m (2 kg more: half a
// length) and speeds worked out against 1200 m; the list of all runners reads "Same", "200_Dn" and
// "100_Up".
TEST(EditRunners, ARaceEnteredByHandIsScoredOverItsOwnLength)
{
    Program p;
    ScriptedMessages messages;
    const QString names[] = {QStringLiteral("FAST LADY"), QStringLiteral("SLOW MARE"), QStringLiteral("MIDDLE MARE")};
    const QString lastLengths[] = {QStringLiteral("1200"), QStringLiteral("1400"), QStringLiteral("1100")};
    const QString weights[] = {QStringLiteral("545"), QStringLiteral("545"), QStringLiteral("585")};
    int editorsShown = 0;
    std::vector<EntryRecord> rated;
    QStringList distanceColumn;
    ModalHookScope hook([&](QDialog& d) {
        if (startNewRace(d))
            return;
        if (d.objectName() == QStringLiteral("horsein")) {
            const int i = editorsShown++;
            ASSERT_LT(i, 3);
            typeFormAndSave(d, names[i], i + 1, 1, lastLengths[i], weights[i]);
        } else if (d.objectName() == QStringLiteral("Raceinfo")) {
            showActive(&d);
            clickButton(&d, "Command6");   // "&Rate all"
            clickButton(&d, "Comother_0"); // rate and show the analysis screen
            clickButton(&d, "racecom_1");  // Exit
        } else if (d.objectName() == QStringLiteral("PrPV")) {
            showActive(&d);
            QCoreApplication::processEvents();
            rated = p.state.race.rated;
            clickButton(&d, "Command8"); // "Sh&ow all by Rating  etc."
            clickButton(&d, "Command1"); // "Go &back"
        } else if (d.objectName() == QStringLiteral("Report")) {
            // The column under the heading "Dist+/-".
            const DrawingLog& log = d.findChild<PictureBox*>(QStringLiteral("Picture1"))->log();
            const DrawItem* heading = log.find(QStringLiteral("Dist+/-"));
            ASSERT_TRUE(heading);
            for (const DrawItem* item : log.textItems())
                if (item->column == heading->column && item->lineIndex > heading->lineIndex)
                    distanceColumn << item->text;
            clickButton(&d, "Command2"); // Back
        }
    });
    p.controller.startUp();
    EXPECT_EQ(editorsShown, 3);
    EXPECT_EQ(messages.texts(), QStringList{kManualModeText});

    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(p.record(k).RaceLength, 1200) << k;
        EXPECT_EQ(p.record(k).FileMode, RaceFileMode::HandMetric) << k;
    }
    const struct {
        const char* change;
        double points; // 1 for the days since, -1 mare, 2 barrier, 2 jockey, 2 less weight; the rise point
        double finishCalc;
        double speed; // 1200 m / (82 s + time behind) x the distance factor, less 1 for 12.5 lengths behind
    } want[] = {
        {"Same", 6, 0.24, 13.2772},
        {"200_Dn", 6, 0.24, 15.8822},
        {"100_Up", 5, 0.2308, 11.9794}, // the rise point, no weight points, 13 lengths with the allowance
    };
    ASSERT_EQ(rated.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(rated[k].DistanceChange.trimmed(), QString::fromLatin1(want[k].change));
        EXPECT_EQ(rated[k].Points, Currency::fromDouble(want[k].points));
        EXPECT_EQ(rated[k].FinishCalc, Currency::fromDouble(want[k].finishCalc));
        EXPECT_EQ(rated[k].Speed, Currency::fromDouble(want[k].speed));
    }
    EXPECT_EQ(distanceColumn, (QStringList{QStringLiteral("Same"), QStringLiteral("200_Dn"), QStringLiteral("100_Up")}));
}
