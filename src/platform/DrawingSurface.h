#pragma once
// The drawing surface of the program's screens and printed reports: positioned text in the original's
// model. A surface has a current position (x and y in twips from its top left corner), a font and a
// fore colour. Text is drawn at the current position with its top there: write() keeps the position
// on the line after the text, print() and endLine() go on to the start of the next line, one line
// height (of the current font) further down. Columns are set with tab(n) (character columns of the
// current font, counted from 1; see ColumnUnit) or by setting the x position directly. Lines and boxes are drawn in
// colour; clear() fills the surface with its back colour and returns to the top left, keeping the font
// and colours. Printer surfaces have pages and are one document each: a text that would run past the
// bottom of a page starts the next page, newPage() starts one at once, and endDoc() ends the document.
//
// Report code is written once against this class; the back ends are a picture box on a screen
// (ui/WidgetSurface), the printer or a PDF file (ui/PrinterSurface), and a recorder for tests
// (RecorderSurface). Every operation can also be written to a DrawingLog.
//
// When a back end fails (a printer that cannot start the job), the surface shows one message naming
// the failure, stops drawing, and failed() says so; the caller then stops printing further copies.
#include "platform/DrawingLog.h"
#include "platform/SurfaceFont.h"

#include <QColor>
#include <QSizeF>
#include <QString>

namespace tarvex {

class DrawingSurface {
public:
    // What tab() counts a column in: the average character of the current font, or the width of one of
    // its digits, for tables of counts that keep a digit to a column.
    enum class ColumnUnit { AverageCharacter, Digit };

    virtual ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    // Current position, in twips from the top left corner.
    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrentX(double twips) { x_ = twips; column_ = 0; }
    void setCurrentY(double twips) { y_ = twips; }

    // Font and colours. Setting a part of the font keeps the other parts.
    const SurfaceFont& font() const { return font_; }
    void setFont(const SurfaceFont& font) { font_ = font; }
    QString fontName() const { return font_.name; }
    void setFontName(const QString& name) { font_.name = name; }
    double fontSize() const { return font_.size; }
    void setFontSize(double points);
    bool fontBold() const { return font_.bold; }
    void setFontBold(bool on) { font_.bold = on; }
    bool fontItalic() const { return font_.italic; }
    void setFontItalic(bool on) { font_.italic = on; }
    bool fontUnderline() const { return font_.underline; }
    void setFontUnderline(bool on) { font_.underline = on; }
    QColor foreColor() const { return fore_; }
    void setForeColor(const QColor& color) { fore_ = color; }
    QColor backColor() const { return back_; }
    // The colour clear() fills with; setting it does not repaint what is drawn.
    void setBackColor(const QColor& color) { back_ = color; }

    // Text. write() draws the text at the current position and moves x past it; print() writes the
    // text and ends the line; endLine() goes to x = 0 of the next line (an empty line when nothing was
    // written on it). An empty text draws nothing.
    void write(const QString& text);
    void print(const QString& text = QString());
    void endLine();
    // Moves to character column `column` (from 1) of the current line, a column being the column unit
    // of the current font. When the position is already past the column, the line ends first and the
    // position is that column of the next line.
    void tab(int column);
    // write() at a column: tab(column), then write(text).
    void writeAt(int column, const QString& text);
    // Moves to x position `x` of the current line, never to the next, for a table cell that stands in
    // column `column` but gives way to the wider texts before it (TableLayout); the text written there
    // records that column.
    void moveToCell(int column, double x);
    // The x position of a column in the current font.
    double columnX(int column) const;
    // The column unit; a surface starts with the average character, and clear() returns to it.
    ColumnUnit columnUnit() const { return columnUnit_; }
    void setColumnUnit(ColumnUnit unit) { columnUnit_ = unit; }
    // The width of one column in the current font and column unit.
    double columnWidth() const;

    // Measurements in the current font, in twips.
    double textWidth(const QString& text) const { return font_.textWidth(text); }
    double textHeight() const { return font_.lineHeight(); }
    double averageCharWidth() const { return font_.averageCharWidth(); }

    // Lines and boxes, corners in twips. Like the original, they leave the current position at (x2, y2).
    void line(double x1, double y1, double x2, double y2, const QColor& color);
    void box(double x1, double y1, double x2, double y2, const QColor& color, bool filled = false);
    // Fills the surface with the back colour and returns to the top left; font and colours stay, the
    // column unit goes back to the average character.
    void clear();

    // Pages and documents (printers). Other surfaces ignore them.
    void newPage();
    // Ends the document: a printer sends it. Returns false when the document failed. Nothing can be
    // drawn on a surface after its document has ended.
    bool endDoc();
    // The orientation of the pages begun from now on (a printer's first page takes it when it is set
    // before anything is printed).
    void setOrientation(PageOrientation orientation);
    PageOrientation orientation() const { return orientation_; }
    int page() const { return page_; }
    bool isPaged() const { return paged(); }
    bool ended() const { return ended_; }

    // The drawing area in twips (a printer's printable area of the current page).
    double scaleWidth() const { return size().width(); }
    double scaleHeight() const { return size().height(); }

    bool failed() const { return failed_; }
    QString failure() const { return failure_; }

    // Writes every following operation also to `log` (nullptr stops it). The log must outlive the surface.
    void attachLog(DrawingLog* log) { log_ = log; }

protected:
    DrawingSurface(const SurfaceFont& font, const QColor& fore, const QColor& back);

    struct TextPiece {
        double x;
        double y;
        QString text;
        SurfaceFont font;
        QColor color;
    };

    // The back end's own drawing; positions are in twips.
    virtual void paintText(const TextPiece& piece) = 0;
    virtual void paintLine(double x1, double y1, double x2, double y2, const QColor& color) = 0;
    virtual void paintBox(double x1, double y1, double x2, double y2, const QColor& color, bool filled) = 0;
    virtual void paintClear(const QColor& color) = 0;
    virtual QSizeF size() const = 0;
    virtual bool paged() const { return false; }
    virtual void beginPage() {}                    // a paged surface's next page
    virtual bool finishDocument() { return true; } // false when the document failed
    virtual void orientationChanged() {}

    // The orientation a back end's first page has before the program sets one.
    void setInitialOrientation(PageOrientation orientation) { orientation_ = orientation; }
    // Marks the surface failed and shows the message (once); nothing more is drawn.
    void reportFailure(const QString& message);
    bool canDraw() const { return !ended_ && !failed_; }

private:
    void record(DrawItem item);
    // Records a line or box drawn from x1, y1 to x2, y2; the current position moves to its far corner.
    void recordShape(DrawItem::Kind kind, double x1, double y1, double x2, double y2, const QColor& color, bool filled);
    void breakPageIfFull();

    double x_ = 0;
    double y_ = 0;
    int column_ = 0; // the column tab() moved to, until the next text or move
    ColumnUnit columnUnit_ = ColumnUnit::AverageCharacter;
    int page_ = 1;
    SurfaceFont font_;
    QColor fore_;
    QColor back_;
    PageOrientation orientation_ = PageOrientation::Portrait;
    bool ended_ = false;
    bool failed_ = false;
    QString failure_;
    DrawingLog* log_ = nullptr;
};

} // namespace tarvex
