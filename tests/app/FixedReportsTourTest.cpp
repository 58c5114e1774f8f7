// A new user's tour of the eight fixed strike-rate reports in the demo program folder: open a demo race,
// rate it, press each report button of the analysis screen (the last as a screen reader presses it),
// read the table on the report view and print it as a PDF file.
#include "analysis/screens/Report.h"
#include "DemoTour.h"
#include "app/WindowController.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ui/PictureBox.h"
#include "results/StrikeRateReports.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::testing;

using FixedReportsTour = DemoTourTest;

TEST_F(FixedReportsTour, EachReportButtonShowsItsTableAndPrintsIt)
{
    ScriptedDialogs dialogs;

    ProgramState state;
    WindowController controller(state);
    std::vector<QStringList> tables;
    const bool rated = rateDemoRace(home, controller, dialogs, [&](QDialog& d) {
        if (d.objectName() == QStringLiteral("PrPV")) {
            showActive(&d);
            QCoreApplication::processEvents();
            for (int i = 0; i + 1 < kStrikeRateReportCount; ++i)
                clickButton(&d, QStringLiteral("Reports_%1").arg(i).toLatin1().constData());
            // The last one as a screen reader presses it: the press answers at once, and the report
            // view shows once events run.
            accessibleAction(control<QWidget>(&d, "Reports_7"), QAccessibleActionInterface::pressAction());
            EXPECT_EQ(tables.size(), static_cast<std::size_t>(kStrikeRateReportCount - 1));
            runQueuedClicks();
            EXPECT_EQ(tables.size(), static_cast<std::size_t>(kStrikeRateReportCount));
            clickButton(&d, "Command1"); // Go back
        } else if (auto* report = qobject_cast<Report*>(&d)) {
            showActive(&d);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Current track: BELMONT Race 1 on 5-April-2002 over 1200 metres"));
            tables.push_back(report->picture().log().lines());
            clickButton(&d, "Command1"); // Print
            clickButton(&d, "Command2"); // Back
        }
    });
    ASSERT_TRUE(rated);
    EXPECT_TRUE(messages.shown().empty()) << messages.lastText().toStdString();

    ASSERT_EQ(tables.size(), static_cast<std::size_t>(kStrikeRateReportCount));
    for (int report = 1; report <= kStrikeRateReportCount; ++report) {
        const QStringList& table = tables[static_cast<std::size_t>(report - 1)];
        ASSERT_FALSE(table.isEmpty()) << report;
        EXPECT_EQ(table.first(), strikeRateReport(report).screenTitle);
        // The demo track's results reach every row of every report but a few.
        EXPECT_GE(table.filter(QStringLiteral("%")).size(), strikeRateReport(report).rows / 2) << report;
    }
    // One runner to each seed in every race: the winner is in the top 6 at most every time.
    const QString top6 = tables[4].last();
    const QString before = QStringLiteral(" The strike rate for the winner being in the top 6 is ");
    ASSERT_TRUE(top6.startsWith(before)) << top6.toStdString();
    const int figure = top6.mid(before.size()).section(u' ', 0, 0).toInt();
    EXPECT_GT(figure, 50);
    EXPECT_LE(figure, 100);
    EXPECT_EQ(state.results.reportkind, 8);

    const QFileInfoList pdfs = QDir(printed.path()).entryInfoList(QDir::Files, QDir::Name);
    ASSERT_EQ(pdfs.size(), kStrikeRateReportCount);
    for (const QFileInfo& pdf : pdfs)
        EXPECT_GT(pdf.size(), 0) << pdf.fileName().toStdString();
    controller.endProgram();

    // The printed text holds the rows the report view showed (blanks aside: the columns differ).
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const auto withoutBlanks = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
    for (int report = 1; report <= kStrikeRateReportCount; ++report) {
        QProcess tool;
        tool.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), pdfs[report - 1].filePath(), QStringLiteral("-")});
        ASSERT_TRUE(tool.waitForFinished(30000));
        QStringList printedLines;
        for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n'))
            printedLines << withoutBlanks(line);
        EXPECT_TRUE(printedLines.contains(withoutBlanks(strikeRateReport(report).printTitle))) << report;
        const QStringList& table = tables[static_cast<std::size_t>(report - 1)];
        const int firstRow = report == 1 ? 3 : 4;
        for (int row = 0; row < strikeRateReport(report).rows; ++row) {
            const QString shown = withoutBlanks(table.value(firstRow + row));
            ASSERT_FALSE(shown.isEmpty()) << report << " " << row;
            EXPECT_TRUE(printedLines.contains(shown)) << report << " " << shown.toStdString();
        }
    }
}
