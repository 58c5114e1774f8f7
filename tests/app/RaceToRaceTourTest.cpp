// Two races in one run: the demo's race 1 at BELMONT, its first runner's jockey counted over BELMONT's
// results, then a second race of another track or kind, reached by Exit and the start screen (a saved
// race loaded, or a race entered from scratch) or by the scroll bar of the meeting. The second race's
// horse form offers that race's own track's jockey and trainer lists and counts over that track's
// results, or, where strike rates are not counted, offers no lists and keeps the buttons disabled.
#include "DemoTour.h"
#include "app/WindowController.h"
#include "fixtures/QStringPrinting.h"
#include "fixtures/RaceFixture.h"
#include "fixtures/ScreenDriving.h"
#include "fixtures/results/ResultsWriter.h"
#include "race/RaceCodes.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// What the horse form offered for the jockeys and trainers, and the strike rates of the first listed
// jockey when it offered lists.
struct JockeyTrainerSeen {
    int forms = 0;
    QStringList jockeys;
    QStringList trainers;
    int buttonsEnabled = 0; // of the seven list, zero and report buttons
    QString rates;
};

QStringList itemsOf(QDialog& d, const char* name)
{
    QStringList items;
    const auto* list = control<QComboBox>(&d, name);
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Reads the horse form's jockey/trainer panel, counts the first listed jockey when there are lists, and
// leaves the form without saving.
void readJockeyTrainerPanel(QDialog& d, JockeyTrainerSeen& seen)
{
    showActive(&d);
    ++seen.forms;
    seen.jockeys = itemsOf(d, "Jolist");
    seen.trainers = itemsOf(d, "TRlist");
    seen.buttonsEnabled = 0;
    for (const char* b : {"JOClick", "TRClick", "ZeroJo", "ZeroTr", "Bothreport", "JoReport", "TrReport"})
        seen.buttonsEnabled += control<QPushButton>(&d, b)->isEnabled() ? 1 : 0;
    seen.rates.clear();
    if (seen.jockeys.size() > 1) {
        clickButton(&d, "JOClick"); // shows the list
        pickEntry(d, "Jolist", 1);
        clickButton(&d, "JOClick"); // counts
        seen.rates = control<QLabel>(&d, "JSrate")->text();
    }
    clickButton(&d, "Command_1"); // Back
}

// The first runner's form, from its lane's menu.
void editFirstRunner(QDialog& race)
{
    QTest::mouseClick(control<QLabel>(&race, "lanedraw_0"), Qt::LeftButton, {}, QPoint(5, 5));
    chooseMenuItem(race.findChild<QAction*>(QStringLiteral("scratchfrom_0")));
}

// The start screen's race-entry panel filled in and "&Create file and go on" pressed.
void enterFromScratch(QDialog& start, const QString& venue, bool furlongs, const QString& length)
{
    showActive(&start);
    clickButton(&start, "Command1_3");
    if (furlongs)
        control<QRadioButton>(&start, "Option2")->click();
    const QString values[] = {venue, QStringLiteral("06_07_02"), QStringLiteral("5"), length, QStringLiteral("40000"),
                              QStringLiteral("6")};
    for (int i = 0; i < 6; ++i)
        control<QLineEdit>(&start, QStringLiteral("Text%1").arg(i + 1).toLatin1().constData())->setText(values[i]);
    clickButton(&start, "Command5");
}

// NORTHFIELD (file base NFLD in the demo's venue list): its own jockeys and trainers, and three stored
// results of its jockey 1 (a win paying $4, a second, a fifth).
void writeNorthfieldTrack(const QString& dataFolder)
{
    const QDir data(dataFolder);
    fixtures::writeListFile(data.filePath(QStringLiteral("NFLDJL.csv")),
                            {QStringLiteral("Jockey,Code"), QStringLiteral("N NORTH,1"), QStringLiteral("F FIELD,2")});
    fixtures::writeListFile(data.filePath(QStringLiteral("NFLDTL.csv")),
                            {QStringLiteral("Trainer,Code"), QStringLiteral("W WEST,1")});
    std::vector<ResultRecord> results;
    for (int place : {1, 2, 5}) {
        ResultRecord r = fixtures::result(1, place);
        r.StartingPrice = Currency::fromDouble(4);
        r.TrainerCode = 9;
        results.push_back(r);
    }
    fixtures::writeResultsFile(data.filePath(QStringLiteral("NFLD.TXD")), results);
}

// A race prepared elsewhere, every runner of the given file mode, with its time-graph data.
QString writePreparedRace(const QString& folder, const QString& venue, int fileMode)
{
    fixtures::RaceFixture race = fixtures::preparedRace(venue, QStringLiteral("06_07_02"), 2, 6);
    for (HorseRecord& h : race.horses)
        h.FileMode = static_cast<std::int16_t>(fileMode);
    race.withTimeGraph();
    return race.write(folder, venue.toUpper() + QStringLiteral(" 06_07_02 R_2"));
}

const QString kBelmontFirstJockey = QStringLiteral("J SMITH"); // the first listed jockey of BELMONT

} // namespace

using RaceToRaceTour = DemoTourTest;

TEST_F(RaceToRaceTour, TheSecondRaceOffersOnlyItsOwnTracksListsAndCounts)
{
    writeNorthfieldTrack(home.data());
    const QString northfield = writePreparedRace(home.path(), QStringLiteral("Northfield"), RaceFileMode::PreparedMetric);
    const QString ascot = writePreparedRace(home.path(), QStringLiteral("Ascot"), RaceFileMode::PreparedImperial);
    const QStringList northfieldJockeys{QStringLiteral("Not listed"), QStringLiteral("N NORTH"), QStringLiteral("F FIELD")};
    const QString northfieldRates = QStringLiteral("Jockey stats w/out Trainer\nRides:3 Wins:1 Places:1\nWin 33.33% ($4)  Place 66.66%");

    enum class Way { Loaded, FromScratch, NextRace, AnotherMeeting };
    const struct {
        const char* what;
        Way way;
        QString file;    // Loaded, AnotherMeeting: the race chosen; NextRace: the race number reached
        QString venue;   // FromScratch: the venue typed
        bool furlongs;   // FromScratch
        bool listsOffered;
    } cases[] = {
        {"loaded: prepared in metres at NORTHFIELD", Way::Loaded, northfield, {}, false, true},
        {"loaded: prepared in yards at ASCOT", Way::Loaded, ascot, {}, false, false},
        {"from scratch: ASCOT in furlongs", Way::FromScratch, {}, QStringLiteral("Ascot"), true, false},
        {"from scratch: NORTHFIELD in metres", Way::FromScratch, {}, QStringLiteral("Northfield"), false, false},
        {"another meeting: prepared in metres at NORTHFIELD", Way::AnotherMeeting, northfield, {}, false, true},
        {"next race of the meeting: BELMONT race 2", Way::NextRace, QStringLiteral("2"), {}, false, true},
        {"next race of the meeting: BELMONT race 4, entered by hand", Way::NextRace, QStringLiteral("4"), {}, false, false},
    };
    const QString startDir = QDir::currentPath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState state;
        state.race.appfolder = home.path() + u'/';
        WindowController controller(state);
        controller.setEndAction([] {});
        ScriptedDialogs dialogs;
        JockeyTrainerSeen seen;
        // Once the second race is loaded, nothing of the first race's track is known: the analysis
        // screen and the horse form look the new race's venue up, and no count of the first is kept.
        auto expectNothingCarried = [&state] {
            EXPECT_EQ(state.race.resultfile, QString());
            EXPECT_EQ(state.results.resultbase, QString());
            EXPECT_EQ(state.jockeytrainer.thisjt.JockeyRides, Currency());
        };
        ModalHookScope hook([&](QDialog& d) {
            if (d.objectName() == QStringLiteral("horsein")) {
                readJockeyTrainerPanel(d, seen);
            } else if (d.objectName() == QStringLiteral("Raceinfo")) {
                // The race entered from scratch, shown while the start screen's handler waits.
                showActive(&d);
                expectNothingCarried();
                editFirstRunner(d);
                clickButton(&d, "racecom_1"); // Exit
            }
        });

        // The first race: BELMONT race 1, its first runner's jockey counted over BELMONT's results.
        state.race.chooseRaceFile(home.path() + QStringLiteral("/BELMONT 04_05_02 R_1.TVX"));
        controller.openRaceScreen(false);
        QDialog* first = controller.raceScreen();
        ASSERT_NE(first, nullptr);
        showActive(first);
        editFirstRunner(*first);
        ASSERT_EQ(seen.forms, 1);
        ASSERT_GT(seen.jockeys.size(), 1);
        EXPECT_EQ(seen.jockeys[1], kBelmontFirstJockey);
        EXPECT_EQ(seen.buttonsEnabled, 7);
        const QString belmontRates = seen.rates;
        EXPECT_TRUE(belmontRates.startsWith(QStringLiteral("Jockey stats w/out Trainer\nRides:"))) << belmontRates.toStdString();
        EXPECT_NE(belmontRates, northfieldRates);
        ASSERT_FALSE(state.race.resultfile.isEmpty());
        ASSERT_GT(state.jockeytrainer.thisjt.JockeyRides, Currency());

        // The second race.
        if (c.way == Way::NextRace) {
            control<QScrollBar>(first, "HScroll1")->setValue(c.file.toInt() - 1);
            ASSERT_EQ(state.race.thisrace.RaceNumber, c.file.toInt());
            expectNothingCarried();
            editFirstRunner(*first);
        } else if (c.way == Way::AnotherMeeting) {
            dialogs.chooseFile(c.file);
            clickButton(first, "redocom_1"); // "&Another meeting"
            ASSERT_EQ(state.race.racefile, c.file);
            expectNothingCarried();
            editFirstRunner(*first);
        } else {
            clickButton(first, "racecom_1"); // Exit
            QDialog* start = controller.startScreen();
            ASSERT_NE(start, nullptr);
            if (c.way == Way::Loaded) {
                dialogs.chooseFile(c.file);
                showActive(start);
                clickButton(start, "Command1_1");
                QDialog* second = controller.raceScreen();
                ASSERT_NE(second, nullptr);
                showActive(second);
                expectNothingCarried();
                editFirstRunner(*second);
            } else {
                enterFromScratch(*start, c.venue, c.furlongs, c.furlongs ? QStringLiteral("7") : QStringLiteral("1200"));
            }
        }
        ASSERT_EQ(seen.forms, 2);
        if (c.listsOffered) {
            EXPECT_EQ(seen.buttonsEnabled, 7);
            if (c.way == Way::NextRace) {
                EXPECT_EQ(seen.jockeys[1], kBelmontFirstJockey);
                EXPECT_EQ(seen.rates, belmontRates);
            } else {
                EXPECT_EQ(seen.jockeys, northfieldJockeys);
                EXPECT_EQ(seen.trainers, (QStringList{QStringLiteral("Not listed"), QStringLiteral("W WEST")}));
                EXPECT_EQ(seen.rates, northfieldRates);
            }
        } else {
            // As after a fresh start: no lists, every button disabled, nothing counted.
            EXPECT_EQ(seen.jockeys, QStringList());
            EXPECT_EQ(seen.trainers, QStringList());
            EXPECT_EQ(seen.buttonsEnabled, 0);
            EXPECT_EQ(seen.rates, QString());
        }
        EXPECT_TRUE(messages.shown().empty()) << messages.texts().join(u'|').toStdString();

        if (QDialog* race = controller.raceScreen())
            race->close();
        QDir::setCurrent(startDir);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
