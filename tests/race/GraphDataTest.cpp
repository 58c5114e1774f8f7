// The analysis screen's reader of the time-graph data, on a fixture race.
#include "fixtures/RaceFixture.h"
#include "platform/Messages.h"
#include "platform/TextNumber.h"
#include "race/GraphData.h"
#include "race/RaceCodes.h"
#include "race/RaceFiles.h"
#include "race/TimeGraphFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

struct FixtureRace {
    QTemporaryDir dir;
    fixtures::RaceFixture race = fixtures::preparedRace(QStringLiteral("Northfield"), QStringLiteral("04_05_02"), 3, 6);
    RaceState state;

    FixtureRace()
    {
        race.horses[1].Status = EntryStatus::FirstStart; // TAB 2: no row
        race.horses[3].SavedStatus = race.horses[3].Status;
        race.horses[3].Status = EntryStatus::Scratched;  // TAB 4
        race.withTimeGraph();
        // The file's rows in reverse TAB order.
        TimeGraphTables& t = *race.timeGraph;
        for (int r = 1; r <= t.rowCount / 2; ++r) {
            std::swap(t.rows[static_cast<std::size_t>(r - 1)], t.rows[static_cast<std::size_t>(t.rowCount - r)]);
            std::swap(t.summary[static_cast<std::size_t>(r - 1)], t.summary[static_cast<std::size_t>(t.rowCount - r)]);
        }
        state.chooseRaceFile(race.write(dir.path(), QStringLiteral("NORTHFIELD 04_05_02 R_3")));
        state.entries = fixtures::fieldOf(race.horses);
        state.raceDetailTexts = [] {
            return RaceDetailTexts{QStringLiteral("NORTHFIELD "), QStringLiteral("3"), QStringLiteral("1200 m"),
                                   QStringLiteral(" 50000"), QStringLiteral("Good"), QString()};
        };
    }
};

} // namespace

TEST(LoadGraphData, ReadsMarksAndSortsTheSummaryByTime)
{
    FixtureRace f;
    // The runner of TAB 6 has since been scratched; the one of TAB 4 carries its mark from the file.
    f.state.entry(6).Status = EntryStatus::Scratched;
    ScriptedMessages messages;
    ASSERT_TRUE(loadGraphData(f.state));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(f.state.graphcaption, QStringLiteral("NORTHFIELD race 3 over 1200 metres for $50000, track is rated as Good"));

    const TimeGraphTables& t = f.state.timegraph;
    ASSERT_EQ(t.rowCount, 5);
    for (int r = 2; r <= t.rowCount; ++r)
        EXPECT_GE(numberOfText(t.sum(r - 1, 2)), numberOfText(t.sum(r, 2))) << r;
    // timerows keeps the file's order (reverse TAB order), with the marks of the field.
    const QString rowTabs[] = {QStringLiteral("6_S"), QStringLiteral("5"), QStringLiteral("4_S"), QStringLiteral("3"),
                               QStringLiteral("1")};
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(t.row(r, 1), rowTabs[r - 1]);
    QStringList marked;
    for (int r = 1; r <= 5; ++r)
        if (t.sum(r, 1).endsWith(QStringLiteral("_S")))
            marked << t.sum(r, 1) + u'/' + t.sum(r, 11);
    marked.sort();
    EXPECT_EQ(marked, (QStringList{QStringLiteral("4_S/RUNNER 4"), QStringLiteral("6_S/RUNNER 6")}));
    EXPECT_TRUE(f.state.scratchedrows);
    EXPECT_EQ(f.state.entry(1).RunTime5, Currency()) << "nothing is copied into the field";
}

TEST(LoadGraphData, MissingOrShortFileTellsOfManualModeAndOrdersTheTablesItHas)
{
    // Absent: no file, or one of 100 bytes (a heading padded to length, no rows).
    const QByteArray tail = "\"\r\n\"0\"\r\n\"0\"\r\n";
    const QByteArray hundred = '"' + QByteArray(100 - 1 - tail.size(), 'H') + tail;
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present);
        FixtureRace f;
        const QString path = timeGraphFilePath(f.state);
        if (present)
            fixtures::writeBytes(path, hundred);
        else
            QFile::remove(path);
        f.state.raceDetailTexts = nullptr;
        f.state.metric = false;
        f.state.thisrace = f.race.header;
        // The tables worked out earlier (rows out of TAB order); the runner of TAB 6 scratched since.
        f.state.timegraph = *f.race.timeGraph;
        f.state.horsecount = static_cast<double>(f.race.horses.size());
        f.state.entry(6).Status = EntryStatus::Scratched;
        const auto rowsBefore = f.state.timegraph.rows;
        ScriptedMessages messages;
        ManualModeNotice notice;
        EXPECT_FALSE(loadGraphData(f.state, notice));
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].text, QStringLiteral("File is in manual mode.\rYou need to enter form."));
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Tarvex for Horses"));
        EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Information);
        EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::Ok);
        if (present)
            EXPECT_EQ(fixtures::readBytes(path), hundred) << "reading must not delete or change the file";
        else
            EXPECT_FALSE(QFile::exists(f.state.timedatafile)) << "reading must not create the file";
        EXPECT_EQ(f.state.graphcaption,
                  QStringLiteral("NORTHFIELD race 3 over 1400 yards for 50000, track is rated as Good"));

        // The summary in time order, largest first, marked by TAB number as the field stands; timerows as
        // it was.
        const TimeGraphTables& t = f.state.timegraph;
        ASSERT_EQ(t.rowCount, 5);
        for (int r = 2; r <= t.rowCount; ++r)
            EXPECT_GE(numberOfText(t.sum(r - 1, 2)), numberOfText(t.sum(r, 2))) << r;
        QStringList marked;
        for (int r = 1; r <= t.rowCount; ++r)
            if (t.sum(r, 1).endsWith(QStringLiteral("_S")))
                marked << t.sum(r, 1) + u'/' + t.sum(r, 11);
        marked.sort();
        EXPECT_EQ(marked, (QStringList{QStringLiteral("4_S/RUNNER 4"), QStringLiteral("6_S/RUNNER 6")}));
        EXPECT_TRUE(f.state.scratchedrows);
        EXPECT_EQ(t.rows, rowsBefore);

        // The same notice tells no more; empty tables stay empty.
        f.state.timegraph.clear();
        EXPECT_FALSE(loadGraphData(f.state, notice));
        EXPECT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(f.state.timegraph.rowCount, 0);
        EXPECT_TRUE(f.state.timegraph.sum(1, 1).isEmpty());
    }
}

TEST(GraphCaption, NamesTheUnitInWords)
{
    // The caption is also the horse form editor's race line; an imperial race reads in yards.
    struct Case { const char* length; bool metric; const char* caption; };
    const Case cases[] = {
        {" 1200 m ", true, "BELMONT race 3 over 1200 metres for $90000, track is rated as Slow"},
        {"1570 y", false, "BELMONT race 3 over 1570 yards for 90000, track is rated as Slow"},
        {"1200", true, "BELMONT race 3 over 1200 metres for $90000, track is rated as Slow"},
    };
    for (const Case& c : cases) {
        RaceDetailTexts d;
        d.venue = QStringLiteral(" BELMONT ");
        d.raceNumber = QStringLiteral("3 ");
        d.raceLength = QString::fromLatin1(c.length);
        d.prize = QStringLiteral("90000");
        d.condition = QStringLiteral("Slow");
        EXPECT_EQ(graphCaption(d, c.metric), QString::fromLatin1(c.caption)) << c.length;
    }
}
