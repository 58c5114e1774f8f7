#include "platform/ui/PictureBox.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

int pixelsOf(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                ++n;
    return n;
}

// Pixels of grey text on black: anti-aliased glyphs are seldom pure white.
int lightPixelsOf(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qRed(image.pixel(x, y)) > 128 && qGreen(image.pixel(x, y)) > 128)
                ++n;
    return n;
}

} // namespace

TEST(PictureBox, DrawnTextShowsAndStaysUntilCleared)
{
    QWidget screen;
    screen.resize(600, 400);
    PictureBox box(&screen);
    box.setGeometry(0, 200, 445, 241); // 6675 x 3615 twips; drawn on before it is shown
    box.setBackColor(Qt::black);
    DrawingSurface& s = box.surface();
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 6675);
    s.setForeColor(Qt::white);
    s.setFontSize(8);
    s.print(QStringLiteral("Suggested seeding for up to 6 Horses"));
    s.setCurrentY(1500);
    s.box(0, 1500, 1500, 3000, Qt::red, true); // 100 x 100 pixels

    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage top = shown.copy(0, 0, 445, 20);
    EXPECT_GT(lightPixelsOf(top), 50); // the heading's white glyphs
    EXPECT_EQ(lightPixelsOf(shown.copy(0, 30, 445, 60)), 0);
    EXPECT_EQ(pixelsOf(shown, qRgb(255, 0, 0)), 100 * 100);
    EXPECT_EQ(box.log().lines(), QStringList{QStringLiteral("Suggested seeding for up to 6 Horses")});

    // Clearing paints the back colour and forgets the old drawing; the text colour stays.
    s.clear();
    const QImage cleared = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pixelsOf(cleared, qRgb(0, 0, 0)), 445 * 241);
    EXPECT_TRUE(box.log().lines().isEmpty());
    EXPECT_EQ(s.foreColor(), QColor(Qt::white));
}

TEST(PictureBox, DrawnTextEndsWhereTheSurfaceMovesOn)
{
    // 8 points is no whole number of pixels at 96 dots an inch: the drawn text must still end where
    // the surface goes on writing, or the next piece overlaps its last letters.
    for (const bool bold : {false, true}) {
        for (const double points : {6.0, 8.0, 8.25, 10.0}) {
            PictureBox box;
            box.setGeometry(0, 0, 445, 40);
            box.setBackColor(Qt::black);
            DrawingSurface& s = box.surface();
            s.setForeColor(Qt::white);
            s.setFontSize(points);
            s.setFontBold(bold);
            const QString text = QStringLiteral("Jockey rating not included");
            s.write(text);
            const double endPixel = s.currentX() / 15.0;
            const QImage shown = box.canvas().convertToFormat(QImage::Format_RGB32);
            int right = -1;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (qRed(shown.pixel(x, y)) > 64)
                        right = std::max(right, x);
            EXPECT_GT(right, endPixel - 4) << points << " bold " << bold;
            EXPECT_LE(right, endPixel + 0.5) << points << " bold " << bold;
        }
    }
}
