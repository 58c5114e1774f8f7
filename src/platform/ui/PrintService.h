#pragma once
// The program's printing on the desktop: the printer dialog (QPrintDialog, which always offers PDF
// output) and print jobs on the printer chosen there. The number of copies comes from the dialog, and
// the printer itself is set to one copy, because the program prints each copy as its own job.
//
// With TARVEX_PRINT_TO=<folder> set, no dialog is shown (one copy) and every job is written into that
// folder as the next numbered PDF file: job-001.pdf, job-002.pdf and so on. A folder that is missing is
// created; one that cannot be written gives the job's failure message.
#include "platform/Printing.h"

#include <QString>

namespace tarvex {

class PrintService {
public:
    // Makes this the program's printing (setPrinterChooser, setPrintJobFactory).
    static void install();

    // The printer dialog; without a dialog when TARVEX_PRINT_TO is set.
    static PrintChoice choosePrinter(const PrintRequest& request);
    // One job on the printer chosen last (the system's default printer before any choice), or the next
    // PDF file of the TARVEX_PRINT_TO folder.
    static std::shared_ptr<DrawingSurface> startJob(const PrintRequest& request);

    // The folder of TARVEX_PRINT_TO, or empty when it is not set.
    static QString printToFolder();
    // The path of the next numbered job file in a folder: one above the highest job-NNN.pdf there.
    static QString nextJobFile(const QString& folder);
};

} // namespace tarvex
