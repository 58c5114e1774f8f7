/*
 * Prints through two replaceable functions: one asks for the printer and the copies, the other
 * makes the surface of a job. printCopies() asks once, then starts, draws and ends a job for each
 * copy. The chooser has to run before the factory, which works on the printer chosen last.
 */
#include "platform/Printing.h"

#include "platform/Messages.h"
#include "platform/RecorderSurface.h"

#include <algorithm>

namespace tarvex {
namespace {

const QString kNoPrinter = QStringLiteral("There is no printer to print on.");

PrinterChooser& chooser()
{
    // Without the platform's printing installed (a tool without screens) nothing can be printed.
    static PrinterChooser c = [](const PrintRequest&) {
        showMessage(kNoPrinter, kProductTitle, MsgButtons::Ok, MsgIcon::Critical);
        return PrintChoice{};
    };
    return c;
}

PrintJobFactory& factory()
{
    static PrintJobFactory f = [](const PrintRequest&) {
        // A surface already marked as failed lets callers test failed() without handling a null
        // pointer.
        auto job = std::make_shared<RecorderSurface>();
        job->failWith(kNoPrinter);
        return std::shared_ptr<DrawingSurface>(std::move(job));
    };
    return f;
}

} // namespace

PrinterChooser setPrinterChooser(PrinterChooser c)
{
    PrinterChooser old = chooser();
    chooser() = std::move(c);
    return old;
}

PrintJobFactory setPrintJobFactory(PrintJobFactory f)
{
    PrintJobFactory old = factory();
    factory() = std::move(f);
    return old;
}

std::optional<int> choosePrinter(const PrintRequest& request)
{
    const PrintChoice choice = chooser()(request);
    if (!choice.accepted)
        return std::nullopt;
    // 1500 becomes 999 and -2 becomes 0. Zero copies still count as accepted, but no job is
    // started.
    return std::clamp(choice.copies, 0, kMostCopies);
}

std::shared_ptr<DrawingSurface> startPrintJob(const PrintRequest& request)
{
    std::shared_ptr<DrawingSurface> job = factory()(request);
    if (!job) {
        auto failed = std::make_shared<RecorderSurface>();
        failed->failWith(kNoPrinter);
        job = std::move(failed);
    }
    return job;
}

PrintOutcome printCopies(const std::function<void(DrawingSurface&)>& document, const PrintRequest& request)
{
    PrintOutcome outcome;
    const std::optional<int> copies = choosePrinter(request);
    if (!copies)
        return outcome;
    outcome.chosen = true;
    outcome.copies = *copies;
    for (int copy = 1; copy <= *copies; ++copy) {
        const std::shared_ptr<DrawingSurface> job = startPrintJob(request);
        if (!job->failed())
            document(*job);
        // Ending comes before the second failure test, since a job may fail only when it is sent.
        // If the second of 3 copies fails, copies is 3, printed is 1 and failed is true.
        if (!job->endDoc() || job->failed()) {
            outcome.failed = true;
            break;
        }
        ++outcome.printed;
    }
    return outcome;
}

} // namespace tarvex
