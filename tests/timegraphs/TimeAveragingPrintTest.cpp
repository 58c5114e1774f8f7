// The printed time averaging view through the drawing recorder: its lines, columns and bold marks, the
// scratched list, and one print job per copy.
#include "platform/Messages.h"
#include "platform/Printing.h"
#include "platform/ScriptedPrinting.h"
#include "race/RaceCodes.h"
#include "timegraphs/DataView.h"
#include "timegraphs/TimeAveragingPrint.h"

#include <gtest/gtest.h>

using namespace tarvex;

namespace {

Currency cy(double v) { return Currency::fromDouble(v); }

// Five summary rows out of TAB order, two of them scratched, with the field's entries beside them.
// An entry is found at TAB minus 1, so 12 entries reach the highest TAB used here.
struct PrintedRace {
    TimeGraphTables tables;
    std::vector<EntryRecord> entries = std::vector<EntryRecord>(12);

    PrintedRace()
    {
        // The scratched rows carry high times and money, so counting them would show: the average
        // time would be 16.79 instead of 16.65. Both "_S" and "_s" mark a scratching. GAMMA's
        // time, place and money equal the averages exactly, which tests the border of the bold
        // marks.
        const char* rows[][6] = {
            // TAB, time, place_lengths, distance, money, name
            {"12_S", "17", "1_1", "1200", "9000", "GONE"},
            {"1", "16.8", "2_4", "1200", "1200", "ALPHA"},
            {"2", "16.5", "5_3", "1100", "800", "BETA"},
            {"4_s", "17", "1_1", "1200", "9000", "AWAY"},
            {"3", "16.65", "3.5_5", "1300", "1000", "GAMMA"},
        };
        tables.rowCount = 5;
        for (int r = 1; r <= 5; ++r) {
            const auto& row = rows[r - 1];
            tables.sum(r, 1) = QString::fromLatin1(row[0]);
            tables.sum(r, 2) = QString::fromLatin1(row[1]);
            tables.sum(r, 3) = QString::fromLatin1(row[2]);
            tables.sum(r, 4) = QString::fromLatin1(row[3]);
            tables.sum(r, 6) = QStringLiteral("2");
            tables.sum(r, 7) = QString::number(r);
            tables.sum(r, 8) = QStringLiteral("55.5");
            tables.sum(r, 10) = QString::fromLatin1(row[4]);
            tables.sum(r, 11) = QString::fromLatin1(row[5]);
        }
        // TAB 1's weight for this race comes from the field, not from the tables.
        entries[0].WeightThisRace = cy(54.5);
    }

    TimeAveragingInputs inputs(bool metric = true) const
    {
        // The texts are padded on purpose; the title must trim them and turn the "m" or "y" of the
        // length into "metres" or "yards".
        RaceDetailTexts details;
        details.venue = QStringLiteral(" NORTHFIELD ");
        details.raceNumber = QStringLiteral("3  ");
        details.raceLength = metric ? QStringLiteral("1200 m") : QStringLiteral("1320 y");
        details.startTime = QStringLiteral(" 2.15 ");
        // The averages are worked out anew at each call, so a change to the tables made after
        // construction reaches the print.
        return TimeAveragingInputs{tables, entries, averagedata(tables), details, QStringLiteral("5-April-2002"), metric,
                                   QStringLiteral(":Track is Good"), QDate(2002, 4, 3)};
    }
};

} // namespace

TEST(TimeAveragingPrint, LinesColumnsAndBoldMarks)
{
    const PrintedRace race;
    RecorderSurface job;
    printTimeAveragingView(job, race.inputs());
    const QStringList lines = job.lines();
    // Three titles each followed by a blank line, the column heads, the three unscratched rows, a
    // blank line and the scratched list.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], "Tarvex for Horses Version 2002 Rev 1");
    EXPECT_EQ(job.find(lines[0])->font.size, 10);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Time averaging view, NORTHFIELD Race 3 on 5-April-2002 over 1200 metres. Start Time:-2.15");
    EXPECT_EQ(lines[4], "Printed on 03-April-2002:Track is Good");
    // lines() joins the texts of a line without gaps, so these strings prove order and content;
    // the columns are checked separately below.
    EXPECT_EQ(lines[6], "TABTime/avPl_LL.avDi/avAvWtStartsCuWtBr$S/RaHorse");
    EXPECT_EQ(lines[7], "116.82_4120055.5254.52$1200 ALPHA");
    EXPECT_EQ(lines[10], "");
    // The list follows the row order of the table, not the TAB numbers.
    EXPECT_EQ(lines[11], "Scratched: 12.,4.");
    EXPECT_TRUE(job.find(lines[2])->font.underline);
    EXPECT_EQ(job.find(lines[2])->font.size, 12);
    EXPECT_FALSE(job.find(QStringLiteral("TAB"))->font.underline);
    EXPECT_EQ(job.log().count(DrawItem::Kind::EndDoc), 1);

    // The averages of the three unscratched rows: time 16.65, place 3.5, lengths 4, money 1000.
    const struct { const char* text; bool bold; } marks[] = {
        {"16.8", true}, {"16.65", false}, {"16.5", false}, // above the time average only
        {"2_", true},   {"3.5_", false},  {"5_", false},   // place below its average
        {"4", false},   {"3", true},      {"5", false},    // lengths below theirs
        {"$1200", true}, {"$1000", false}, {"$800", false},
    };
    for (const auto& m : marks) {
        // The first item with the text is taken, so the print order matters: the first "3" is
        // BETA's lengths, ahead of GAMMA's TAB.
        const auto items = job.log().findAll(QString::fromLatin1(m.text));
        ASSERT_FALSE(items.empty()) << m.text;
        EXPECT_EQ(items.front()->font.bold, m.bold) << m.text;
    }
    const struct { const char* text; int column; } columns[] = {
        {"Starts", 40}, {"CuWt", 48}, {"Horse", 71}, {"$1200", 60}, {" ALPHA", 71}, {"54.5", 48}, {"16.8", 6},
    };
    for (const auto& c : columns)
        EXPECT_EQ(job.find(QString::fromLatin1(c.text))->column, c.column) << c.text;
    // The starts print two columns right of their heading.
    EXPECT_EQ(job.log().findAll(QStringLiteral("2")).front()->column, 42);
    EXPECT_EQ(timeAveragingTitle(race.inputs(false)),
              "Time averaging view, NORTHFIELD Race 3 on 5-April-2002 over 1320 yards. Start Time:-2.15");
}

TEST(TimeAveragingPrint, NothingScratchedAndCopiesAsSeparateJobs)
{
    PrintedRace race;
    // Without their marks both runners count as starters, which adds two rows and leaves the
    // scratched list empty.
    race.tables.sum(1, 1) = QStringLiteral("12");
    race.tables.sum(4, 1) = QStringLiteral("4");
    ScriptedMessages messages;
    ScriptedPrinting printing;
    printing.answerCopies(3);
    // The drawing function runs once for each copy on a new surface, so it has to print the whole
    // page each time.
    const PrintOutcome out = printCopies([&](DrawingSurface& s) { printTimeAveragingView(s, race.inputs()); });
    EXPECT_EQ(out.printed, 3);
    ASSERT_EQ(printing.jobCount(), 3);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(printing.job(j).lines(), printing.job(1).lines());
        EXPECT_EQ(printing.job(j).lines().back(), "Scratched: ");
        EXPECT_TRUE(printing.job(j).find(QStringLiteral("TAB")));
    }
    EXPECT_EQ(printing.job(1).lines().size(), 14) << "every row printed";

    // A failing printer stops the copies with its message.
    ScriptedPrinting failing;
    // This second printer is made while the first is still alive and takes over from it.
    failing.answerCopies(3);
    failing.failJob(2, QStringLiteral("The printer is out of paper."));
    const PrintOutcome stopped = printCopies([&](DrawingSurface& s) { printTimeAveragingView(s, race.inputs()); });
    // Copy 1 is done, copy 2 fails and copy 3 is not attempted, so the count holds finished
    // copies.
    EXPECT_EQ(stopped.printed, 1);
    EXPECT_TRUE(stopped.failed);
    EXPECT_EQ(messages.lastText(), "The printer is out of paper.");
}
