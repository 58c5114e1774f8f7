#pragma once
// The drawing surface of one print job on a printer or into a PDF file (a QPrinter). The job starts
// with the first thing drawn, so an orientation set before that applies to the first page; positions
// in twips become printer dots by the printer's resolution, from the top left of the printable area.
// A page that is full continues on the next one. endDoc() ends the job, which sends it to the printer
// or finishes the file. A job that cannot start, cannot begin a page, or fails at its end shows a
// message naming the printer or the file and stops drawing.
#include "platform/PainterSurface.h"

#include <QPainter>
#include <memory>

class QPrinter;

namespace tarvex {

class PrinterSurface : public PainterSurface {
public:
    // A job on `printer` as it is set up (printer or PDF file, page size, orientation). Make a new
    // surface for each job; the printer must not be used for another job until this one has ended.
    explicit PrinterSurface(std::shared_ptr<QPrinter> printer);
    // A job that was not ended is ended (sent) here.
    ~PrinterSurface() override;

    bool started() const { return started_; }

protected:
    QPainter* startPainting() override;
    void paintClear(const QColor&) override {} // a printed page is not cleared
    QSizeF size() const override;
    bool paged() const override { return true; }
    void beginPage() override;
    bool finishDocument() override;
    void orientationChanged() override;

private:
    bool start();
    QString where() const; // the printer or file, for messages

    std::shared_ptr<QPrinter> printer_;
    QPainter painter_;
    bool started_ = false;
};

} // namespace tarvex
