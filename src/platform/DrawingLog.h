#pragma once
// A record of what was drawn on a surface, operation by operation, for tests and for reading back
// what a picture box shows. Every text piece keeps its position, font, colour and the character
// column it was placed at; the ends of lines are recorded too, so the printed lines can be read back
// in order, empty lines included.
#include "platform/SurfaceFont.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

namespace tarvex {

enum class PageOrientation { Portrait, Landscape };

struct DrawItem {
    enum class Kind {
        Text,        // a piece of text: x, y its top left, x2, y2 its bottom right; text, font, color, column
        LineEnd,     // the print position went to the next line (x, y where the line ended)
        Line,        // a line from x, y to x2, y2 in color
        Box,         // a rectangle with corners x, y and x2, y2 in color, filled or not
        Clear,       // the surface was cleared to color
        NewPage,     // a new page began (page is its number)
        EndDoc,      // the document was ended
        Orientation, // the page orientation was set
    };
    Kind kind = Kind::Text;
    double x = 0; // twips
    double y = 0;
    double x2 = 0;
    double y2 = 0;
    QString text;
    SurfaceFont font;
    QColor color;
    int column = 0;    // text: the character column (from 1) it was placed at by tab(), 0 when it followed on
    int lineIndex = 0; // text and line ends: the printed line it belongs to, counted from 0 since the last clear
    int page = 1;
    bool filled = false;
    PageOrientation orientation = PageOrientation::Portrait;
};

class DrawingLog {
public:
    // A log that forgets what was drawn before each clear keeps only what the surface shows now
    // (picture boxes); otherwise it keeps every operation (print jobs).
    explicit DrawingLog(bool forgetOnClear = false) : forgetOnClear_(forgetOnClear) {}

    void add(DrawItem item);

    const std::vector<DrawItem>& items() const { return items_; }

    // The text pieces in drawing order (since the last clear).
    std::vector<const DrawItem*> textItems() const;
    // The printed lines since the last clear, in order: the pieces of each line joined as drawn,
    // empty lines as empty texts; a last line that was not ended is included when it holds text.
    QStringList lines() const;
    // All the text since the last clear, lines joined with "\n".
    QString text() const { return lines().join(u'\n'); }

    // The first (or every) text piece since the last clear that equals `text`, or when `partial`, contains it.
    const DrawItem* find(const QString& text, bool partial = false) const;
    std::vector<const DrawItem*> findAll(const QString& text, bool partial = false) const;

    int count(DrawItem::Kind kind) const;
    void reset() { items_.clear(); line_ = 0; }

private:
    std::size_t firstShown() const; // index of the first item after the last clear

    std::vector<DrawItem> items_;
    int line_ = 0;
    bool forgetOnClear_ = false;
};

} // namespace tarvex
