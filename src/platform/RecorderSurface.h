#pragma once
// A drawing surface that draws nothing and records every operation (text with its position, font and
// colour; line ends; lines, boxes, clears, pages, the end of the document) in a DrawingLog that tests
// assert on. Text is measured with the real font metrics, so positions are those of the printer and the
// picture box. Needs a QGuiApplication (for the fonts).
#include "platform/DrawingLog.h"
#include "platform/DrawingSurface.h"

#include <QStringList>

namespace tarvex {

class RecorderSurface : public DrawingSurface {
public:
    // The printable area of a letter page with quarter-inch margins, in twips (portrait).
    static constexpr double kPageWidth = 11520;
    static constexpr double kPageHeight = 15120;

    // A surface of the given size in twips; `paged` makes it behave as a printer (pages, end of document).
    RecorderSurface(double width, double height, bool paged, const SurfaceFont& font, const QColor& fore,
                    const QColor& back);
    // A printer's print job: letter pages, the printer's default font, black on white.
    RecorderSurface();
    ~RecorderSurface() override;

    const DrawingLog& log() const { return log_; }
    const std::vector<DrawItem>& items() const { return log_.items(); }
    QStringList lines() const { return log_.lines(); }
    const DrawItem* find(const QString& text, bool partial = false) const { return log_.find(text, partial); }

    // Makes the surface fail as a device would: shows the message and draws nothing more.
    void failWith(const QString& message) { reportFailure(message); }

protected:
    void paintText(const TextPiece&) override {}
    void paintLine(double, double, double, double, const QColor&) override {}
    void paintBox(double, double, double, double, const QColor&, bool) override {}
    void paintClear(const QColor&) override {}
    QSizeF size() const override;
    bool paged() const override { return paged_; }

private:
    double width_;
    double height_;
    bool paged_;
    DrawingLog log_;
};

} // namespace tarvex
