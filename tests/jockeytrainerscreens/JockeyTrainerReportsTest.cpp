// The jockey and trainer reports on the report view: what the analysis screen and the horse form show,
// the horse form's message when nothing is chosen, the printed copies equal to the screen's rows, and a
// cut file named once.
#include "analysis/screens/Report.h"
#include "jockeytrainer/JockeyTrainerFile.h"
#include "jockeytrainer/screens/JockeyTrainerReports.h"
#include "platform/Messages.h"
#include "platform/ScriptedPrinting.h"
#include "platform/ui/PictureBox.h"

#include "fixtures/RaceFixture.h"
#include "fixtures/ScreenDriving.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// Each test builds its own race in a temporary directory. The directory is declared first, so it
// is destroyed last, after the race state whose paths point into it.
struct RaceWithChoices {
    QTemporaryDir dir;
    RaceState race;
    ResultsState results;

    RaceWithChoices()
    {
        // The trailing slash is needed because file names are appended directly, as in appfolder +
        // "Tarvex V2002.hlp".
        race.appfolder = dir.path() + u'/';
        race.chooseRaceFile(dir.filePath(QStringLiteral("Belmont 04_05_02 R_3.TVX")));
        // Sets how many blank records a newly made file gets, here four.
        race.horsecount = 4;
        race.racedatelong = QStringLiteral("5-April-2002");
        // The length keeps its short unit here; the reports turn "1200 m" into "over 1200 metres"
        // in the caption and the printed heading.
        race.raceDetailTexts = [] {
            RaceDetailTexts boxes;
            boxes.venue = QStringLiteral("BELMONT");
            boxes.raceNumber = QStringLiteral("3");
            boxes.raceLength = QStringLiteral("1200 m");
            return boxes;
        };
    }

    // Joins the encoded records with no header or separator. At 251 bytes each, the second record
    // starts at byte 251. Call it before showing a report; a test that skips it starts without the
    // file.
    void store(const std::vector<JockeyTrainerRecord>& records)
    {
        QByteArray bytes;
        for (const JockeyTrainerRecord& r : records)
            bytes += r.encode();
        fixtures::writeBytes(race.racebase + QStringLiteral("JTF"), bytes);
    }

    // Shows report `kind` as the horse form does and prints it in `copies` copies from the view; the
    // lines the view showed. False when no view was shown.
    bool showAndPrint(int kind, ScriptedPrinting& printing, int copies, QStringList& onScreen)
    {
        registerJockeyTrainerPrinting(race, results);
        // The hook drives the view while showJockeyTrainerReport is still running, so it must be
        // in place before that call. If no view opens it never runs, and onScreen keeps what it
        // held.
        ModalHookScope guard([&](QDialog& d) {
            auto& view = static_cast<Report&>(d);
            onScreen = view.picture().log().lines();
            // The answer has to be waiting before Command1 is clicked, because printing asks for
            // the number of copies during that click.
            printing.answerCopies(copies);
            view.Command1_Click();
            view.Command2_Click();
        });
        return showJockeyTrainerReport(race, results, kind, ReportFrom::HorseForm, nullptr);
    }
};

// The figures are derived from the tab so that rows differ: tab 2 gives 12 jockey rides, 22
// trainer starts and 2 combination starts. Fields not set here keep their blank values.
JockeyTrainerRecord chosen(int tab, std::int16_t kind, const QString& jockey, const QString& trainer)
{
    JockeyTrainerRecord r = blankJockeyTrainerRecord(tab);
    r.Choice = kind;
    r.JockeyName = jockey;
    r.TrainerName = trainer;
    r.JockeyRides = Currency::fromInt(10 + tab);
    r.TrainerStarts = Currency::fromInt(20 + tab);
    r.ComboStarts = Currency::fromInt(tab);
    return r;
}

} // namespace

// Unlike the horse form, the analysis screen opens the view when no pair was saved, and no message
// appears.
TEST(JockeyTrainerReports, TheAnalysisScreenShowsThePairsEvenWithoutRows)
{
    ScriptedMessages messages;
    RaceWithChoices r; // no file yet: it is made with blank records
    QStringList shown;
    QString caption;
    ModalHookScope guard([&](QDialog& d) {
        auto& view = static_cast<Report&>(d);
        caption = view.windowTitle();
        shown = view.picture().log().lines();
        // isHidden tells whether the button itself was hidden, whatever the state of its parent; a
        // plain visibility check would also pass on a view not yet shown.
        EXPECT_TRUE(control<QWidget>(view, "Command3")->isHidden());
        view.Command2_Click();
    });
    EXPECT_TRUE(showJockeyTrainerReport(r.race, r.results, ReportKind::JockeyTrainerPairs, ReportFrom::AnalysisScreen, nullptr));
    EXPECT_EQ(r.results.reportkind, ReportKind::JockeyTrainerPairs);
    EXPECT_EQ(caption, "Current track: BELMONT Race 3 on 5-April-2002 over 1200 metres");
    ASSERT_GE(shown.size(), 4);
    EXPECT_EQ(shown[0], "Win place strike rate for Jockey / Trainer combination");
    EXPECT_TRUE(shown[2].startsWith("TABJockey / Trainer"));
    // The missing file was written with one 251-byte blank record for each of the four horses,
    // 1004 bytes.
    EXPECT_EQ(fixtures::readBytes(r.race.racebase + QStringLiteral("JTF")).size(), 4 * 251);
    EXPECT_TRUE(messages.shown().empty());
}

// Each case stores one record of a kind its report leaves out: jockey-only for the trainers
// report, trainer-only for the other two. The file therefore exists and holds a choice, yet the
// report has no row.
TEST(JockeyTrainerReports, TheHorseFormSaysSoWhenNothingOfTheKindWasSaved)
{
    struct Case {
        int kind;
        const char* first;
    };
    for (const Case& c : {Case{ReportKind::JockeyTrainerPairs, "You have not selected and saved any Jockey/Trainer."},
                          Case{ReportKind::AllJockeys, "You have not selected and saved any Jockey."},
                          Case{ReportKind::AllTrainers, "You have not selected and saved any Trainer."}}) {
        // Made anew in each round, so the count of one message below belongs to this case alone.
        ScriptedMessages messages;
        RaceWithChoices r;
        // A trainer-only runner is no row of the pairs or jockeys reports; nothing at all for the trainers.
        r.store({chosen(1, c.kind == ReportKind::AllTrainers ? JTKind::JockeyOnly : JTKind::TrainerOnly, "J A", "T B")});
        int views = 0;
        // Should a view open after all, it is counted and rejected, so the test fails instead of
        // waiting in a modal loop.
        ModalHookScope guard([&](QDialog& d) { ++views; d.reject(); });
        EXPECT_FALSE(showJockeyTrainerReport(r.race, r.results, c.kind, ReportFrom::HorseForm, nullptr));
        EXPECT_EQ(views, 0);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.lastText(), QString::fromLatin1(c.first) + "\rSuggest you select all of them, then do a report.");
        EXPECT_EQ(messages.shown()[0].title, kProductTitle);
        EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Information);
        EXPECT_EQ(messages.shown()[0].helpFile, r.race.appfolder + "Tarvex V2002.hlp");
        EXPECT_EQ(messages.shown()[0].helpContext, 300);
    }
}

// The three records cover each kind of choice. The trainers report must take the pair and the
// trainer-only record and leave out the jockey-only one.
TEST(JockeyTrainerReports, PrintMakesOneDocumentPerCopyWithTheScreensRows)
{
    ScriptedMessages messages;
    ScriptedPrinting printing;
    RaceWithChoices r;
    r.store({chosen(1, JTKind::Pair, "J SMITH", "T BROWN"), chosen(2, JTKind::TrainerOnly, "", "T GREEN"),
             chosen(3, JTKind::JockeyOnly, "B JONES", "")});

    QStringList onScreen;
    ASSERT_TRUE(r.showAndPrint(ReportKind::AllTrainers, printing, 3, onScreen));
    ASSERT_EQ(printing.jobCount(), 3);
    const QString heading = "Report for: BELMONT Race 3 on 5-April-2002 over 1200 metres on " +
                            QDate::currentDate().toString(QStringLiteral("dd-MMMM-yyyy"));
    // Jobs are numbered from 1. Each copy is a complete document with its own heading and a single
    // end, not a repeat within one job.
    for (int job = 1; job <= 3; ++job) {
        const QStringList printed = printing.job(job).lines();
        ASSERT_GE(printed.size(), 3);
        EXPECT_EQ(printed[1], heading);
        // The first three printed lines belong to the page heading, so the rows shared with the
        // screen start at index 3.
        EXPECT_EQ(printed.mid(3), onScreen) << job;
        EXPECT_EQ(printing.job(job).log().count(DrawItem::Kind::EndDoc), 1);
    }
    EXPECT_TRUE(onScreen.join('\n').contains("T GREEN"));
    EXPECT_FALSE(onScreen.join('\n').contains("B JONES"));
    EXPECT_TRUE(messages.shown().empty());
}

// One showing and two printed copies must together give a single message about the file.
TEST(JockeyTrainerReports, ACutFileIsNamedOnceAndItsWholeRecordsReported)
{
    ScriptedMessages messages;
    ScriptedPrinting printing;
    RaceWithChoices r;
    r.store({chosen(1, JTKind::Pair, "J SMITH", "T BROWN"), chosen(2, JTKind::Pair, "B JONES", "T GREEN")});
    const QString path = r.race.racebase + QStringLiteral("JTF");
    // Two whole records and 40 zero bytes make 542 bytes; 542 less 2 * 251 leaves the 40 bytes the
    // message names.
    const QByteArray cut = fixtures::readBytes(path) + QByteArray(40, '\0');
    fixtures::writeBytes(path, cut);
    QStringList onScreen;
    ASSERT_TRUE(r.showAndPrint(ReportKind::JockeyTrainerPairs, printing, 2, onScreen));
    ASSERT_EQ(messages.shown().size(), 1u) << messages.texts().join(u'|').toStdString();
    EXPECT_TRUE(messages.lastText().startsWith("The jockey/trainer file\n" + jockeyTrainerFilePath(r.race) +
                                               "\nends in 40 bytes"))
        << messages.lastText().toStdString();
    EXPECT_EQ(messages.shown()[0].title, kProductTitle);
    EXPECT_EQ(printing.jobCount(), 2);
    // The last whole record, just before the cut, appears on exactly one line.
    EXPECT_TRUE(onScreen.filter(QStringLiteral("B JONES")).size() == 1) << onScreen.join(u'\n').toStdString();
    // Reporting leaves the file as it was: the odd bytes are neither trimmed nor filled up to a
    // record.
    EXPECT_EQ(fixtures::readBytes(path), cut);
}
