#include "platform/SurfaceFont.h"

#include <QFontMetricsF>
#include <QImage>
#include <array>
#include <utility>

namespace tarvex {
namespace {

// A paint device of 1440 dots an inch: fonts measured against it give their sizes in twips.
const QPaintDevice* twipsDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = 56693; // 1440 / 0.0254, rounded
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

QFontMetricsF metricsOf(const SurfaceFont& font)
{
    return QFontMetricsF(font.toQFont(), twipsDevice());
}

} // namespace

QString SurfaceFont::platformFamily(const QString& name)
{
    const QString key = name.trimmed().toLower();
    if (key.isEmpty() || key == u"arial" || key == u"ms sans serif" || key == u"microsoft sans serif"
        || key == u"helvetica")
        return QStringLiteral("Liberation Sans");
    if (key == u"times new roman" || key == u"times")
        return QStringLiteral("Liberation Serif");
    if (key == u"courier new" || key == u"courier")
        return QStringLiteral("Liberation Mono");
    return name.trimmed();
}

QFont SurfaceFont::toQFont() const
{
    QFont font(family());
    font.setPointSizeF(size > 0 ? size : 1.0);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // Unhinted outlines scale linearly, so widths do not depend on the device's resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

double SurfaceFont::textWidth(const QString& text) const
{
    return text.isEmpty() ? 0.0 : metricsOf(*this).horizontalAdvance(text);
}

double SurfaceFont::lineHeight() const
{
    return metricsOf(*this).lineSpacing();
}

double SurfaceFont::ascent() const
{
    return metricsOf(*this).ascent();
}

double SurfaceFont::averageCharWidth() const
{
    // Weights of the letters a to z and the blank, per thousand characters of ordinary text.
    static const std::array<std::pair<char16_t, int>, 27> weights = {{
        {u'a', 64}, {u'b', 14}, {u'c', 27}, {u'd', 35}, {u'e', 100}, {u'f', 20}, {u'g', 14},
        {u'h', 42}, {u'i', 63}, {u'j', 3},  {u'k', 6},  {u'l', 35},  {u'm', 20}, {u'n', 56},
        {u'o', 56}, {u'p', 17}, {u'q', 4},  {u'r', 49}, {u's', 56},  {u't', 71}, {u'u', 31},
        {u'v', 10}, {u'w', 18}, {u'x', 3},  {u'y', 18}, {u'z', 2},   {u' ', 166},
    }};
    const QFontMetricsF metrics = metricsOf(*this);
    double sum = 0;
    for (const auto& [ch, weight] : weights)
        sum += metrics.horizontalAdvance(QChar(ch)) * weight;
    return sum / 1000.0;
}

} // namespace tarvex
