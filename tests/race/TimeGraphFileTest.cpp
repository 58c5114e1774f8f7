// The time-graph data file: its item forms, the size and content rules, the writer, and loading it
// into the tables and the field.
#include "fixtures/DemoMeeting.h"
#include "fixtures/RaceFixture.h"
#include "platform/Messages.h"
#include "platform/TextNumber.h"
#include "race/RaceCodes.h"
#include "race/RaceFiles.h"
#include "race/TimeGraphFile.h"
#include "race/TimeGraphItemReader.h"
#include "race/TimeGraphPairing.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// The averages are compared exactly. That works because the texts used here carry enough digits
// for the same double to come back.
bool sameTables(const TimeGraphTables& a, const TimeGraphTables& b)
{
    return a.rowCount == b.rowCount && a.average == b.average && a.rows == b.rows && a.summary == b.summary;
}

// Three runners, cells as the program writes them.
TimeGraphTables sampleTables()
{
    TimeGraphTables t;
    t.rowCount = 3;
    t.average = 50.4321;
    // TAB numbers are out of order and differ from their row numbers, so code that takes one for
    // the other fails.
    const int tabs[] = {4, 1, 9};
    for (int r = 1; r <= 3; ++r) {
        const int tab = tabs[r - 1];
        t.row(r, 1) = QString::number(tab);
        // For TAB 4, column 2 is 15 + 4 + 0.02, written with four decimals as 19.0200; the writer
        // test looks for that text.
        for (int c = 2; c <= 6; ++c)
            t.row(r, c) = QString::number(15.0 + tab + c * 0.01, 'f', 4);
        t.row(r, 7) = QStringLiteral("16.81");
        t.row(r, 8) = QStringLiteral("3.5");
        t.row(r, 9) = QStringLiteral("1200");
        const QStringList summary = {QString::number(tab), QStringLiteral("16.81"), QStringLiteral("3.33_2.5"),
                                     QStringLiteral("1200"), QStringLiteral("54.5"), QStringLiteral("5"),
                                     QString::number(r), QStringLiteral("55"), QStringLiteral("J SMITH"),
                                     QStringLiteral("4166"), QStringLiteral("HORSE %1").arg(tab)};
        for (int c = 1; c <= 11; ++c)
            t.sum(r, c) = summary.at(c - 1);
    }
    return t;
}

QStringList itemsOf(const TimeGraphTables& t, const QString& heading)
{
    // Items follow the file's order: heading, count, average, then the 9 cells of each row, and
    // after the last row the 11 summary cells of each. Three rows make 3 + 27 + 33 = 63 items.
    QStringList items = {heading, QString::number(t.rowCount), QString::number(t.average, 'g', 15)};
    for (int r = 1; r <= t.rowCount; ++r)
        for (int c = 1; c <= 9; ++c)
            items << t.row(r, c);
    for (int r = 1; r <= t.rowCount; ++r)
        for (int c = 1; c <= 11; ++c)
            items << t.sum(r, c);
    return items;
}

// Items `perLine` to a line, joined by commas, each quoted or not and padded with blanks.
QByteArray joinItems(const QStringList& items, int perLine, bool quoted, const QByteArray& lineEnd)
{
    QByteArray text;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QByteArray item = items[i].toLatin1();
        // Blanks stand outside the quotes in the quoted form, because blanks inside them belong to
        // the item. Unquoted items are padded on both sides, which the reader has to strip.
        text += quoted ? "  \"" + item + "\"" : "  " + item + " ";
        // The last item gets the line end instead of a comma, even when its line is not full; a
        // trailing comma would look like one more item.
        text += (i + 1) % perLine == 0 || i + 1 == items.size() ? lineEnd : QByteArray(",");
    }
    return text;
}

// A file of exactly `bytes` bytes with no rows: a heading padded to length, "0" and "0".
QByteArray emptyTablesFile(int bytes)
{
    // The tail takes 13 bytes and the opening quote one, so a file of 100 bytes has a heading of
    // 86 letters. The size asked for must be at least 14.
    const QByteArray tail = "\"\r\n\"0\"\r\n\"0\"\r\n";
    return '"' + QByteArray(bytes - 1 - tail.size(), 'H') + tail;
}

// Tables that a refused or absent file must leave alone.
TimeGraphTables earlierTables()
{
    TimeGraphTables t = sampleTables();
    // This cell tells the earlier tables from a freshly read sample; the tests look at sum(2, 11)
    // to see whether old data is gone.
    t.sum(2, 11) = QStringLiteral("EARLIER RACE");
    return t;
}

// A race in its own folder whose state already holds recognisable data from before. Tests write
// the data file, or leave it out, call loadTimeData on the state and then ask untouched() whether
// anything changed. The constructor creates no files, so a missing data file is the starting
// point.
struct RaceFolder {
    QTemporaryDir dir;
    RaceState state;
    RaceFolder()
    {
        state.chooseRaceFile(dir.filePath(QStringLiteral("BELMONT 04_05_02 R_3.TVX")));
        state.timegraph = earlierTables();
        state.entries.resize(3);
        for (int i = 1; i <= 3; ++i) {
            state.entry(i).TabNumber = static_cast<std::int16_t>(i);
            // The 99 here and the 7s below are markers: a load that goes through with these three
            // runners sets the count to 3 and replaces the 99.
            state.entry(i).RunTime5 = Currency::fromInt(99);
        }
        state.rungraphaverage = 7;
        state.timedrunners = 7;
    }
    QString twz() const { return state.racebase + QStringLiteral("twz"); }
    void writeTwz(const QByteArray& bytes) const { fixtures::writeBytes(twz(), bytes); }
    // Compares with a newly built earlierTables(), so it needs no saved copy. Runner 1 stands for
    // the field.
    bool untouched() const
    {
        return sameTables(state.timegraph, earlierTables()) && state.entry(1).RunTime5 == Currency::fromInt(99)
            && state.rungraphaverage == 7 && state.timedrunners == 7;
    }
};

} // namespace

TEST(TimeGraphItems, QuotedItemsKeepCommasAndDropWhatFollowsTheQuote)
{
    // Covers several endings in one text: the comma inside the first quotes is kept, junk after
    // the closing quote is dropped, and CR LF counts as one line end while a lone CR also ends an
    // item. The comma after last followed by LF encloses an empty item, and an unclosed quote runs
    // to the end of the text.
    TimeGraphItemReader items(QByteArray("  \" a,b \" junk , c\r\n\"d\"\rlast,\n\"open"));
    QStringList read;
    while (!items.atEnd())
        read << items.next();
    EXPECT_EQ(read, (QStringList{QStringLiteral(" a,b "), QStringLiteral("c"), QStringLiteral("d"),
                                 QStringLiteral("last"), QString(), QStringLiteral("open")}));
}

TEST(TimeGraphText, EveryItemFormReadsTheSameTables)
{
    const TimeGraphTables expected = sampleTables();
    // This heading has no comma, because in the unquoted forms a comma would split it and shift
    // the items after it. The program's own form quotes its heading and can carry one.
    const QStringList items = itemsOf(expected, QStringLiteral("Data for: Race 3 at BELMONT"));
    // Between them the cases vary quoting, items per line and line ends. With 1000 to a line, the
    // 63 items never fill one, so commas alone separate them and nothing follows the last.
    const struct {
        const char* form;
        QByteArray text;
    } cases[] = {
        {"program's own form", timeGraphFileText(expected, QStringLiteral("Data for: Race 3, BELMONT"))},
        {"quoted, one a line, LF", joinItems(items, 1, true, "\n")},
        {"quoted, comma-separated, CRLF", joinItems(items, 7, true, "\r\n")},
        {"unquoted, comma-separated, LF", joinItems(items, 5, false, "\n")},
        {"unquoted, one a line, CR", joinItems(items, 1, false, "\r")},
        {"all on one line, no line end", joinItems(items, 1000, false, "")},
    };
    for (const auto& c : cases) {
        // Fresh tables for each case, so a form that fails to fill a cell cannot pass on the cells
        // of the form before it.
        TimeGraphTables read;
        QString problem;
        EXPECT_TRUE(parseTimeGraphText(c.text, read, problem)) << c.form << ": " << problem.toStdString();
        EXPECT_TRUE(sameTables(read, expected)) << c.form;
    }
}

TEST(TimeGraphText, WriterRoundTripsAndWritesOneQuotedItemALine)
{
    TimeGraphTables t = sampleTables();
    // A double quote inside an item would end it early, so the writer puts an apostrophe there. It
    // also trims the outer blanks; the comma can stay because the item is quoted.
    t.sum(1, 9) = QStringLiteral("  O\"BRIEN, J ");
    const QByteArray text = timeGraphFileText(t, QStringLiteral("Heading"));
    EXPECT_TRUE(text.startsWith("\"Heading\"\r\n\"3\"\r\n\"50.4321\"\r\n\"4\"\r\n\"19.0200\"\r\n"));
    EXPECT_TRUE(text.contains("\r\n\"O'BRIEN, J\"\r\n"));
    // One line end per item: 3 at the head and 9 + 11 cells for each of the three rows, 63
    // together.
    EXPECT_EQ(text.count("\r\n"), 3 + 3 * 20);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("R.twz"));
    ASSERT_TRUE(saveTimeData(path, t, QStringLiteral("Heading")));
    EXPECT_EQ(fixtures::readBytes(path), text);
    TimeGraphTables read;
    QString problem;
    ASSERT_EQ(readTimeGraphFile(path, read, problem), TimeGraphFileState::Read);
    // The writer's change to the name cannot be undone by reading, so the expected table takes the
    // written form before the comparison.
    t.sum(1, 9) = QStringLiteral("O'BRIEN, J");
    EXPECT_TRUE(sameTables(read, t));
}

TEST(LoadTimeData, FilesOf100BytesOrLessOrMissingAreAbsentAndLeftAlone)
{
    {
        RaceFolder race;
        EXPECT_FALSE(loadTimeData(race.state));
        EXPECT_FALSE(QFile::exists(race.twz())) << "reading must not create the file";
        EXPECT_TRUE(race.untouched());
        // The path is recorded in the state even when there is no file to read.
        EXPECT_EQ(race.state.timedatafile, race.twz());
        TimeGraphTables t;
        QString problem;
        EXPECT_EQ(readTimeGraphFile(race.twz(), t, problem), TimeGraphFileState::Missing);
    }
    {
        RaceFolder race;
        ScriptedMessages messages;
        // The text is well formed, so its size alone decides: 100 bytes still counts as absent,
        // and 101 bytes, tried below, is read.
        const QByteArray bytes = emptyTablesFile(100);
        ASSERT_EQ(bytes.size(), 100);
        race.writeTwz(bytes);
        EXPECT_FALSE(loadTimeData(race.state));
        EXPECT_EQ(fixtures::readBytes(race.twz()), bytes) << "reading must not delete or change the file";
        EXPECT_TRUE(race.untouched());
        // A short file is treated like a missing one and raises no message, unlike a file that is
        // refused for its content.
        EXPECT_TRUE(messages.shown().empty());
        TimeGraphTables t;
        QString problem;
        EXPECT_EQ(readTimeGraphFile(race.twz(), t, problem), TimeGraphFileState::Short);
    }
    {
        RaceFolder race;
        race.writeTwz(emptyTablesFile(101));
        EXPECT_TRUE(loadTimeData(race.state));
        // A file with no rows still counts as read and clears the earlier tables.
        EXPECT_EQ(race.state.timegraph.rowCount, 0);
        EXPECT_TRUE(race.state.timegraph.sum(2, 11).isEmpty());
        // Runners are counted by their form, not by their rows, so all three count here with an
        // empty table.
        EXPECT_EQ(race.state.timedrunners, 3);
        EXPECT_EQ(race.state.entry(1).RunTime5, Currency()) << "a runner without a row gets no figures";
    }
}

TEST(LoadTimeData, RefusedFilesLeaveTablesAndFieldUnchanged)
{
    // The long heading lifts each text above 100 bytes; otherwise the file would be passed over as
    // short, and its content would not be looked at.
    const QByteArray heading = "\"" + QByteArray(120, 'H') + "\"\r\n";
    const QByteArray oneRow = timeGraphFileText(sampleTables(), QString::fromLatin1(QByteArray(120, 'H')));
    QStringList lines = QString::fromLatin1(oneRow).split(QStringLiteral("\r\n"));
    // Cuts the full file after n items, as each item has its own line. The line end is added back
    // so that the last item is complete and just the following ones are missing.
    auto firstLines = [&](int n) { return lines.mid(0, n).join(QStringLiteral("\r\n")).toLatin1() + "\r\n"; };
    // The 31 rows come with 31 * 20 empty items, so the count is at fault and not a lack of cells.
    // A total of 400 nines is beyond the range of a double. With 3 + 20 lines the text stops after
    // two cells of row 3, and with 3 + 27 + 10 one cell before the end of the first summary row.
    // The last text is complete, but 1,100,000 bytes exceed 1,048,576.
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"31 rows", heading + "\"31\"\r\n\"0\"\r\n" + QByteArray(31 * 20, '\n')},
        {"count not whole", heading + "\"2.5\"\r\n\"0\"\r\n"},
        {"ends after the heading", heading},
        {"ends after the count", heading + "\"0\"\r\n"},
        {"total too large", heading + "\"0\"\r\n\"" + QByteArray(400, '9') + "\"\r\n"},
        {"ends inside the rows", firstLines(3 + 20)},
        {"ends inside the summary", firstLines(3 + 27 + 10)},
        {"ends one item short", firstLines(3 + 60 - 1)},
        {"larger than 1 MiB", "\"" + QByteArray(1100000, 'x') + "\"\r\n\"0\"\r\n\"0\"\r\n"},
    };
    for (const auto& c : cases) {
        RaceFolder race;
        ScriptedMessages messages;
        race.writeTwz(c.text);
        EXPECT_FALSE(loadTimeData(race.state)) << c.what;
        EXPECT_TRUE(race.untouched()) << c.what;
        // A refused file is reported exactly once, and the message names its path.
        ASSERT_EQ(messages.shown().size(), 1u) << c.what;
        EXPECT_TRUE(messages.lastText().contains(race.twz())) << c.what;
        EXPECT_EQ(messages.shown()[0].title, kProductTitle);
        EXPECT_TRUE(QFile::exists(race.twz())) << c.what;
    }
    // The whole file, and an oversized heading within the size limit, read well.
    RaceFolder race;
    // All 63 lines together load, which shows that the cut texts above are refused for what they
    // lack.
    race.writeTwz(firstLines(3 + 60));
    EXPECT_TRUE(loadTimeData(race.state));
    // One row needs 9 + 11 = 20 items, and 20 commas supply them as empty cells. The same race is
    // loaded again, so its row count drops from 3 to 1.
    race.writeTwz("\"" + QByteArray(500000, 'x') + "\"\r\n\"1\"\r\n\"9\"\r\n" + QByteArray(20, ','));
    EXPECT_TRUE(loadTimeData(race.state));
    EXPECT_EQ(race.state.timegraph.rowCount, 1);
}

// A row count that is no number (or is empty, or negative) reads as 0: the file is read, with no rows.
TEST(LoadTimeData, CountThatIsNoNumberReadsAsNoRows)
{
    const QByteArray heading = "\"" + QByteArray(120, 'H') + "\"\r\n";
    // These read as 0, whereas 2.5 is a number but not a whole one and has the file refused.
    for (const char* count : {"abc", "", "-1"}) {
        SCOPED_TRACE(count);
        RaceFolder race;
        ScriptedMessages messages;
        race.writeTwz(heading + "\"" + count + "\"\r\n\"48.5\"\r\n");
        EXPECT_TRUE(loadTimeData(race.state));
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_EQ(race.state.timegraph.rowCount, 0);
        // The item after the count is still taken as the average, so a count read as 0 does not
        // end the reading.
        EXPECT_EQ(race.state.timegraph.average, 48.5);
        EXPECT_TRUE(race.state.timegraph.sum(2, 11).isEmpty());
        EXPECT_EQ(race.state.timedrunners, 3);
        EXPECT_EQ(race.state.entry(1).RunTime5, Currency());
    }
}

// A field whose rows stand out of TAB order and whose marks disagree with the statuses: the runners get
// the rows of their own TAB numbers.
TEST(LoadTimeData, PairsRunnersWithRowsByTabNumber)
{
    // TAB 1 has form but no row; 2 is scratched but unmarked; 3 is a first starter; 4 is marked but
    // runs; 5 is a first starter since scratched; 6 is not rated yet.
    const std::int16_t status[] = {0, 12, 13, 0, 12, 3};
    // TAB 5 was a first starter (13) before it was scratched. That earlier status keeps it out of
    // the timed runners, although its present status is the same as that of TAB 2.
    const std::int16_t before[] = {0, 0, 0, 0, 13, 0};
    // The two tables list the same TABs in different orders and with both cases of the mark, so
    // each has to be put in order by its own first column.
    const QString rowTabs[] = {QStringLiteral("6"), QStringLiteral("4_s"), QStringLiteral("2")};
    const QString sumTabs[] = {QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("4_S")};

    RaceFolder race;
    race.state.entries.assign(6, EntryRecord());
    for (int i = 1; i <= 6; ++i) {
        EntryRecord& e = race.state.entry(i);
        e.TabNumber = static_cast<std::int16_t>(i);
        e.Status = status[i - 1];
        e.StatusBeforeScratch = before[i - 1];
        // Values from before the load: they must give way for timed runners and stay for first
        // starters.
        e.RunTime5 = Currency::fromInt(99);
        e.PlaceLengthsText = QStringLiteral("old");
    }
    TimeGraphTables file;
    file.rowCount = 3;
    file.average = 49.75;
    for (int r = 1; r <= 3; ++r) {
        const int tab = static_cast<int>(numberOfText(rowTabs[r - 1]));
        file.row(r, 1) = rowTabs[r - 1];
        for (int c = 2; c <= 6; ++c)
            file.row(r, c) = QString::number(15.0 + tab + c * 0.01, 'f', 4);
        const int stab = static_cast<int>(numberOfText(sumTabs[r - 1]));
        file.sum(r, 1) = sumTabs[r - 1];
        // Cells are built from the TAB number, so a runner given the wrong row shows it. TAB 2
        // gets 2.5_2, 2250.5, 1.5 and 52.25; the money text is the same for all and has 11 digits.
        file.sum(r, 3) = QStringLiteral("%1.5_%1").arg(stab);
        file.sum(r, 4) = QString::number(stab) + QStringLiteral("250.5");
        file.sum(r, 6) = QStringLiteral("%1.5").arg(stab - 1);
        file.sum(r, 8) = QStringLiteral("5%1.25").arg(stab);
        file.sum(r, 10) = QStringLiteral("12345678901");
    }
    race.writeTwz(timeGraphFileText(file, QStringLiteral("Data for: Race 3 at BELMONT over 1200 metres")));

    ASSERT_TRUE(loadTimeData(race.state));
    const TimeGraphTables& t = race.state.timegraph;
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE(r);
        // Both tables end up in TAB order with marks that follow the statuses: 2 gains its mark
        // and 4 loses one.
        const QString expected[] = {QStringLiteral("2_S"), QStringLiteral("4"), QStringLiteral("6")};
        EXPECT_EQ(t.row(r, 1), expected[r - 1]);
        EXPECT_EQ(t.sum(r, 1), expected[r - 1]);
    }
    // A scratched runner with form (2) and a runner without a row (1) both count; the first
    // starters 3 and 5 do not.
    EXPECT_EQ(race.state.timedrunners, 4); // TABs 1, 2, 4 and 6
    EXPECT_EQ(race.state.rungraphaverage, 49.75);

    const EntryRecord& two = race.state.entry(2);
    // Column 2 feeds RunTime1 and column 6 feeds RunTime5: 15 + 2 + 0.02 and 15 + 2 + 0.06.
    EXPECT_EQ(two.RunTime1, Currency::fromDouble(17.02));
    EXPECT_EQ(two.RunTime5, Currency::fromDouble(17.06));
    // Texts are fitted to fixed widths: this one is padded to 10 characters, the weight text to 6,
    // and the money text is cut from 11 digits to 10.
    EXPECT_EQ(two.PlaceLengthsText, QStringLiteral("2.5_2     "));
    EXPECT_EQ(two.DistanceAverage, 2250); // 2250.5, a half to the even neighbour
    EXPECT_EQ(two.StartsValue, 2);        // 1.5
    EXPECT_EQ(two.AverageWeight, Currency::fromDouble(52.25));
    EXPECT_EQ(two.AverageWeightText, QStringLiteral("52.25 "));
    EXPECT_EQ(two.MoneyText, QStringLiteral("1234567890"));
    const EntryRecord& six = race.state.entry(6);
    EXPECT_EQ(six.RunTime3, Currency::fromDouble(21.04));
    // Halves go to the even neighbour, so 5.5 gives 6 and 1.5 gives 2, while 4250.5 gives 4250.
    EXPECT_EQ(six.StartsValue, 6); // 5.5
    EXPECT_EQ(race.state.entry(4).DistanceAverage, 4250);
    // TAB 1 has no row: zeros and blanks. The first starters are left alone.
    EXPECT_EQ(race.state.entry(1).RunTime5, Currency());
    EXPECT_EQ(race.state.entry(1).PlaceLengthsText, QString(10, u' '));
    EXPECT_EQ(race.state.entry(3).RunTime5, Currency::fromInt(99));
    EXPECT_EQ(race.state.entry(5).PlaceLengthsText, QStringLiteral("old"));

    // Undoing the scratching and marking again (as showing the data does) takes the mark off both tables.
    race.state.entry(2).Status = 0;
    // The count stays at 4, since TAB 2 was already counted while scratched. The reference t sees
    // the new marks because it refers to the state's own tables.
    EXPECT_EQ(markRunnersRows(race.state.timegraph, race.state.entries), 4);
    EXPECT_EQ(t.row(1, 1), QStringLiteral("2"));
    EXPECT_EQ(t.sum(1, 1), QStringLiteral("2"));
    EXPECT_EQ(timeGraphRowOfTab(t, TimeGraphTable::Summary, 6), 3);
    // Row numbers start at 1, so 0 means no row, both for a first starter without one and for TAB
    // number 0.
    EXPECT_EQ(timeGraphRowOfTab(t, TimeGraphTable::Rows, 3), 0);
    EXPECT_EQ(timeGraphRowOfTab(t, TimeGraphTable::Rows, 0), 0);
}

TEST(TimeGraphPairing, EveryRowOfARepeatedTabIsTheRunners)
{
    TimeGraphTables t;
    t.rowCount = 3;
    const QString tabs[] = {QStringLiteral("3"), QStringLiteral("1_S"), QStringLiteral("3")};
    for (int r = 1; r <= 3; ++r) {
        t.row(r, 1) = tabs[r - 1];
        t.sum(r, 1) = tabs[3 - r];
    }
    std::vector<EntryRecord> field(3);
    for (int i = 0; i < 3; ++i)
        field[static_cast<std::size_t>(i)].TabNumber = static_cast<std::int16_t>(i + 1);
    field[2].Status = EntryStatus::Scratched;
    // The return value counts runners, not rows: TAB 2 has no row yet counts, and TAB 3 counts
    // once despite its two rows. The rows keep the order 3, 1, 3, so marking alone does not sort
    // them.
    EXPECT_EQ(markRunnersRows(t, field), 3);
    for (int r = 1; r <= 3; ++r) {
        const QString expected = r == 2 ? QStringLiteral("1") : QStringLiteral("3_S");
        EXPECT_EQ(t.row(r, 1), expected);
        EXPECT_EQ(t.sum(r, 1), expected);
    }
}

TEST(LoadTimeData, DemoMeetingRacesCarryPlausibleData)
{
    QTemporaryDir dir;
    fixtures::writeDemoMeeting(dir.path());
    const int fields[] = {8, 12, 14};
    for (int race = 1; race <= 3; ++race) {
        SCOPED_TRACE(race);
        RaceState s;
        s.chooseRaceFile(QDir(dir.path()).filePath(QStringLiteral("BELMONT 04_05_02 R_%1.TVX").arg(race)));
        const auto horses = readHorseFile(horseFilePath(s));
        ASSERT_TRUE(horses);
        ASSERT_EQ(static_cast<int>(horses->size()), fields[race - 1]);
        // The field must be in place before loading, because loadTimeData pairs the rows with the
        // entries it finds in the state.
        s.entries = fixtures::fieldOf(*horses);
        ScriptedMessages messages;
        ASSERT_TRUE(loadTimeData(s));
        EXPECT_TRUE(messages.shown().empty());
        const TimeGraphTables& t = s.timegraph;
        EXPECT_EQ(t.rowCount, fields[race - 1] - 1);
        EXPECT_EQ(timeGraphRowOfTab(t, TimeGraphTable::Rows, 3), 0) << "the first starter has no row";
        const int five = timeGraphRowOfTab(t, TimeGraphTable::Summary, 5);
        // Stops here when TAB 5 has no summary row, since 0 is no valid row for the lookup that
        // follows.
        ASSERT_GT(five, 0);
        EXPECT_EQ(t.sum(five, 1), QStringLiteral("5_S"));
        EXPECT_EQ(t.row(timeGraphRowOfTab(t, TimeGraphTable::Rows, 5), 1), QStringLiteral("5_S"));
        double total = 0;
        for (int r = 1; r <= t.rowCount; ++r)
            total += numberOfText(t.row(r, 7));
        // The average in the file is the sum of column 7 over the rows, not their mean. The
        // tolerance allows for rounding in the additions.
        EXPECT_NEAR(t.average, total, 1e-9);
        // The scratched TAB 5 is among the timed runners; the first starter, TAB 3, is the one
        // left out.
        EXPECT_EQ(s.timedrunners, fields[race - 1] - 1);
        EXPECT_GT(s.entry(1).RunTime5, Currency::fromInt(15));
        EXPECT_GT(s.entry(1).StartsValue, 0);
    }
}
