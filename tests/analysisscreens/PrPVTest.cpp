// The analysis screen headless: its controls at their places, its activation at the first show and
// after a screen that it opened has closed (and never on the window system's activation), the view
// options on a rated fixture race, the jockey-rating switch, and its buttons.
#include "analysis/screens/PrPV.h"
#include "fixtures/RatedRace.h"
#include "fixtures/ScreenDriving.h"
#include "platform/Dialogs.h"
#include "platform/HelpTopics.h"
#include "platform/Messages.h"
#include "platform/TextNumber.h"
#include "platform/Twips.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PictureBox.h"
#include "race/GraphData.h"
#include "race/RaceCodes.h"
#include "race/RaceFiles.h"
#include "rating/RatedList.h"
#include "rating/RatingTotal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// A rated race of eight runners (TAB 4 of nine scratched) with its time-graph data, as the rating run
// leaves it when it shows the screen.
struct RatedFixture {
    // Members are destroyed in reverse order, so the directory outlives the race read from it. A
    // screen made after the fixture in a test goes first, while the message and dialog recorders
    // are still there.
    QTemporaryDir dir;
    fixtures::RaceFixture fixture = fixtures::preparedRace(QStringLiteral("Northfield"), QStringLiteral("04_05_02"), 3, 9);
    RaceState race;
    RatingState rating;
    ScriptedMessages messages;
    ScriptedDialogs dialogs;

    RatedFixture()
    {
        // Index 3 is TAB 4. Its status is saved before being overwritten, and the change is made
        // before loadRace so that the loaded race already has eight runners.
        fixture.horses[3].SavedStatus = fixture.horses[3].Status;
        fixture.horses[3].Status = EntryStatus::Scratched;
        fixture.withTimeGraph();
        fixtures::loadRace(race, fixture, dir.path());
        rerateall(race, rating);
        fixtures::seedFromRated(race, rating);
        // The seeding option's own handler changes this to WholeField, so a test can tell from it
        // whether that handler ran.
        rating.ratingview = RatingView::TopSix;
    }
};

// Shows the screen modally as the rating run does; `drive` runs once the screen is on show and its
// first activation has run, and the show ends when it returns (or when the screen closes itself).
int showModally(PrPV& screen, const std::function<void(PrPV&)>& drive)
{
    // The hook takes the place of waiting for a user. The events are processed before `drive` is
    // called, because the first activation runs only then and the tests expect a filled race line
    // and a drawn picture.
    ModalHook previous = setModalHook([&](QDialog& dialog) {
        dialog.show();
        QApplication::processEvents();
        drive(screen);
    });
    const int result = runModal(screen);
    // The earlier hook is put back so that a later modal show does not call a `drive` that no
    // longer exists.
    setModalHook(previous);
    return result;
}

// Finds a child by object name and type. A miss is reported with the name and gives null but does
// not stop the test, so a caller that must not go on has to assert on the result.
template <class T>
T* control(const PrPV& screen, const QString& name)
{
    T* w = screen.findChild<T*>(name);
    EXPECT_TRUE(w) << name.toStdString();
    return w;
}

// The index is part of the control's name, not its position: from top to bottom the options stand
// in the order 0, 4, 1, 2, 3.
QRadioButton* option(const PrPV& screen, int index)
{
    return control<QRadioButton>(screen, QStringLiteral("Showoption_%1").arg(index));
}

// The lines as they are now drawn. The list is not updated later, so a test calls this again after
// each step that may redraw.
QStringList pictureLines(const PrPV& screen) { return screen.picture().log().lines(); }

// The fixture's date 04_05_02 has the month first and reads as 5-April-2002. The printing date is
// today's, formatted in the C locale so that the month name is English on any machine.
QString expectedRaceLine(const QString& lengthWords)
{
    return QStringLiteral("NORTHFIELD Race 3 on 5-April-2002 over ") + lengthWords + QStringLiteral(" Printed on ")
        + QLocale::c().toString(QDate::currentDate(), QStringLiteral("d-MMMM-yyyy")) + QStringLiteral(":Track is Good");
}

const QString kSeedingHeading = QStringLiteral("Suggested seeding for up to 6 Horses");

} // namespace

TEST(PrPV, ControlsStandAtTheirPlacesWithCaptionsTipsAndHelp)
{
    RatedFixture f;
    PrPV screen(f.race, f.rating);
    EXPECT_EQ(screen.objectName(), QStringLiteral("PrPV"));
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Tarvex rating and history view: Version 2002 Rev 1"));
    EXPECT_FALSE(screen.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(screen.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(screen.windowFlags() & Qt::WindowCloseButtonHint);

    // Places and sizes are in twips and relative to the parent, so First is measured within
    // Frame1. Zero points or a help number of zero means that the font or the help topic is not
    // compared, and captions are compared for buttons only.
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
        int left, top, width, height;
        double points;
        bool bold;
        int help;
    } table[] = {
        {"Label1", "", "", 0, 0, 9255, 255, 8.25, false, 0},
        {"Picture1", "", "Shows bets as per selected button below.", 0, 3000, 6675, 3615, 0, false, 800},
        {"Showoption_0", "Show top 6 by seeding .", "Show Tarvexs top 6 seeding.", 6720, 3120, 2535, 255, 8.25, true, 800},
        {"Showoption_4", "Top 6 by prominence.", "Show listed by form prominence.", 6720, 3360, 2535, 255, 8.25, true, 800},
        {"Showoption_1", "Show as Always 3,4,5.", "Show as an Always Trifecta/Quinella for 2,4,or 5 Horses", 6720, 3600,
         2535, 255, 8.25, true, 801},
        {"Showoption_2", "Show as Leg in Trifecta.", "Show as a leg in style Trifecta.", 6720, 3840, 2535, 255, 8.25, true, 802},
        {"Showoption_3", "Show 2 best Win/Place.", "Single out the top 2 Win Place bets", 6720, 4080, 2535, 255, 8.25, true, 800},
        {"Jockonoff", "Jockey rating included.", "Changes rating valure to show with or without Jockey rating.", 6720, 4440,
         2535, 315, 8.25, false, 803},
        {"Command4", "&Show time graphs /data.", "Load Time graphs and last 5 start data.", 6720, 5520, 2535, 300, 8.25, true, 100},
        {"Command2", "&Print top 6", "Print ", 6720, 5880, 2535, 300, 9.75, true, 807},
        {"Command3", "&Help", "Load HELP", 6720, 6240, 1080, 285, 9.75, true, 800},
        {"Command1", "Go &back", "Go back to race information", 7920, 6240, 1335, 285, 9.75, true, 800},
        {"First", "1st p&lace report",
         "Show a report on all 1st place getters along with prominence this racewith matching factors.", 7920, 720, 1215,
         495, 8.25, false, 805},
        {"Frame1", "", "", 0, 240, 9255, 2535, 0, false, 0},
        {"NoData", "No data file available", "", 6720, 2880, 2535, 255, 0, false, 0},
        {"Command7", "&Jockey/Trainer reports", "", 6720, 4800, 2535, 300, 0, false, 804},
        {"Command8", "Sh&ow all by Rating  etc.", "Shows a list of all Horses and their key personal data.", 6720, 5160,
         2535, 300, 0, false, 805},
    };
    for (const auto& c : table) {
        const QString name = QString::fromLatin1(c.name);
        QWidget* w = control<QWidget>(screen, name);
        // The lines below use the pointer, so a missing control ends the test here.
        ASSERT_TRUE(w);
        EXPECT_EQ(w->geometry(), QRect(twipsToPixels(c.left), twipsToPixels(c.top), twipsToPixels(c.width),
                                       twipsToPixels(c.height)))
            << c.name;
        EXPECT_EQ(w->toolTip(), QString::fromLatin1(c.tip)) << c.name;
        EXPECT_EQ(w->accessibleDescription(), QString::fromLatin1(c.tip)) << c.name;
        if (c.help > 0) {
            EXPECT_EQ(w->property("helpContext").toInt(), c.help) << c.name;
        }
        if (c.points > 0) {
            EXPECT_DOUBLE_EQ(w->font().pointSizeF(), c.points) << c.name;
            EXPECT_EQ(w->font().bold(), c.bold) << c.name;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_EQ(button->text(), QString::fromLatin1(c.caption)) << c.name;
            // The ampersand marks the shortcut letter in the caption and must not reach a screen
            // reader: "&Show time graphs /data." is announced as "Show time graphs /data.".
            EXPECT_EQ(button->accessibleName(), QString::fromLatin1(c.caption).remove(u'&')) << c.name;
        }
    }
    // First sits inside the criteria block; NoData is hidden until a load finds no race-type list.
    EXPECT_EQ(control<QWidget>(screen, QStringLiteral("First"))->parentWidget()->objectName(), QStringLiteral("Frame1"));
    // The screen has not been shown yet, so isVisible would be false for every control; isHidden
    // is true only for one that was hidden on purpose.
    EXPECT_TRUE(control<QWidget>(screen, QStringLiteral("NoData"))->isHidden());
    EXPECT_EQ(screen.picture().backColor(), QColor(Qt::black));
    EXPECT_EQ(control<QLabel>(screen, QStringLiteral("Label1"))->palette().color(QPalette::Window), QColor(0, 64, 0));

    // The twenty criteria lists, each named by its caption label; Hachlist starts empty.
    for (int k = 1; k <= PrPV::CriteriaCount; ++k)
        ASSERT_TRUE(screen.criteriaList(k)) << k;
    EXPECT_EQ(screen.criteriaList(1)->objectName(), QStringLiteral("Hachlist"));
    // The caption must also be tied to its list as a label, so that a screen reader announces it
    // with the list.
    EXPECT_EQ(tarvex::testing::readList(screen.criteriaList(1)).labels,
              QList<QObject*>{control<QLabel>(screen, QStringLiteral("Label_Hachlist"))});
    EXPECT_EQ(control<QLabel>(screen, QStringLiteral("Label_Hachlist"))->text(), QStringLiteral("# Nos(#*)"));
    EXPECT_EQ(screen.criteriaList(16)->objectName(), QStringLiteral("RaceTypeList"));
    EXPECT_EQ(screen.criteriaList(1)->count(), 0);
    // Each caption fits its column whole, none is cut by the next ("PRIZE Money (PM*)" the widest).
    for (int k = 1; k <= PrPV::CriteriaCount; ++k) {
        // Each caption label is named after its list with Label_ in front. The width is measured
        // in the label's own font, so a change of font or of column width can make this fail.
        const QLabel* label = control<QLabel>(screen, QStringLiteral("Label_") + screen.criteriaList(k)->objectName());
        ASSERT_TRUE(label) << k;
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
    }
    EXPECT_EQ(control<QPushButton>(screen, QStringLiteral("Reports_4"))->text(), QStringLiteral("Report&5(S*)"));

    // Nothing selected and the box unticked as loaded; the help topic of the screen is built in.
    for (int i = 0; i <= 4; ++i)
        EXPECT_FALSE(option(screen, i)->isChecked());
    EXPECT_FALSE(control<QCheckBox>(screen, QStringLiteral("Jockonoff"))->isChecked());
    EXPECT_TRUE(hasHelpTopic(800));
    EXPECT_TRUE(helpTopic(800).html.contains(QStringLiteral("Jockey rating")));
}

TEST(PrPV, ControlsOfLaterSubsystemsAreDisabledUntilTheirActionsAreGiven)
{
    RatedFixture f;
    // Controls whose work is handed in from outside through the hooks. Without an action they must
    // be disabled rather than do nothing when clicked.
    const QStringList hosted{QStringLiteral("Hachlist"), QStringLiteral("RunsList"), QStringLiteral("Command5"),
                             QStringLiteral("Command6"), QStringLiteral("Reports_0"), QStringLiteral("Reports_7"),
                             QStringLiteral("First"), QStringLiteral("Showoption_4"), QStringLiteral("Command4"),
                             QStringLiteral("Command7"), QStringLiteral("Command8")};
    {
        // The inner block ends this screen before a second one is made on the same race and
        // rating.
        PrPV screen(f.race, f.rating);
        for (const QString& name : hosted)
            EXPECT_FALSE(control<QWidget>(screen, name)->isEnabled()) << name.toStdString();
        for (const char* name : {"Showoption_0", "Showoption_3", "Jockonoff", "Command1", "Command2", "Command3", "Picture1"})
            EXPECT_TRUE(control<QWidget>(screen, QString::fromLatin1(name))->isEnabled()) << name;
    }
    // Every action these controls need is given here together, so the test shows that the whole
    // set is enough, not which action enables which control. fillquerylists is left out, and
    // Hachlist is still enabled without it.
    PrPVHooks hooks;
    hooks.showStrikeRate = [](PrPV&) { return false; };
    hooks.resetAll = [](PrPV&) {};
    hooks.showReport = [](PrPV&, int) { return false; };
    hooks.prominence = [] { return false; };
    hooks.top6prominence = [](DrawingSurface&) {};
    hooks.showdataviewtop10 = [] { return false; };
    hooks.jockeyTrainerReports = [] { return false; };
    hooks.showAllRunners = [] { return false; };
    PrPV screen(f.race, f.rating, hooks);
    for (const QString& name : hosted)
        EXPECT_TRUE(control<QWidget>(screen, name)->isEnabled()) << name.toStdString();
}

TEST(PrPV, TabOrderFollowsTheDesign)
{
    RatedFixture f;
    PrPVHooks hooks;
    hooks.prominence = [] { return false; };
    hooks.top6prominence = [](DrawingSurface&) {};
    hooks.showdataviewtop10 = [] { return false; };
    hooks.jockeyTrainerReports = [] { return false; };
    hooks.showAllRunners = [] { return false; };
    PrPV screen(f.race, f.rating, hooks);
    // The order differs from the layout: Showoption_4 is drawn second among the options but comes
    // near the end here, just before First.
    const QStringList expected{
        QStringLiteral("Command2"), QStringLiteral("Command3"), QStringLiteral("Command1"), QStringLiteral("Showoption_0"),
        QStringLiteral("Showoption_1"), QStringLiteral("Showoption_2"), QStringLiteral("Showoption_3"),
        QStringLiteral("Picture1"), QStringLiteral("Hachlist"), QStringLiteral("Jockonoff"), QStringLiteral("Command8"),
        QStringLiteral("Command4"), QStringLiteral("Command7"), QStringLiteral("Showoption_4"), QStringLiteral("First"),
    };
    QStringList chain;
    QWidget* start = control<QWidget>(screen, QStringLiteral("Command2"));
    QWidget* w = start;
    // Qt's focus chain is a ring through all widgets of the window, labels and frames included.
    // The walk stops when it is back at Command2 and keeps only the names in the list, so a
    // control that is missing or out of turn makes the comparison fail.
    do {
        if (expected.contains(w->objectName()))
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != start);
    EXPECT_EQ(chain, expected);
}

TEST(PrPV, FirstActivationFillsTheListsWritesTheRaceLineAndDrawsTheSeeding)
{
    RatedFixture f;
    // Counts the calls, since the lists must be filled at the first activation only. The hook adds
    // three entries, so a second fill would leave six in the list.
    int fills = 0;
    PrPVHooks hooks;
    hooks.fillquerylists = [&](PrPV& s) {
        ++fills;
        s.criteriaList(1)->addItems({QStringLiteral("-0-"), QStringLiteral("#1"), QStringLiteral("#2")});
    };
    PrPV screen(f.race, f.rating, hooks);
    const int result = showModally(screen, [&](PrPV& s) {
        // The fill has already happened when `drive` starts, before anything is clicked.
        EXPECT_EQ(fills, 1);
        EXPECT_EQ(control<QLabel>(s, QStringLiteral("Label1"))->text(), expectedRaceLine(QStringLiteral("1400 metres")));
        EXPECT_EQ(control<QLabel>(s, QStringLiteral("Label1"))->alignment(), Qt::AlignCenter);
        EXPECT_EQ(s.helpFile(), f.race.appfolder + QStringLiteral("Tarvex V2002.hlp"));
        const QStringList lines = pictureLines(s);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), kSeedingHeading);
        EXPECT_TRUE(option(s, 0)->isChecked());
        EXPECT_EQ(s.focusWidget(), option(s, 0));
        // Selecting the option this way does not run its handler: the view option's sort did not run
        // and the seeding was drawn once (one time-graph read, no message).
        EXPECT_EQ(f.rating.ratingview, RatingView::TopSix);
        EXPECT_TRUE(f.messages.shown().empty());

        // A second activation adds no second set of entries.
        s.Form_Activate();
        EXPECT_EQ(fills, 1);
        EXPECT_EQ(s.criteriaList(1)->count(), 3);
    });
    // Nothing closed the screen here; the show ended because `drive` returned. That counts as
    // Rejected and must not ask for the top six to be printed.
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(f.rating.printtop6);
}

TEST(PrPV, ReturnFromAScreenItOpenedRedrawsTheSeedingAndRebuildsTheRaceLine)
{
    RatedFixture f;
    int reports = 0;
    PrPVHooks hooks;
    hooks.prominence = [&] {
        // The change is made while the other screen would be up, so the new race number and
        // distance can appear only if the race line is built again on the return.
        ++reports;
        // While the report view is up the user cannot see it, but the race screen's boxes changed.
        f.race.raceDetailTexts = [] {
            return RaceDetailTexts{QStringLiteral("NORTHFIELD"), QStringLiteral("4"), QStringLiteral("1600 m"),
                                   QStringLiteral("50000"), QStringLiteral("Good"), QString()};
        };
        // True reports that a screen was opened and has closed, and the activation runs again
        // after it.
        return true;
    };
    PrPV screen(f.race, f.rating, hooks);
    showModally(screen, [&](PrPV& s) {
        // Another view is chosen first, so that the return to the seeding can be seen both in the
        // picture and in the options.
        QTest::mouseClick(option(s, 2), Qt::LeftButton);
        EXPECT_EQ(pictureLines(s).first(), QStringLiteral("Leg 1"));
        QTest::mouseClick(control<QPushButton>(s, QStringLiteral("First")), Qt::LeftButton);
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(pictureLines(s).first(), kSeedingHeading);
        EXPECT_TRUE(option(s, 0)->isChecked());
        EXPECT_FALSE(option(s, 2)->isChecked());
        // Race number and distance come from the replaced texts, with "1600 m" written out as 1600
        // metres. The date still comes from the race itself.
        EXPECT_TRUE(control<QLabel>(s, QStringLiteral("Label1"))->text().startsWith(
            QStringLiteral("NORTHFIELD Race 4 on 5-April-2002 over 1600 metres Printed on ")));
    });
}

TEST(PrPV, AfterAStrikeRateSearchReturnsLeaveThePictureAndFocusAlone)
{
    RatedFixture f;
    int searches = 0;
    PrPVHooks hooks;
    hooks.showStrikeRate = [&](PrPV&) {
        ++searches;
        // Once this is set, a return rebuilds only the race line. The picture and the chosen
        // option stay as the user left them.
        f.rating.searchdone = true;
        return true;
    };
    hooks.prominence = [] { return true; };
    PrPV screen(f.race, f.rating, hooks);
    showModally(screen, [&](PrPV& s) {
        QTest::mouseClick(option(s, 1), Qt::LeftButton);
        const QStringList always = pictureLines(s);
        ASSERT_EQ(always.first(), QStringLiteral("Suggested 3 Horse AlWays bet"));
        // The date is changed before each return as a probe: the race line shows the new date only
        // if the activation ran, which separates an activation that spares the picture from none
        // at all.
        f.race.racedatelong = QStringLiteral("6-April-2002");
        QTest::mouseClick(control<QPushButton>(s, QStringLiteral("Command5")), Qt::LeftButton);
        EXPECT_EQ(searches, 1);
        EXPECT_EQ(pictureLines(s), always);
        EXPECT_TRUE(option(s, 1)->isChecked());
        EXPECT_TRUE(control<QLabel>(s, QStringLiteral("Label1"))->text().contains(QStringLiteral(" on 6-April-2002 ")));

        // Every later return too.
        f.race.racedatelong = QStringLiteral("7-April-2002");
        // This hook does not touch searchdone. The flag is still set from the search, so it holds
        // for returns from other screens as well.
        QTest::mouseClick(control<QPushButton>(s, QStringLiteral("First")), Qt::LeftButton);
        EXPECT_EQ(pictureLines(s), always);
        EXPECT_TRUE(option(s, 1)->isChecked());
        EXPECT_TRUE(control<QLabel>(s, QStringLiteral("Label1"))->text().contains(QStringLiteral(" on 7-April-2002 ")));
    });
}

TEST(PrPV, WindowActivationAndClosingMessageBoxesRedrawNothing)
{
    RatedFixture f;
    // A race without time-graph data: every drawing of the seeding shows the manual-mode message.
    ASSERT_TRUE(QFile::remove(timeGraphFilePath(f.race)));
    PrPV screen(f.race, f.rating);
    showModally(screen, [&](PrPV& s) {
        EXPECT_EQ(f.messages.texts(), QStringList{kManualModeText});
        // A view other than the seeding is put in the picture, so an unwanted activation would
        // change the lines as well as add a message.
        QTest::mouseClick(option(s, 3), Qt::LeftButton);
        const QStringList winPlace = pictureLines(s);
        // sendEvent delivers at once, so each handler has finished before the next event goes out.
        // Hiding and showing afterwards covers the real show as well as the made-up one.
        for (QEvent::Type type : {QEvent::WindowActivate, QEvent::ActivationChange, QEvent::Show}) {
            QEvent event(type);
            QApplication::sendEvent(&s, &event);
        }
        s.hide();
        s.show();
        QApplication::processEvents();
        // A closing message box gives the window back its activation just as a closed screen does,
        // but it must not count as a return.
        showMessage(QStringLiteral("Another box"), kProductTitle);
        QApplication::processEvents();
        EXPECT_EQ(f.messages.texts(), (QStringList{kManualModeText, QStringLiteral("Another box")}));
        EXPECT_EQ(pictureLines(s), winPlace);
    });
}

TEST(PrPV, JockeySwitchRatesAgainWithoutAndWithTheJockeyPoints)
{
    RatedFixture f;
    // Each rating row's rating is its runner's total without or with its jockey points.
    auto expectTotals = [&](bool jockeyout) {
        // Equal sizes are required first, since a rating row without a matching runner would
        // otherwise pass unnoticed. A failure here leaves the lambda, not the whole test.
        ASSERT_EQ(f.rating.ratings.size(), f.race.rated.size());
        for (const RunnerRecord& row : f.rating.ratings)
            for (const EntryRecord& runner : f.race.rated)
                if (runner.TabNumber == row.TabNumber) {
                    EXPECT_EQ(row.Rating, ratingTotalOf(runner, jockeyout)) << row.TabNumber;
                }
    };
    // If no runner had jockey points, both totals would be equal and the switch could do nothing
    // without any check failing.
    bool jockeyPointsCount = false;
    for (const EntryRecord& runner : f.race.rated)
        jockeyPointsCount = jockeyPointsCount || ratingTotalOf(runner, true) != ratingTotalOf(runner, false);
    ASSERT_TRUE(jockeyPointsCount) << "the fixture's jockeys must earn points";

    PrPV screen(f.race, f.rating);
    showModally(screen, [&](PrPV& s) {
        auto* box = control<QCheckBox>(s, QStringLiteral("Jockonoff"));
        // Moves away from the seeding, so that the switch has to bring back option 0, its picture
        // and the focus.
        QTest::mouseClick(option(s, 1), Qt::LeftButton);

        QTest::mouseClick(box, Qt::LeftButton);
        // A ticked box means that the jockey points are left out: checked goes with jockeyout
        // true.
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(box->text(), QStringLiteral("Jockey rating not included"));
        EXPECT_TRUE(f.rating.jockeyout);
        EXPECT_EQ(f.rating.ratingview, RatingView::WholeField);
        expectTotals(true);
        QStringList lines = pictureLines(s);
        EXPECT_EQ(lines.first(), kSeedingHeading);
        // The last line is blank, so the jockey line is the one before it.
        EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("------>Jockey rating not included<------"));
        EXPECT_TRUE(option(s, 0)->isChecked());
        EXPECT_EQ(s.focusWidget(), option(s, 0));

        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_FALSE(box->isChecked());
        // The caption set by the switch has no full stop, unlike the "Jockey rating included." the
        // screen starts with.
        EXPECT_EQ(box->text(), QStringLiteral("Jockey rating included"));
        EXPECT_FALSE(f.rating.jockeyout);
        expectTotals(false);
        lines = pictureLines(s);
        EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("***** Jockey rating included*****"));
    });
}

TEST(PrPV, ClickingThroughTheFourViewsOnARatedRace)
{
    RatedFixture f;
    ASSERT_EQ(f.rating.ratings.size(), 8u);
    PrPV screen(f.race, f.rating);
    showModally(screen, [&](PrPV& s) {
        // sizeLeft is the font size the surface keeps after the view is drawn. The seeding comes
        // last because it is already selected when the screen opens; only after another choice
        // does a click on it change the selection.
        const struct {
            int option;
            const char* firstLine;
            double sizeLeft;
        } views[] = {
            {1, "Suggested 3 Horse AlWays bet", 6},
            {2, "Leg 1", 8},
            {3, "Top 2 Horses for Win/Place", 6},
            {0, "Suggested seeding for up to 6 Horses", 8},
        };
        // Scramble the rating rows: the seeding option sorts them again.
        std::reverse(f.rating.ratings.begin(), f.rating.ratings.end());
        for (const auto& v : views) {
            QTest::mouseClick(option(s, v.option), Qt::LeftButton);
            EXPECT_TRUE(option(s, v.option)->isChecked());
            const QStringList lines = pictureLines(s);
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.first(), QString::fromLatin1(v.firstLine));
            EXPECT_EQ(s.picture().surface().fontSize(), v.sizeLeft) << v.option;
            // Every view names the first pick.
            EXPECT_TRUE(lines.join(u'\n').contains(f.rating.top6.slot(1).Name.trimmed())) << v.option;
        }
        EXPECT_EQ(f.rating.ratingview, RatingView::WholeField);
        for (std::size_t i = 1; i < f.rating.ratings.size(); ++i)
            EXPECT_GE(f.rating.ratings[i - 1].Rating, f.rating.ratings[i].Rating);
        // The slots' runners have their figures cut: whole dollars.
        for (int n = 1; n <= 6; ++n) {
            // A slot holds its TAB as text, so it is turned into a number to find the runner's
            // rating row.
            const int tab = static_cast<int>(numberOfText(f.rating.top6.slot(n).Tab));
            for (const RunnerRecord& row : f.rating.ratings)
                if (row.TabNumber == tab) {
                    // raw() counts in fractions of one Scale-th, so a remainder of 0 means a whole
                    // number of dollars.
                    EXPECT_EQ(row.DollarAverage.raw() % Currency::Scale, 0);
                }
        }

        // Saves a picture of the seeding view to the path in this environment variable. Without
        // the variable the step is skipped, and no check depends on it.
        if (qEnvironmentVariableIsSet("TARVEX_SCREENSHOT")) {
            QTest::mouseClick(option(s, 0), Qt::LeftButton);
            s.grab().save(qEnvironmentVariable("TARVEX_SCREENSHOT"));
        }
    });
}

TEST(PrPV, PrintTopSixGoBackHelpAndF1)
{
    RatedFixture f;
    {
        PrPV screen(f.race, f.rating);
        const int result = showModally(screen, [&](PrPV& s) {
            // Printing is not done by the screen: the button closes it with Accepted and sets
            // printtop6 for the caller to act on.
            QTest::mouseClick(control<QPushButton>(s, QStringLiteral("Command2")), Qt::LeftButton);
            EXPECT_FALSE(s.isVisible());
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_TRUE(f.rating.printtop6);
    }
    // Cleared so that the check at the end shows that help and Go back leave it alone.
    f.rating.printtop6 = false;
    {
        PrPV screen(f.race, f.rating);
        const int result = showModally(screen, [&](PrPV& s) {
            QTest::mouseClick(control<QPushButton>(s, QStringLiteral("Command3")), Qt::LeftButton);
            const QString helpFile = f.race.appfolder + QStringLiteral("Tarvex V2002.hlp");
            ASSERT_EQ(f.dialogs.helpRequests().size(), 1u);
            EXPECT_EQ(f.dialogs.helpRequests().back(), std::make_pair(helpFile, 800));
            // F1 must open the topic of the control that has the focus, not the one of the screen.
            // The topics differ from control to control, so a fixed number would fail.
            const struct {
                const char* control;
                int context;
            } keys[] = {{"Showoption_1", 801}, {"Showoption_2", 802}, {"Jockonoff", 803}, {"Command2", 807},
                        {"Picture1", 800}, {"Command4", 100}};
            for (const auto& k : keys) {
                QWidget* w = control<QWidget>(s, QString::fromLatin1(k.control));
                // Command4 is disabled here because no action was given for it, and a disabled
                // control cannot take the focus.
                w->setEnabled(true);
                w->setFocus();
                QTest::keyClick(w, Qt::Key_F1);
                EXPECT_EQ(f.dialogs.helpRequests().back(), std::make_pair(helpFile, k.context)) << k.control;
            }
            // Escape does not close the screen; Go back does, also by Enter when it has the focus.
            QTest::keyClick(option(s, 0), Qt::Key_Escape);
            EXPECT_TRUE(s.isVisible());
            QPushButton* goBack = control<QPushButton>(s, QStringLiteral("Command1"));
            // The focus is moved on purpose: Enter is expected to press Go back when it is the
            // focused button.
            goBack->setFocus(Qt::TabFocusReason);
            QTest::keyClick(goBack, Qt::Key_Return);
            EXPECT_FALSE(s.isVisible());
        });
        // Go back ends with the same result as simply leaving the screen, so only Accepted
        // together with printtop6 means printing.
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_FALSE(f.rating.printtop6);
    }
}

TEST(PrPV, TimeGraphsReadTheDataThenShowTheGraphScreenThenActivate)
{
    RatedFixture f;
    // Takes one entry for each call with the number of rows at that moment, so a single comparison
    // checks both how often the graph screen was shown and what it found.
    std::vector<int> rowsWhenShown;
    PrPVHooks hooks;
    hooks.showdataviewtop10 = [&] {
        rowsWhenShown.push_back(f.race.timegraph.rowCount);
        return true;
    };
    PrPV screen(f.race, f.rating, hooks);
    showModally(screen, [&](PrPV& s) {
        QTest::mouseClick(option(s, 3), Qt::LeftButton);
        // The tables are emptied just before the click. Nine rows in the hook then prove that the
        // file was read before the graph screen was shown; reading it afterwards would record 0.
        f.race.timegraph.clear();
        QTest::mouseClick(control<QPushButton>(s, QStringLiteral("Command4")), Qt::LeftButton);
        EXPECT_EQ(rowsWhenShown, std::vector<int>{9});
        EXPECT_EQ(pictureLines(s).first(), kSeedingHeading);
        EXPECT_TRUE(option(s, 0)->isChecked());
    });
}

TEST(PrPV, ScreenReadersReadPlainNamesAndTheJockeySwitchTogglesAsAClickDoes)
{
    RatedFixture f;
    PrPV screen(f.race, f.rating);
    showModally(screen, [&](PrPV& s) {
        // Checks the names of all controls as read aloud, after the activation has written its
        // texts.
        tarvex::testing::expectPlainAccessibleNames(s);
        auto* box = control<QCheckBox>(s, QStringLiteral("Jockonoff"));
        tarvex::testing::accessibleAction(box, QAccessibleActionInterface::toggleAction());
        EXPECT_FALSE(f.rating.jockeyout); // the action answered before its click ran
        // The accessible action only queues the click, so the switch and the new rating take
        // effect here and not in the call above.
        tarvex::testing::runQueuedClicks();
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(f.rating.jockeyout);
        EXPECT_EQ(tarvex::testing::accessibleText(box), QStringLiteral("Jockey rating not included"));
        EXPECT_EQ(pictureLines(s)[pictureLines(s).size() - 2], QStringLiteral("------>Jockey rating not included<------"));
        // The second toggle must bring back both the rating and the announced name, which shows
        // that the name follows the caption in both directions.
        tarvex::testing::accessibleAction(box, QAccessibleActionInterface::toggleAction());
        tarvex::testing::runQueuedClicks();
        EXPECT_FALSE(f.rating.jockeyout);
        EXPECT_EQ(tarvex::testing::accessibleText(box), QStringLiteral("Jockey rating included"));
    });
}
