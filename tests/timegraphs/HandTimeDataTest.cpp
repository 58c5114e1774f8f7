// The time-graph tables of a race entered by hand: the worked example to the figure, reading the
// winner's time, the speed's conditions and bounds, which runners get a row, and the saved file.
#include "fixtures/RaceFixture.h"
#include "platform/Messages.h"
#include "race/RaceCodes.h"
#include "race/TimeGraphFile.h"
#include "timegraphs/HandTimeData.h"
#include "timegraphs/LeadingNumber.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// Currency counts in ten-thousandths, fromRaw(20002) being 2.0002, so expected speeds compare
// exactly at four decimals.
Currency cy(double v) { return Currency::fromDouble(v); }

// The runner of the worked example: last start 3rd beaten 2 lengths over 1100 m on a Slow track in
// 1-05.40 carrying 55; the start before won over 1200 m, Good, 1-10.25, 56 kg.
HorseRecord example(int tab = 5)
{
    HorseRecord h = fixtures::runner(QStringLiteral("Alpha"), tab, 3, RaceFileMode::HandMetric);
    h.PlacingLast = 3;
    h.LengthsLast = cy(2);
    h.LengthLast = 1100;
    h.ConditionLast = static_cast<std::int16_t>(TrackCondition::Slow);
    // The trailing blanks do no harm: four characters are read after the dash, here "05.4", and
    // the rest is ignored.
    h.TimeLast = QStringLiteral("1-05.40        ");
    h.WeightLast = cy(55);
    h.PlacingBeforeLast = 1;
    // A winner with lengths entered: they count as 0 in the average. The summary's "2_1" is places
    // (3 + 1) / 2 and lengths (2 + 0) / 2; counting the 1.5 would give 1.75.
    h.LengthsBeforeLast = cy(1.5);
    h.LengthBeforeLast = 1200;
    h.ConditionBeforeLast = static_cast<std::int16_t>(TrackCondition::Good);
    h.TimeBeforeLast = QStringLiteral("1-10.25");
    h.WeightBeforeLast = cy(56);
    h.WeightThisRace = cy(54.5);
    h.Jockey = QString();
    h.CareerPrize = Currency();
    h.Status = EntryStatus::Rated;
    return h;
}

QStringList rowOf(const TimeGraphTables& t, int r, bool summary)
{
    QStringList cells;
    // Columns count from 1 in both tables, 11 wide in the summary and 9 in the run rows.
    for (int c = 1; c <= (summary ? 11 : 9); ++c)
        cells << (summary ? t.sum(r, c) : t.row(r, c));
    return cells;
}

} // namespace

TEST(HandTimeData, WorkedExampleToTheFigure)
{
    const HorseRecord h = example();
    EXPECT_EQ(winnerTime(h.TimeLast), cy(65.4));
    EXPECT_EQ(runSpeed(lastStartOf(h), true, 1200, true), cy(16.8303));
    // Won on a Good track at this race's distance, so nothing is adjusted: 1200 / 70.2 = 17.094.
    // The last start is corrected for the Slow track, the lengths lost and the longer race.
    EXPECT_EQ(runSpeed(startBeforeOf(h), false, 1200, true), cy(17.094));

    const HandTimeData d = makeTimeData({h}, 1200, true);
    ASSERT_EQ(d.tables.rowCount, 1);
    // TAB, five runs with the oldest first, their average, the average place and the average
    // distance. Form holds two starts at most, so the three older runs are 0. The average is
    // (17.094 + 16.8303) / 2 = 16.96215, and the distance (1100 + 1200) / 2 = 1150.
    EXPECT_EQ(rowOf(d.tables, 1, false), QStringList({"5", "0", "0", "0", " 17.094", " 16.8303", " 16.96215", "2", "1150"}));
    EXPECT_EQ(rowOf(d.tables, 1, true),
              QStringList({"5", "16.962", "2_1", "1150", "54.5", "2", "3", "55.5", "", "0", "ALPHA"}));
    EXPECT_DOUBLE_EQ(d.tables.average, 16.96215);
    // besttime follows the summary's time of three decimals, while the total above keeps the full
    // figure.
    EXPECT_DOUBLE_EQ(d.besttime, 16.962);

    // The saved file: one quoted value a line, in the time-graph file's line order.
    QStringList lines = QString::fromLatin1(savedTimeGraphText(d.tables, savedTimeGraphHeading(3, QStringLiteral("HILLVIEW  "), 1200, true)))
                            .split(QStringLiteral("\r\n"));
    // The text ends with a line end, so the split leaves one empty piece, taken off before
    // comparing.
    ASSERT_EQ(lines.takeLast(), QString());
    // Heading, row count and total come first, then the 9 run cells and the 11 summary cells. The
    // blank that stands before a positive number in the run row is not written, and the venue's
    // padding is trimmed from the heading.
    QStringList expected = {"Data for: Race 3 at HILLVIEW over 1200 metres", "1", "16.96215", "5", "0", "0", "0",
                            "17.094", "16.8303", "16.96215", "2", "1150", "5", "16.962", "2_1", "1150", "54.5", "2",
                            "3", "55.5", "", "0", "ALPHA"};
    for (QString& e : expected)
        e = u'"' + e + u'"';
    EXPECT_EQ(lines, expected);
}

TEST(HandTimeData, WinnersTimeIsReadFromMinutesAndFourCharactersOfSeconds)
{
    // With a dash, the minutes count 60 each and four characters after it are the seconds, so
    // "1-10.25" loses its last digit and gives 70.2. Without a dash the whole text is read as
    // seconds, and "70.25" keeps both decimals. Text with no number gives 0, which runSpeed takes
    // as no time.
    const struct { const char* text; double seconds; } cases[] = {
        {"1-05.40", 65.4}, {"1-10.25", 70.2}, {"70.25", 70.25}, {"NTT", 0}, {"", 0}, {"  1 - 5.4", 65.4},
        {"0-59.99", 59.9}, {"2-", 120}, {"&H10", 16}, {"1e1", 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(winnerTime(QString::fromLatin1(c.text)), cy(c.seconds)) << c.text;
}

TEST(HandTimeData, SpeedFollowsConditionLengthsDistanceAndStaysInBounds)
{
    auto start = [](int placing, double lengths, int distance, int condition, const char* time) {
        return PastStart{placing, cy(lengths), distance, condition, cy(55), QString::fromLatin1(time)};
    };
    // The cases fix the limits: 14.8 to 17.5 in metric races and 16 to 19.2 in imperial ones. For
    // example 1300 / 70 = 18.57 is cut to 17.5, and 1100 / 70 = 15.71 is raised to 16 in an
    // imperial race. A start without a usable time gets 16 metric or 17.5 imperial instead of a
    // bound, whereas a distance of 0 with a good time ends at the lower bound.
    const struct {
        const char* what;
        PastStart start;
        bool last;
        int raceLength;
        bool metric;
        double speed;
    } cases[] = {
        // Heavy: T 70 becomes 68.95; 1100 / 68.95 = 15.9536.
        {"heavy track", start(1, 0, 1100, 4, "1-10.00"), true, 1100, true, 15.9536},
        {"dead track", start(1, 0, 1100, 2, "1-10.00"), true, 1100, true, 15.7933},
        {"fast and good unchanged", start(1, 0, 1100, 0, "1-10.00"), true, 1100, true, 15.7143},
        {"a winner's lengths are not time lost", start(1, 5, 1100, 1, "1-10.00"), true, 1100, true, 15.7143},
        {"too fast metric", start(1, 0, 1300, 1, "1-10.00"), true, 1300, true, 17.5},
        {"too slow imperial", start(1, 0, 1100, 1, "1-10.00"), true, 1100, false, 16},
        {"too fast imperial", start(1, 0, 1500, 1, "1-10.00"), true, 1500, false, 19.2},
        {"no time metric", start(4, 3, 1100, 1, "NTT"), true, 1100, true, 16},
        {"no time imperial", start(4, 3, 1100, 1, ""), false, 1100, false, 17.5},
        {"no distance takes the lower bound", start(4, 3, 0, 1, "1-10.00"), false, 1100, true, 14.8},
        // Negative lengths on the start before cancel the time: no usable time, the default speed.
        {"time plus time lost at 0", start(2, -458.332, 1100, 1, "1-10.00"), false, 1100, true, 16},
        {"last start ignores negative lengths", start(2, -3, 1100, 1, "1-10.00"), true, 1100, true, 15.7143},
        // This race 200 m longer: F = 0.99.
        {"longer race", start(1, 0, 1100, 1, "1-10.00"), true, 1300, true, 15.5571},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runSpeed(c.start, c.last, c.raceLength, c.metric), cy(c.speed)) << c.what;
}

TEST(HandTimeData, RowsForRatedRunnersWithAStartOnly)
{
    HorseRecord oneStart = example(2);
    oneStart.OneStart = 1;
    // If this were read it would count as no time and put the default 16 in the row, where 0 is
    // expected.
    oneStart.TimeBeforeLast = QStringLiteral("garbage never read");
    HorseRecord firstUp = example(3);
    firstUp.FirstUp = 1;
    // Both flags are set: being first up decides, and the runner gets no row.
    firstUp.OneStart = 1;
    HorseRecord notRated = example(4);
    notRated.Status = EntryStatus::NotRated;
    HorseRecord scratched = example(6);
    scratched.Status = EntryStatus::Scratched;
    HorseRecord firstStarter = example(7);
    firstStarter.Status = EntryStatus::FirstStart;
    HorseRecord jockeyNotRated = example(8);
    // Unlike NotRated, this status still earns a row.
    jockeyNotRated.Status = EntryStatus::JockeyNotRated;
    jockeyNotRated.CareerPrize = cy(12500);
    jockeyNotRated.WinsPlaces = 3;
    jockeyNotRated.PlacingLast = 2;
    jockeyNotRated.LengthsLast = cy(0.5);
    jockeyNotRated.PlacingBeforeLast = 1;

    const HandTimeData d = makeTimeData({oneStart, firstUp, notRated, scratched, firstStarter, jockeyNotRated}, 1200, true);
    ASSERT_EQ(d.tables.rowCount, 2);
    // With one start the average is that run's own figure, not half of it, and place and distance
    // are likewise its own.
    EXPECT_EQ(rowOf(d.tables, 1, false), QStringList({"2", "0", "0", "0", "0", " 16.8303", " 16.8303", "3", "1100"}));
    EXPECT_EQ(d.tables.sum(1, 6), "1");
    EXPECT_EQ(d.tables.sum(2, 1), "8") << "the rows close up behind the runners passed over";
    // Places (2 + 1) / 2 = 1.5 and lengths (0.5 + 0) / 2, written without the leading zero.
    EXPECT_EQ(d.tables.sum(2, 3), "1.5_.25");
    // 12500 / 3 = 4166.67, with the fraction dropped.
    EXPECT_EQ(d.tables.sum(2, 10), "4166");
    // In spite of its name, average holds the sum of the rows' averages; dividing by the number of
    // runners is left to the chart.
    EXPECT_DOUBLE_EQ(d.tables.average, 16.8303 + leadingNumber(d.tables.row(2, 7)));

    EXPECT_EQ(makeTimeData({firstUp, scratched}, 1200, true).tables.rowCount, 0);
    EXPECT_EQ(makeTimeData({}, 1200, true).besttime, 30);
}

TEST(HandTimeData, NeverMoreThanThirtyRows)
{
    std::vector<HorseRecord> records;
    for (int tab = 1; tab <= 35; ++tab)
        records.push_back(example(tab));
    const HandTimeData d = makeTimeData(records, 1200, true);
    EXPECT_EQ(d.tables.rowCount, 30);
    // The first 30 records are kept in their order and the last 5 are left out.
    EXPECT_EQ(d.tables.sum(30, 1), "30");
}

TEST(SavedTimeGraph, KeepsEachValueOnItsLineAndLeavesOutRowsWithoutATab)
{
    TimeGraphTables t = makeTimeData({example(5), example(6)}, 1200, true).tables;
    // Each table is checked by its own TAB cell: "0" drops the first run row and an empty text the
    // second summary row, so TAB 6 stays in one and TAB 5 in the other.
    t.row(1, 1) = QStringLiteral("0");
    t.sum(2, 1) = QString();
    // A quote or line break inside a value would upset a file of one quoted value a line. Quotes
    // become apostrophes, and CR and LF become a blank each, hence the two blanks in the result.
    t.sum(1, 11) = QStringLiteral("SAY \"WHEN\"\r\nNOW");
    const QByteArray text = savedTimeGraphText(t, savedTimeGraphHeading(1, QStringLiteral("X"), 1320, false));
    const QStringList lines = QString::fromLatin1(text).split(QStringLiteral("\r\n"));
    // Heading, count, total, one row of 9 and one row of 11, and the empty end.
    ASSERT_EQ(lines.size(), 3 + 9 + 11 + 1);
    EXPECT_EQ(lines[0], "\"Data for: Race 1 at X over 1320 yards\"");
    EXPECT_EQ(lines[1], "\"2\"") << "the count still holds the rows left out";
    EXPECT_EQ(lines[3], "\"6\"");
    EXPECT_EQ(lines[3 + 9 + 10], "\"SAY 'WHEN'  NOW\"");
}

TEST(SavedTimeGraph, ReplacesTheFileAndNamesItWhenItCannotBeWritten)
{
    QTemporaryDir dir;
    const QString base = QDir(dir.path()).filePath(QStringLiteral("HILLVIEW 04_05_02 R_3."));
    EXPECT_EQ(savedTimeGraphPath(base), base + "twz.TWZ");
    const TimeGraphTables one = makeTimeData({example(5)}, 1200, true).tables;
    const TimeGraphTables two = makeTimeData({example(5), example(6)}, 1200, true).tables;
    // The longer file is written first, so that anything left of it after the shorter save would
    // show.
    ASSERT_TRUE(saveTimeGraph(savedTimeGraphPath(base), two, QStringLiteral("H")));
    ASSERT_TRUE(saveTimeGraph(savedTimeGraphPath(base), one, QStringLiteral("H")));
    EXPECT_EQ(fixtures::readBytes(savedTimeGraphPath(base)), savedTimeGraphText(one, QStringLiteral("H")));

    // The saved file reads back through the time-graph reader as the tables it was made from.
    TimeGraphTables back;
    QString problem;
    ASSERT_EQ(readTimeGraphFile(savedTimeGraphPath(base), back, problem), TimeGraphFileState::Read) << problem.toStdString();
    EXPECT_EQ(back.summary, one.summary);

    ScriptedMessages messages;
    // The folder does not exist, so the file cannot be created; messages is made beforehand to
    // catch the one message.
    const QString blocked = QDir(dir.path()).filePath(QStringLiteral("no such folder/R.twz.TWZ"));
    EXPECT_FALSE(saveTimeGraph(blocked, one, QStringLiteral("H")));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("R.twz.TWZ")));
}

TEST(LeadingNumber, ReadsTheNumberAtTheStart)
{
    // Blanks inside a number are skipped, D marks an exponent as E does, and &H and &O start
    // hexadecimal and octal numbers. An exponent without digits is ignored, and a number too large
    // for a double gives 0. Reading stops at the first character that does not fit, which is how
    // "7_S" yields TAB 7.
    const struct { const char* text; double value; } cases[] = {
        {"16.8303", 16.8303}, {" 1 200 m", 1200}, {"7_S", 7}, {"-2.5x", -2.5}, {".5", 0.5}, {"", 0}, {"NTT", 0},
        {"1E3", 1000}, {"2D2", 200}, {"&H1F", 31}, {"&O17", 15}, {"&X1", 0}, {"1e999", 0}, {"3e", 3}, {"+4", 4},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    // numberTextOf keeps a blank where a minus sign would stand and drops the zero before the
    // point; decimalText has no such blank.
    EXPECT_EQ(numberTextOf(16.8303), " 16.8303");
    EXPECT_EQ(numberTextOf(0.5), " .5");
    EXPECT_EQ(numberTextOf(-0.5), "-.5");
    EXPECT_EQ(numberTextOf(2), " 2");
    EXPECT_EQ(decimalText(16.96215), "16.96215");
    EXPECT_EQ(decimalText(1150), "1150");
    // In ten-thousandths 2.00015 is 20001.5 and goes to 20002; likewise 16.96215 is 169621.5 and
    // goes to 169622.
    EXPECT_EQ(leadingCurrency(QStringLiteral("2.00015")), Currency::fromRaw(20002)) << "a written half, to even";
    EXPECT_EQ(leadingCurrency(QStringLiteral("1 6.96215_S")), Currency::fromRaw(169622));
    EXPECT_EQ(leadingCurrency(QStringLiteral("&H10")), Currency::fromInt(16));
}
