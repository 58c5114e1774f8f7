#pragma once
// Printing as the program asks for it: first the printer dialog (which printer, how many copies), then
// one print job per document on the printer chosen. Report code draws each document on the
// DrawingSurface that startPrintJob() returns and ends it with endDoc(); where the jobs go is chosen by
// the platform: the windowed program installs the printer dialog and the printer (or, with
// TARVEX_PRINT_TO set, numbered PDF files; see ui/PrintService), and tests install ScriptedPrinting,
// which answers the dialog and records every job.
//
// Each copy is its own job, printed as the calling code draws it: the printer is never asked to
// multiply a job itself.
#include "platform/DrawingSurface.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace tarvex {

struct PrintRequest {
    QString documentName = QStringLiteral("Tarvex for Horses"); // the job's name in the printer's queue
};

// The printer dialog's answer: accepted with a number of copies, or cancelled.
struct PrintChoice {
    bool accepted = false;
    int copies = 1;
};

// Shows the printer dialog. A dialog that fails reports its failure itself and answers cancelled.
using PrinterChooser = std::function<PrintChoice(const PrintRequest&)>;
// Makes the surface of one print job on the printer chosen last.
using PrintJobFactory = std::function<std::shared_ptr<DrawingSurface>(const PrintRequest&)>;

// Install the platform's parts; each returns the one it replaces.
PrinterChooser setPrinterChooser(PrinterChooser chooser);
PrintJobFactory setPrintJobFactory(PrintJobFactory factory);

// The largest number of copies one printing makes.
constexpr int kMostCopies = 999;

// Asks for the printer; the number of copies chosen (0 to kMostCopies), or nothing when cancelled.
std::optional<int> choosePrinter(const PrintRequest& request = {});
// The surface of a new print job (one document). The job is sent by its endDoc(); a job that cannot
// start reports the failure and comes back failed().
std::shared_ptr<DrawingSurface> startPrintJob(const PrintRequest& request = {});

struct PrintOutcome {
    bool chosen = false; // the printer dialog was accepted
    int copies = 0;      // copies asked for
    int printed = 0;     // jobs that ended without failure
    bool failed = false; // a job failed; the copies after it were not printed
};

// The printing of one report: asks for the printer, then for each copy starts a job, lets `document`
// draw it, and ends the job (when `document` has not ended it itself). Stops at the first failed job.
PrintOutcome printCopies(const std::function<void(DrawingSurface&)>& document, const PrintRequest& request = {});

} // namespace tarvex
