/*
 * Helpers that place controls from twip measurements, give them tooltips and clean their captions,
 * keeping no state of their own.
 */
#include "platform/ui/ScreenLayout.h"

#include "platform/Twips.h"
#include "platform/ui/AccessibleControls.h"

#include <QWidget>

namespace tarvex {

void placeTwips(QWidget* w, int left, int top, int width, int height)
{
    // Every screen places its controls here: their accessible names and actions come with it.
    installAccessibleControls(w);
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void setTip(QWidget* w, const QString& tip)
{
    w->setToolTip(tip);
    w->setAccessibleDescription(tip);
}

QString stripAccessKey(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            // A doubled mark is consumed as a pair, so "A && &B" becomes "A & B"; a lone "&" at
            // the end is dropped.
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

} // namespace tarvex
