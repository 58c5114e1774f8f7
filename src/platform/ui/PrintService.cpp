#include "platform/ui/PrintService.h"

#include "platform/ui/PrinterSurface.h"
#include "platform/ui/WidgetPresenters.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace tarvex {
namespace {

// The printer as the user set it up in the last printer dialog.
std::shared_ptr<QPrinter>& chosenPrinter()
{
    static std::shared_ptr<QPrinter> printer;
    return printer;
}

// The orientation the user chose in the dialog: every job starts with it, whatever an earlier job set.
QPageLayout::Orientation& chosenOrientation()
{
    static QPageLayout::Orientation orientation = QPageLayout::Portrait;
    return orientation;
}

// Print to file in the dialog: the file it named, and the jobs printed to it since (each copy gets a
// file of its own: name.pdf, name-2.pdf, name-3.pdf ...).
QString& dialogFile()
{
    static QString file;
    return file;
}

int& jobsSinceDialog()
{
    static int jobs = 0;
    return jobs;
}

QString copyFileName(const QString& file, int job)
{
    if (job <= 1)
        return file;
    const QFileInfo info(file);
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    return info.dir().filePath(QStringLiteral("%1-%2%3").arg(info.completeBaseName()).arg(job).arg(suffix));
}

} // namespace

void PrintService::install()
{
    setPrinterChooser(&PrintService::choosePrinter);
    setPrintJobFactory(&PrintService::startJob);
}

QString PrintService::printToFolder()
{
    return qEnvironmentVariable("TARVEX_PRINT_TO");
}

QString PrintService::nextJobFile(const QString& folder)
{
    static const QRegularExpression pattern(QStringLiteral("^job-(\\d{1,9})\\.pdf$"),
                                            QRegularExpression::CaseInsensitiveOption);
    int highest = 0;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    }
    return QDir(folder).filePath(QStringLiteral("job-%1.pdf").arg(highest + 1, 3, 10, QChar(u'0')));
}

PrintChoice PrintService::choosePrinter(const PrintRequest& request)
{
    if (!printToFolder().isEmpty())
        return PrintChoice{true, 1};
    std::shared_ptr<QPrinter>& printer = chosenPrinter();
    if (!printer)
        printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(request.documentName);
    printer->setPageOrientation(chosenOrientation());
    // The dialog offers the file chosen last time, not the numbered file of its last copy.
    if (!dialogFile().isEmpty())
        printer->setOutputFileName(dialogFile());
    QPrintDialog dialog(printer.get(), dialogOwner());
    dialog.setWindowTitle(QStringLiteral("Print"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return PrintChoice{};
    const int copies = printer->copyCount();
    printer->setCopyCount(1); // each copy is its own job
    chosenOrientation() = printer->pageLayout().orientation();
    dialogFile() = printer->outputFileName();
    jobsSinceDialog() = 0;
    return PrintChoice{true, copies};
}

std::shared_ptr<DrawingSurface> PrintService::startJob(const PrintRequest& request)
{
    const QString folder = printToFolder();
    if (!folder.isEmpty()) {
        QDir().mkpath(folder); // a failure shows when the job cannot create its file
        auto pdf = std::make_shared<QPrinter>(QPrinter::HighResolution);
        pdf->setOutputFormat(QPrinter::PdfFormat);
        pdf->setOutputFileName(nextJobFile(folder));
        pdf->setDocName(request.documentName);
        return std::make_shared<PrinterSurface>(std::move(pdf));
    }
    std::shared_ptr<QPrinter>& printer = chosenPrinter();
    if (!printer)
        printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(request.documentName);
    printer->setCopyCount(1);
    printer->setPageOrientation(chosenOrientation());
    ++jobsSinceDialog();
    if (!dialogFile().isEmpty())
        printer->setOutputFileName(copyFileName(dialogFile(), jobsSinceDialog()));
    return std::make_shared<PrinterSurface>(printer);
}

} // namespace tarvex
