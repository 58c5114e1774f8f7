/*
 * Keeps drawing operations in order and gives each text and line end a printed line number as it
 * arrives. line_ carries that number across calls to add(), so operations must come in drawing
 * order. The reading methods start after the last clear and rebuild the lines from the stored
 * numbers, while count() looks at the whole log.
 */
#include "platform/DrawingLog.h"

namespace tarvex {

void DrawingLog::add(DrawItem item)
{
    switch (item.kind) {
    case DrawItem::Kind::Clear:
        // The clear itself is stored afterwards, so a forgetting log then holds just that one
        // item.
        line_ = 0;
        if (forgetOnClear_)
            items_.clear();
        break;
    case DrawItem::Kind::Text:
        item.lineIndex = line_;
        break;
    case DrawItem::Kind::LineEnd:
        // The line end belongs to the line it closes, hence the increment after use.
        item.lineIndex = line_++;
        break;
    case DrawItem::Kind::NewPage: {
        // Text left on the last line of the old page does not run on into the new page's first line.
        const std::size_t from = firstShown();
        for (std::size_t i = items_.size(); i > from; --i) {
            const DrawItem& before = items_[i - 1];
            if (before.kind == DrawItem::Kind::LineEnd)
                break;
            if (before.kind == DrawItem::Kind::Text) {
                ++line_;
                break;
            }
        }
        break;
    }
    default:
        break;
    }
    items_.push_back(std::move(item));
}

std::size_t DrawingLog::firstShown() const
{
    for (std::size_t i = items_.size(); i > 0; --i)
        if (items_[i - 1].kind == DrawItem::Kind::Clear)
            return i;
    return 0;
}

std::vector<const DrawItem*> DrawingLog::textItems() const
{
    // The pointers lead into items_ and hold until the next add() or reset().
    std::vector<const DrawItem*> out;
    for (std::size_t i = firstShown(); i < items_.size(); ++i)
        if (items_[i].kind == DrawItem::Kind::Text)
            out.push_back(&items_[i]);
    return out;
}

QStringList DrawingLog::lines() const
{
    QStringList out;
    for (std::size_t i = firstShown(); i < items_.size(); ++i) {
        const DrawItem& item = items_[i];
        if (item.kind != DrawItem::Kind::Text && item.kind != DrawItem::Kind::LineEnd)
            continue;
        // Line ends pad the list too: text "a", two line ends and text "b" carry the numbers 0, 0,
        // 1, 2 and give "a", "", "b".
        while (out.size() <= item.lineIndex)
            out.append(QString());
        if (item.kind == DrawItem::Kind::Text)
            out[item.lineIndex] += item.text;
    }
    return out;
}

const DrawItem* DrawingLog::find(const QString& text, bool partial) const
{
    const auto all = findAll(text, partial);
    return all.empty() ? nullptr : all.front();
}

std::vector<const DrawItem*> DrawingLog::findAll(const QString& text, bool partial) const
{
    std::vector<const DrawItem*> out;
    for (const DrawItem* item : textItems())
        if (partial ? item->text.contains(text) : item->text == text)
            out.push_back(item);
    return out;
}

int DrawingLog::count(DrawItem::Kind kind) const
{
    int n = 0;
    for (const auto& item : items_)
        if (item.kind == kind)
            ++n;
    return n;
}

} // namespace tarvex
