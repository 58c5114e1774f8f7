/*
 * Runs printCopies from the printer dialog to the finished job and checks the outcome it returns,
 * the messages shown and what was printed. The first tests script the dialog and record the jobs
 * in memory; the later ones write real PDF files, at first through a print folder and finally
 * through the real printer dialog. Dialog, jobs and messages are reached through replaceable
 * handlers shared by the whole process, so each test installs its own before it prints.
 */
#include "platform/Messages.h"
#include "platform/Printing.h"
#include "platform/ScriptedPrinting.h"
#include "platform/ui/PrintService.h"

#include "fixtures/PrintToFolder.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// A small report: a heading and one row, ended by the report itself as the program's reports do.
void smallReport(DrawingSurface& printer)
{
    // The orientation comes before any text because it has to apply to the first page already; the
    // PDF test checks the page size for this.
    printer.setOrientation(PageOrientation::Landscape);
    printer.setFontSize(12);
    printer.setFontUnderline(true);
    printer.writeAt(2, QStringLiteral("Rating view, BELMONT Race 3"));
    printer.endLine();
    printer.setFontUnderline(false);
    printer.writeAt(2, QStringLiteral(" 7 "));
    printer.writeAt(6, QStringLiteral("SILVER ARROW"));
    printer.endLine();
    printer.endDoc();
}

// Gives the tool's standard output, or an empty string when it cannot be started or runs longer
// than 30 seconds. A missing tool therefore shows up as a failed check on the text, not as a hang.
QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

TEST(Printing, EachCopyIsItsOwnRecordedJob)
{
    ScriptedMessages messages;
    ScriptedPrinting printing;
    printing.answerCopies(3);
    int calls = 0;
    // The callback draws one whole copy and is run again for the next one, so calls counts the
    // copies really drawn.
    const PrintOutcome outcome = printCopies([&](DrawingSurface& job) {
        ++calls;
        smallReport(job);
    });
    EXPECT_TRUE(outcome.chosen);
    EXPECT_EQ(outcome.copies, 3);
    EXPECT_EQ(outcome.printed, 3);
    EXPECT_FALSE(outcome.failed);
    EXPECT_EQ(calls, 3);
    ASSERT_EQ(printing.jobCount(), 3);
    for (int n = 1; n <= 3; ++n) {
        const RecorderSurface& job = printing.job(n);
        // A recorded line joins its pieces without padding for their columns: " 7 " at column 2
        // and the name at column 6 read as " 7 SILVER ARROW". The column itself is checked on the
        // found item below.
        EXPECT_EQ(job.lines(), (QStringList{QStringLiteral("Rating view, BELMONT Race 3"), QStringLiteral(" 7 SILVER ARROW")}));
        EXPECT_EQ(job.log().count(DrawItem::Kind::EndDoc), 1); // ended once, by the report
        EXPECT_EQ(job.orientation(), PageOrientation::Landscape);
        EXPECT_EQ(job.find(QStringLiteral("SILVER ARROW"))->column, 6);
    }
    // The dialog is asked once for the whole printing, not once for each copy.
    EXPECT_EQ(printing.dialogs().size(), 1u);
    EXPECT_TRUE(messages.shown().empty());
}

TEST(Printing, CancelPrintsNothingAndFailuresAreReportedAndStopTheCopies)
{
    ScriptedMessages messages;
    ScriptedPrinting printing;
    int calls = 0;
    auto document = [&](DrawingSurface& job) {
        ++calls;
        job.print(QStringLiteral("page"));
    };

    printing.answerCancel();
    PrintOutcome outcome = printCopies(document);
    EXPECT_FALSE(outcome.chosen);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(printing.jobCount(), 0);
    EXPECT_TRUE(messages.shown().empty()); // a cancelled dialog is quiet

    // A dialog that fails counts as not chosen, like a cancelled one, but its text is shown to the
    // user.
    printing.answerFailure(QStringLiteral("The printer dialog could not be shown."));
    outcome = printCopies(document);
    EXPECT_FALSE(outcome.chosen);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("The printer dialog could not be shown.")});

    // The second of three copies fails as it starts: one message, the third copy is not printed.
    messages.clear();
    printing.answerCopies(3);
    // Job 1 is drawn and counted. Job 2 is started, so jobCount is 2, but it fails before the
    // callback runs: calls stays at 1 and the job has no lines. Job 3 is never started.
    printing.failJob(2, QStringLiteral("The printer \"Office\" is out of paper."));
    outcome = printCopies(document);
    EXPECT_TRUE(outcome.chosen);
    EXPECT_EQ(outcome.printed, 1);
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(printing.jobCount(), 2);
    EXPECT_TRUE(printing.job(2).lines().isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("The printer \"Office\" is out of paper.")});
    EXPECT_EQ(messages.shown().front().title, kProductTitle);
}

TEST(Printing, PrintToFolderWritesNumberedPdfFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("jobs")); // made when missing
    ScriptedMessages messages;
    fixtures::PrintToFolder desktop(folder);
    // Built after the folder printing, so the jobs it passes on end up in the folder, and
    // destroyed before it, which undoes the two in reverse order.
    ScriptedPrinting printing(ScriptedPrinting::Jobs::PassOn); // the dialog is scripted, the jobs are real
    printing.answerCopies(2);

    const PrintOutcome outcome = printCopies(smallReport);
    EXPECT_EQ(outcome.printed, 2);
    EXPECT_TRUE(messages.shown().empty()) << messages.lastText().toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{QStringLiteral("job-001.pdf"), QStringLiteral("job-002.pdf")}));
    // With job-001 and job-002 present the next free number is 3; numbering goes on from the files
    // already in the folder.
    EXPECT_EQ(PrintService::nextJobFile(folder), QDir(folder).filePath(QStringLiteral("job-003.pdf")));

    const QString first = QDir(folder).filePath(QStringLiteral("job-001.pdf"));
    // The final "-" makes pdftotext write to standard output, where runTool reads it, instead of
    // to a text file.
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), first, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Rating view, BELMONT Race 3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SILVER ARROW"))) << text.toStdString();
    // The landscape the report set before printing anything turned its first page.
    const QString info = runTool(QStringLiteral("pdfinfo"), {first});
    // The two groups capture width and height in points. An A4 page on its side gives about 842 x
    // 595, so the first must be the larger.
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());
}

TEST(Printing, AnUnwritablePrintFolderGivesAMessageNamingTheFile)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("plain-file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder cannot lie beneath a plain file, whatever rights the user has, so this fails on
    // every machine.
    const QString folder = dir.filePath(QStringLiteral("plain-file/jobs")); // cannot be made
    ScriptedMessages messages;
    fixtures::PrintToFolder desktop(folder);

    int calls = 0;
    // Unlike a job that fails as it starts, this one still gets its callback run, and the second
    // report drawn on it must not bring a second message.
    const PrintOutcome outcome = printCopies([&](DrawingSurface& job) {
        ++calls;
        smallReport(job);
        smallReport(job); // drawing on a failed job does nothing more
    });
    EXPECT_TRUE(outcome.chosen);
    EXPECT_EQ(outcome.copies, 1);
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(outcome.printed, 0);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.lastText().contains(QDir(folder).filePath(QStringLiteral("job-001.pdf")))) << messages.lastText().toStdString();
    EXPECT_EQ(messages.shown().front().icon, MsgIcon::Critical);
}

TEST(Printing, CopiesPrintedToAFileFromTheDialogEachGetANumberedFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScriptedMessages messages;
    // Both setters return the handler they replace, kept here to be put back at the end. A return
    // in between would leave the real dialog installed for later tests; the ASSERT in the timer
    // below leaves only its own lambda.
    const PrinterChooser chooser = setPrinterChooser(&PrintService::choosePrinter);
    const PrintJobFactory factory = setPrintJobFactory(&PrintService::startJob);
    // The user picks PDF output in the printer dialog, names the file and asks for some copies.
    auto printTo = [&](const QString& name, int copies) {
        QString shown;
        // printCopies blocks while the modal dialog is up, so the user's part is queued beforehand
        // and runs from the dialog's own event loop. The references it captures stay valid because
        // printCopies returns only after the dialog has closed.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(copies);
            QLineEdit* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            // Read before the new name goes in: this is the file name the dialog offered by
            // itself, which printTo returns.
            shown = file->text();
            if (!name.isEmpty())
                file->setText(dir.filePath(name));
            static_cast<QDialog*>(dialog)->accept();
        });
        const PrintOutcome outcome = printCopies(smallReport);
        EXPECT_EQ(outcome.copies, copies);
        EXPECT_EQ(outcome.printed, copies);
        return shown;
    };
    printTo(QStringLiteral("rating.pdf"), 3);
    // The first copy keeps the chosen name and the others get -2 and -3 before the suffix. The
    // list is sorted by name, and "-" sorts before ".", so rating.pdf comes last.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("rating-2.pdf"), QStringLiteral("rating-3.pdf"), QStringLiteral("rating.pdf")}));
    // The next printing offers the name chosen before, not the last copy's.
    EXPECT_EQ(printTo(QStringLiteral("field.pdf"), 2), dir.filePath(QStringLiteral("rating.pdf")));
    // Three files from the first printing and two from the second: nothing was overwritten.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 5);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("field-2.pdf"))));
    EXPECT_TRUE(messages.shown().empty()) << messages.lastText().toStdString();
    setPrinterChooser(chooser);
    setPrintJobFactory(factory);
}
