#pragma once
// The font of a drawing surface as the program sets it: face, size in points, bold, italic and
// underline. The faces the program names (Arial, Times New Roman, MS Sans Serif, Courier New) are drawn
// with the metric-compatible Liberation fonts, and every width and height is measured at a fixed
// resolution of 1440 dots an inch, so that measurements come out in twips and are the same on every
// device and every machine that has those fonts.
#include <QFont>
#include <QString>

namespace tarvex {

struct SurfaceFont {
    QString name = QStringLiteral("Arial"); // the face as the program names it
    double size = 10.0;                     // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    // The installed face that draws `name` ("Liberation Sans" for Arial and MS Sans Serif,
    // "Liberation Serif" for Times New Roman, "Liberation Mono" for Courier New; other names as given).
    QString family() const { return platformFamily(name); }
    static QString platformFamily(const QString& name);

    // The font for painting on a device: its point size is resolved by the device's resolution.
    QFont toQFont() const;

    // Measurements in twips (1/1440 inch) at the current settings. Needs a QGuiApplication.
    double textWidth(const QString& text) const;
    double lineHeight() const; // ascent + descent + leading: the distance from one line to the next
    double ascent() const;
    // The width of one character column: the weighted average width of the lower-case letters and the
    // blank, as the original's printers and picture boxes measured the average character of a face.
    double averageCharWidth() const;

    // The font a printer starts a document with, and the one a picture box has unless its screen sets one.
    static SurfaceFont printerDefault() { return SurfaceFont{}; }
    static SurfaceFont pictureBoxDefault() { return SurfaceFont{QStringLiteral("MS Sans Serif"), 8.25}; }

    friend bool operator==(const SurfaceFont&, const SurfaceFont&) = default;
};

} // namespace tarvex
