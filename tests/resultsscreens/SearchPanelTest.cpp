// The strike-rate search panel on the analysis screen, headless: the race-type lists at load, the
// criteria lists and Reset all, Show strike rate with its listing on the report view, the messages for
// no match and no criterion, a cut results file named once, and the results-file dialog with its
// four-letter track check.
#include "analysis/screens/PrPV.h"
#include "analysis/screens/Report.h"
#include "fixtures/QStringPrinting.h"
#include "fixtures/RatedRace.h"
#include "fixtures/ScreenDriving.h"
#include "fixtures/TempHome.h"
#include "fixtures/results/ResultsWriter.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ScriptedPrinting.h"
#include "platform/ui/PictureBox.h"
#include "rating/RatedList.h"
#include "results/SearchListing.h"
#include "results/screens/SearchPanel.h"

#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// A Belmont race and a data folder that knows the track: the venue list, three race types and a
// results file of four races of eight runners (TAB n rated n, the winner TAB 1 at $4, TAB 2 second).
struct PanelFixture {
    fixtures::TempHome home;
    QTemporaryDir raceDir;
    RaceState race;
    RatingState rating;
    ResultsState results;
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    PrPVHooks hooks;

    explicit PanelFixture(const QStringList& raceTypes = {QStringLiteral("Type,Code"), QStringLiteral("All,0"),
                                                          QStringLiteral("Maiden,1"), QStringLiteral("Handicap,2")})
    {
        fixtures::loadRace(race,
                           fixtures::preparedRace(QStringLiteral("Belmont"), QStringLiteral("04_05_02"), 3, 8).withTimeGraph(),
                           raceDir.path(), QStringLiteral("BELMONT 04_05_02 R_3"));
        rerateall(race, rating);
        fixtures::seedFromRated(race, rating);
        fixtures::writeListFile(home.data() + QStringLiteral("Rev8list.txt"), {QStringLiteral("BELMONT,BELM")});
        fixtures::writeListFile(home.data() + QStringLiteral("BELMRT.csv"), raceTypes);
        std::vector<ResultRecord> records;
        for (int r = 0; r < 4; ++r)
            for (int tab = 1; tab <= 8; ++tab) {
                ResultRecord x = fixtures::result(tab, tab);
                x.Rating = static_cast<std::int16_t>(tab);
                x.StartingPrice = Currency::fromInt(4);
                x.RaceType = static_cast<std::int16_t>(r % 2 + 1);
                records.push_back(x);
            }
        fixtures::writeResultsFile(home.data() + QStringLiteral("BELM.TXD"), records);
        SearchPanel(race, rating, results).addHooks(hooks);
        results.printers.registerKind(ReportKind::SearchResults, [this](DrawingSurface& s) {
            printSearchResults(s, results, race.raceDetails().venue, QDate::currentDate());
        });
    }
};

QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Runs Show strike rate; `view` receives the report view while it is shown. Returns what the hook returned.
bool showStrikeRate(PanelFixture& f, PrPV& screen, const std::function<void(Report&)>& view = {})
{
    ModalHookScope modal([&](QDialog& d) {
        auto* report = qobject_cast<Report*>(&d);
        ASSERT_NE(report, nullptr);
        if (view)
            view(*report);
        report->Command2_Click();
    });
    return f.hooks.showStrikeRate(screen);
}

TEST(SearchPanel, LoadsTheTracksRaceTypesInStep)
{
    PanelFixture f;
    PrPV screen(f.race, f.rating, f.hooks);
    EXPECT_EQ(items(screen.criteriaList(Criterion::RaceType)),
              (QStringList{"-0-", "All", "Maiden", "Handicap"}));
    EXPECT_EQ(items(screen.raceTypeCodes()), (QStringList{"-0-", "0", "1", "2"}));
    EXPECT_TRUE(screen.noDataLabel()->isHidden());
    EXPECT_EQ(f.race.resultfile, f.home.data() + QStringLiteral("BELM.TXD"));
    EXPECT_EQ(f.results.resultbase, f.home.data() + QStringLiteral("BELM"));
}

TEST(SearchPanel, ATrackWithoutRaceTypesShowsNoDataAndForgetsItsResultsFile)
{
    PanelFixture f({QStringLiteral("Type,Code"), QStringLiteral("All,0")});
    PrPV screen(f.race, f.rating, f.hooks);
    EXPECT_FALSE(screen.noDataLabel()->isHidden());
    EXPECT_TRUE(f.race.resultfile.isEmpty());

    // A venue the list does not name: nothing is made but the venue list.
    PanelFixture unknown;
    unknown.race.thisrace.Venue = QStringLiteral("NOWHERE");
    const QStringList before = QDir(unknown.home.data()).entryList(QDir::Files);
    PrPV other(unknown.race, unknown.rating, unknown.hooks);
    EXPECT_FALSE(other.noDataLabel()->isHidden());
    EXPECT_EQ(QDir(unknown.home.data()).entryList(QDir::Files), before);
}

TEST(SearchPanel, FillsTheListsOnceAndResetAllSetsThemBack)
{
    PanelFixture f;
    PrPV screen(f.race, f.rating, f.hooks);
    screen.Form_Activate();
    screen.Form_Activate();
    EXPECT_EQ(screen.criteriaList(Criterion::Hash)->count(), 7);
    EXPECT_EQ(screen.criteriaList(Criterion::Tab)->count(), 21);
    EXPECT_TRUE(screen.criteriaList(Criterion::Hash)->isEnabled());
    EXPECT_TRUE(control<QPushButton>(screen, "Command5")->isEnabled());

    select(screen, "Ratelist", 3);
    select(screen, "RaceTypeList", 2);
    f.results.tally.assign(6, TallyRow());
    clickButton(&screen, "Command6");
    for (int k = 1; k <= Criterion::Count; ++k)
        EXPECT_EQ(screen.criteriaList(k)->currentIndex(), 0) << k;
    EXPECT_TRUE(f.results.tally.empty());
}

TEST(SearchPanel, ShowStrikeRateListsTheSearchOnTheReportView)
{
    PanelFixture f;
    PrPV screen(f.race, f.rating, f.hooks);
    screen.Form_Activate();
    select(screen, "Ratelist", 11);     // R1-R5
    select(screen, "RaceTypeList", 2);  // Maiden, code 1: races 1 and 3
    ScriptedPrinting printing;
    QStringList listing;
    bool searchButtons = false;
    QString caption;
    EXPECT_TRUE(showStrikeRate(f, screen, [&](Report& view) {
        listing = view.picture().log().lines();
        searchButtons = !control<QWidget>(view, "Command3")->isHidden();
        caption = view.windowTitle();
        view.Command1_Click();
    }));
    EXPECT_TRUE(f.rating.searchdone);
    EXPECT_EQ(f.results.reportkind, ReportKind::SearchResults);
    EXPECT_TRUE(searchButtons);
    EXPECT_EQ(caption, QStringLiteral("Current track: BELMONT Race 3 on 5-April-2002 over 1400 metres"));
    ASSERT_GE(listing.size(), 6);
    EXPECT_EQ(listing[1], QStringLiteral("Search results for: _R1-R5_Maiden"));
    // Two races, TABs 1 to 5 of each: 2 winners, 2 seconds, 2 thirds, 4 others, over the 10 runners;
    // $4 wins, place 4/3.
    EXPECT_EQ(listing[5], QStringLiteral("22241020%60%$4$1.33"));
    ASSERT_EQ(printing.jobCount(), 1);
    EXPECT_TRUE(printing.job(1).lines().contains(QStringLiteral("Search results for: _R1-R5_Maiden")));
    // The panel's own Show strike rate button reaches the same search.
    EXPECT_TRUE(control<QPushButton>(screen, "Command5")->isEnabled());
}

TEST(SearchPanel, TheFirstRaceTypeFiltersByItsCodeUnlessItsCodeIsZero)
{
    struct Case {
        QStringList raceTypes;
        const char* label;
        const char* figures;
    };
    const Case cases[] = {
        // "All,0" first: every race, 4 races of 8 runners.
        {{"Type,Code", "All,0", "Maiden,1", "Handicap,2"}, "All", "444203212%37%$4$1.33"},
        // "Maiden,1" first: races 1 and 3 only.
        {{"Type,Code", "Maiden,1", "Handicap,2"}, "Maiden", "222101612%37%$4$1.33"},
    };
    for (const Case& c : cases) {
        PanelFixture f(c.raceTypes);
        PrPV screen(f.race, f.rating, f.hooks);
        screen.Form_Activate();
        select(screen, "RaceTypeList", 1);
        QStringList listing;
        EXPECT_TRUE(showStrikeRate(f, screen, [&](Report& view) { listing = view.picture().log().lines(); }));
        ASSERT_GE(listing.size(), 6) << c.label;
        EXPECT_EQ(listing[1], QStringLiteral("Search results for: _") + QString::fromLatin1(c.label));
        EXPECT_EQ(listing[5], QString::fromLatin1(c.figures)) << c.label;
    }
}

TEST(SearchPanel, ACutResultsFileIsNamedOnceAndItsWholeRecordsSearched)
{
    PanelFixture f;
    const QString path = f.home.data() + QStringLiteral("BELM.TXD");
    const QByteArray cut = fixtures::readBytes(path) + QByteArray(1, '\x7f');
    fixtures::writeBytes(path, cut);
    PrPV screen(f.race, f.rating, f.hooks);
    screen.Form_Activate();
    select(screen, "Ratelist", 11);    // R1-R5
    select(screen, "RaceTypeList", 2); // Maiden
    QStringList listing;
    EXPECT_TRUE(showStrikeRate(f, screen, [&](Report& view) { listing = view.picture().log().lines(); }));
    ASSERT_EQ(f.messages.shown().size(), 1u);
    EXPECT_EQ(f.messages.lastText(), "The results file\n" + path +
                                         "\nends in 1 byte that is not a whole record of 161 bytes.\n\n"
                                         "Only its 32 whole records are used; the file is left as it is.");
    EXPECT_EQ(f.messages.shown()[0].title, QStringLiteral("Tarvex for Horses"));
    ASSERT_GE(listing.size(), 6);
    EXPECT_EQ(listing[5], QStringLiteral("22241020%60%$4$1.33")); // as for the whole file
    EXPECT_EQ(fixtures::readBytes(path), cut);
}

TEST(SearchPanel, ACriterionWithoutMatchStopsTheSearch)
{
    PanelFixture f;
    PrPV screen(f.race, f.rating, f.hooks);
    screen.Form_Activate();
    select(screen, "L2Flist", 1);  // 1-3: every record has 8 points
    select(screen, "FCList", 1);
    int shown = 0;
    EXPECT_FALSE(showStrikeRate(f, screen, [&](Report&) { ++shown; }));
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(f.messages.shown().size(), 1u);
    const MessageRequest& m = f.messages.shown()[0];
    EXPECT_EQ(m.text, QStringLiteral("There was no match for: L2F1-3"));
    EXPECT_EQ(m.title, QStringLiteral("Tarvex for Horses"));
    EXPECT_EQ(m.icon, MsgIcon::Information);
    EXPECT_EQ(screen.focusWidget(), screen.criteriaList(Criterion::LastTwo));
    EXPECT_FALSE(f.results.chosen(Criterion::FinishCalc));
    EXPECT_EQ(f.results.row(1).FinishCalcKey.trimmed(), QString());
}

TEST(SearchPanel, ASearchWithoutCriteriaAsksForOne)
{
    PanelFixture f;
    PrPV screen(f.race, f.rating, f.hooks);
    screen.Form_Activate();
    EXPECT_FALSE(showStrikeRate(f, screen));
    ASSERT_EQ(f.messages.shown().size(), 1u) << f.messages.texts().join(u'|').toStdString();
    EXPECT_EQ(f.messages.lastText(), QStringLiteral("Choose at least one criterion"));
    EXPECT_EQ(f.messages.shown()[0].icon, MsgIcon::Information);
}

TEST(SearchPanel, TheResultsFileDialogChecksTheTrack)
{
    PanelFixture f;
    PrPV screen(f.race, f.rating, f.hooks);
    screen.Form_Activate();
    f.race.resultfile.clear();
    select(screen, "Ratelist", 11);    // R1-R5
    select(screen, "RaceTypeList", 3); // Handicap: cleared by the dialog's reload, so not applied

    // Cancel ends the whole search: nothing listed, nothing said.
    f.dialogs.cancelDialog();
    EXPECT_FALSE(showStrikeRate(f, screen));
    EXPECT_TRUE(f.messages.shown().empty());
    ASSERT_EQ(f.dialogs.openRequests().size(), 1u);
    const OpenFileRequest& request = f.dialogs.openRequests()[0];
    EXPECT_EQ(request.title, QStringLiteral("Current track: BELMONT. Select data file."));
    EXPECT_EQ(request.folder, f.home.data());
    EXPECT_EQ(request.filter, QStringLiteral("Tarvex* horse form data files(*.TXD)|*.TXD"));

    // Another track's file: the question; No asks again, Yes takes it.
    const QString other = f.home.data() + QStringLiteral("OTHER.TXD");
    fixtures::writeResultsFile(other, {fixtures::result(1, 1)});
    f.dialogs.chooseFile(other);
    f.messages.answer(MsgAnswer::No);
    f.dialogs.chooseFile(other);
    f.messages.answer(MsgAnswer::Yes);
    EXPECT_TRUE(showStrikeRate(f, screen));
    ASSERT_EQ(f.messages.shown().size(), 2u);
    const MessageRequest& question = f.messages.shown()[0];
    EXPECT_EQ(question.text, QStringLiteral("You are looking at BELMONT\rYou are about to open OTHER\rProceed anyway?"));
    EXPECT_EQ(question.title, QStringLiteral("Tarvex*  for Horses"));
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.defaultButton, MsgAnswer::No);
    EXPECT_EQ(f.race.resultfile, other);
    EXPECT_EQ(f.results.resultbase, f.home.data() + QStringLiteral("OTHER"));
    // The race types came from the chosen track's list (made empty), and none is chosen.
    EXPECT_TRUE(QFileInfo(f.home.data() + QStringLiteral("OTHERRT.csv")).isFile());
    EXPECT_EQ(items(screen.criteriaList(Criterion::RaceType)), QStringList{"-0-"});

    // The race's own track's file is taken without a question.
    f.race.resultfile.clear();
    f.messages.clear();
    f.dialogs.chooseFile(f.home.data() + QStringLiteral("BELM.TXD"));
    EXPECT_TRUE(showStrikeRate(f, screen));
    EXPECT_TRUE(f.messages.shown().empty());
}

} // namespace
