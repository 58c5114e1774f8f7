/*
 * Turns text, shape and page calls into back-end painting, keeps the current position, and sends a
 * matching record to the log when one is attached. write() checks for a full page, paints, records
 * and then moves x; endLine() moves down a line. tab() leaves its column in column_, which the
 * next text records and resets. Once the document has ended or the surface has failed, drawing
 * calls return without effect.
 */
#include "platform/DrawingSurface.h"

#include "platform/Messages.h"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

// A position within this many twips of a column counts as being at it (rounding of text widths).
constexpr double kColumnSlack = 0.5;
// Larger sizes are cut to this, not refused: 5000 becomes 2048.
constexpr double kLargestFontSize = 2048.0;

} // namespace

DrawingSurface::DrawingSurface(const SurfaceFont& font, const QColor& fore, const QColor& back)
    : font_(font)
    , fore_(fore)
    , back_(back)
{
}

DrawingSurface::~DrawingSurface() = default;

void DrawingSurface::setFontSize(double points)
{
    // A size the font system cannot draw leaves the size as it was.
    if (std::isfinite(points) && points > 0)
        font_.size = std::min(points, kLargestFontSize);
}

void DrawingSurface::write(const QString& text)
{
    // An empty text returns before column_ is reset, so a column set by tab() still goes to the
    // next text.
    if (!canDraw() || text.isEmpty())
        return;
    breakPageIfFull();
    paintText(TextPiece{x_, y_, text, font_, fore_});
    const double width = textWidth(text);
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.x = x_;
    item.y = y_;
    item.x2 = x_ + width;
    item.y2 = y_ + textHeight();
    item.text = text;
    item.font = font_;
    item.color = fore_;
    item.column = column_;
    record(std::move(item));
    x_ += width;
    column_ = 0;
}

void DrawingSurface::print(const QString& text)
{
    write(text);
    endLine();
}

void DrawingSurface::endLine()
{
    if (!canDraw())
        return;
    DrawItem item;
    item.kind = DrawItem::Kind::LineEnd;
    item.x = x_;
    item.y = y_;
    record(std::move(item));
    // No page starts here: y may pass the bottom until the next write() checks it.
    y_ += textHeight();
    x_ = 0;
    column_ = 0;
}

double DrawingSurface::columnWidth() const
{
    return columnUnit_ == ColumnUnit::Digit ? textWidth(QStringLiteral("0")) : averageCharWidth();
}

double DrawingSurface::columnX(int column) const
{
    return std::max(column - 1, 0) * columnWidth();
}

void DrawingSurface::tab(int column)
{
    if (!canDraw())
        return;
    column = std::max(column, 1);
    const double target = columnX(column);
    // With the target at 400, x = 400.4 stays on the line and is set back to 400, while 400.6 goes
    // to the next line.
    if (x_ > target + kColumnSlack)
        endLine();
    x_ = target;
    column_ = column;
}

void DrawingSurface::moveToCell(int column, double x)
{
    if (!canDraw())
        return;
    x_ = x;
    column_ = std::max(column, 1);
}

void DrawingSurface::writeAt(int column, const QString& text)
{
    tab(column);
    write(text);
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, const QColor& color)
{
    if (!canDraw())
        return;
    paintLine(x1, y1, x2, y2, color);
    recordShape(DrawItem::Kind::Line, x1, y1, x2, y2, color, false);
}

void DrawingSurface::box(double x1, double y1, double x2, double y2, const QColor& color, bool filled)
{
    if (!canDraw())
        return;
    paintBox(x1, y1, x2, y2, color, filled);
    recordShape(DrawItem::Kind::Box, x1, y1, x2, y2, color, filled);
}

void DrawingSurface::clear()
{
    if (!canDraw())
        return;
    paintClear(back_);
    DrawItem item;
    item.kind = DrawItem::Kind::Clear;
    item.color = back_;
    record(std::move(item));
    x_ = 0;
    y_ = 0;
    column_ = 0;
    columnUnit_ = ColumnUnit::AverageCharacter;
}

void DrawingSurface::newPage()
{
    if (!canDraw() || !paged())
        return;
    // Raised before beginPage() and record(), so the log item for the new page carries the new
    // number.
    ++page_;
    beginPage();
    DrawItem item;
    item.kind = DrawItem::Kind::NewPage;
    record(std::move(item));
    x_ = 0;
    y_ = 0;
    column_ = 0;
}

bool DrawingSurface::endDoc()
{
    if (!paged() || ended_)
        return !failed_;
    // There is no canDraw() test here: finishDocument() is called after a failure too, and ended_
    // keeps it from a second call.
    const bool ok = finishDocument();
    ended_ = true;
    DrawItem item;
    item.kind = DrawItem::Kind::EndDoc;
    record(std::move(item));
    return ok && !failed_;
}

void DrawingSurface::setOrientation(PageOrientation orientation)
{
    if (!canDraw())
        return;
    orientation_ = orientation;
    orientationChanged();
    DrawItem item;
    item.kind = DrawItem::Kind::Orientation;
    item.orientation = orientation;
    record(std::move(item));
}

void DrawingSurface::reportFailure(const QString& message)
{
    if (failed_)
        return;
    // Set before the message appears, so drawing calls made while it is open do nothing.
    failed_ = true;
    failure_ = message;
    showMessage(message, kProductTitle, MsgButtons::Ok, MsgIcon::Critical);
}

void DrawingSurface::record(DrawItem item)
{
    if (!log_)
        return;
    item.page = page_;
    item.orientation = orientation_;
    log_->add(std::move(item));
}

void DrawingSurface::recordShape(DrawItem::Kind kind, double x1, double y1, double x2, double y2, const QColor& color,
                                 bool filled)
{
    DrawItem item;
    item.kind = kind;
    item.x = x1;
    item.y = y1;
    item.x2 = x2;
    item.y2 = y2;
    item.color = color;
    item.filled = filled;
    record(std::move(item));
    // The position moves here rather than in record(), which returns early without a log, so the
    // layout is the same with or without one.
    x_ = x2;
    y_ = y2;
    column_ = 0;
}

void DrawingSurface::breakPageIfFull()
{
    // On a page 15000 high with lines of 240, y = 14760 still fits and 14761 breaks. At the top a
    // text stays even if taller than the page, as a new page would give it no more room.
    if (!paged() || y_ <= 0 || y_ + textHeight() <= scaleHeight())
        return;
    // The text keeps its place on the line, at the top of the next page.
    const double x = x_;
    const int column = column_;
    newPage();
    x_ = x;
    column_ = column;
}

} // namespace tarvex
