/*
 * Runs one print job by opening a QPainter on the shared QPrinter and closing it again. The
 * painter is opened late: drawing and page breaks both go through start(), which makes a single
 * attempt and remembers it. finishDocument() closes the painter and judges the result from the
 * printer's state and, for file output, from the file itself.
 */
#include "platform/ui/PrinterSurface.h"

#include "platform/Messages.h"

#include <QFileInfo>
#include <QPrinter>

namespace tarvex {
namespace {

constexpr double kTwipsPerInch = 1440.0;

// A named output file counts as file output even when the format is not PDF.
bool toFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty();
}

} // namespace

PrinterSurface::PrinterSurface(std::shared_ptr<QPrinter> printer)
    : PainterSurface(SurfaceFont::printerDefault(), Qt::black, Qt::white)
    , printer_(std::move(printer))
{
    setInitialOrientation(printer_->pageLayout().orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                                           : PageOrientation::Portrait);
}

PrinterSurface::~PrinterSurface()
{
    // The painter is already inactive after finishDocument() or a failed start, and Qt warns when
    // an inactive painter is ended.
    if (painter_.isActive())
        painter_.end();
}

QString PrinterSurface::where() const
{
    if (toFile(*printer_))
        return printer_->outputFileName();
    return printer_->printerName();
}

bool PrinterSurface::start()
{
    // After the first attempt the painter's state is the answer. It is false after a failed
    // begin() and also after the job has ended, so a used surface neither repeats the message nor
    // opens a second job.
    if (started_)
        return painter_.isActive();
    started_ = true;
    if (painter_.begin(printer_.get()))
        return true;
    if (toFile(*printer_))
        reportFailure(fileFailureText(where(), QStringLiteral("create"),
                                      QStringLiteral("The print job could not be written to this file.")));
    else
        reportFailure(QStringLiteral("The print job could not be started on the printer \"%1\".").arg(where()));
    return false;
}

QPainter* PrinterSurface::startPainting()
{
    return start() ? &painter_ : nullptr;
}

QSizeF PrinterSurface::size() const
{
    const QRectF area = printer_->pageLayout().paintRect(QPageLayout::Inch);
    // A printable area of 8 by 11 inches gives 11520 by 15840 twips.
    return QSizeF(area.width() * kTwipsPerInch, area.height() * kTwipsPerInch);
}

void PrinterSurface::beginPage()
{
    if (!start())
        return;
    // begin() has already opened page one, so if this call is what started the job, that page
    // stays blank.
    if (!printer_->newPage())
        reportFailure(QStringLiteral("The printer \"%1\" could not begin a new page.").arg(where()));
}

bool PrinterSurface::finishDocument()
{
    if (!started_ || !painter_.isActive())
        return !failed(); // nothing was printed: no job
    // Ending comes before the checks because it completes the output; a file job must then have
    // left a regular file behind, even when Qt reports no error.
    const bool ended = painter_.end();
    const bool printerFailed = printer_->printerState() == QPrinter::Error || printer_->printerState() == QPrinter::Aborted;
    if (!ended || printerFailed || (toFile(*printer_) && !QFileInfo(where()).isFile())) {
        if (toFile(*printer_))
            reportFailure(fileFailureText(where(), QStringLiteral("write"),
                                          QStringLiteral("The print job could not be finished.")));
        else
            reportFailure(QStringLiteral("The print job on the printer \"%1\" failed.").arg(where()));
        return false;
    }
    return true;
}

void PrinterSurface::orientationChanged()
{
    // Before the job starts this sets the first page; later it applies from the next page on.
    printer_->setPageOrientation(orientation() == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                             : QPageLayout::Portrait);
}

} // namespace tarvex
