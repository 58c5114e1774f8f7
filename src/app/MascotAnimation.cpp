/*
 * Draws the mascot from shapes and turns a random number into the timing of its pictures.
 * mascotPause makes the pause number, mascotStep turns that into frames and a delay, and
 * drawMascotFrames supplies the pictures, each stored one place below its frame number.
 */
#include "app/MascotAnimation.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tarvex {

MascotStep mascotStep(int p)
{
    // Starts from the plain case, frame 1 for p seconds, which the two branches overwrite: p of 7
    // keeps 7000 ms, while p of 6 ends on frame 3 with 1000 ms.
    MascotStep s;
    s.nextTickMs = 1000 * p;
    if (p == 2 || p == 6 || p == 10) {
        s.lastFrame = 3;
        s.nextTickMs = 1000;
    } else if (p == 4 || p == 8) {
        s.lastFrame = 2;
        s.nextTickMs = 500;
    }
    return s;
}

int mascotPause(double uniform)
{
    // The cast cuts off the fraction: 0.37 gives 3.7, then 3, so pause 4. The clamp catches a
    // uniform of 1.0, which would give 11.
    const int p = static_cast<int>(uniform * 10.0) + 1;
    return std::clamp(p, 1, 10);
}

namespace {

enum class Pose { Rest, Nod, Blink, EarsBack };

QPixmap drawHead(Pose pose)
{
    constexpr int W = 180;
    constexpr int H = 190;
    QPixmap pix(W, H);
    pix.fill(Qt::white);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor coat(139, 90, 43);
    const QColor mane(60, 35, 15);
    const QColor outline(40, 25, 10);
    const double nod = pose == Pose::Nod ? 12.0 : 0.0;

    // Neck.
    QPainterPath neck;
    neck.moveTo(60, 190);
    neck.cubicTo(55, 140, 70, 90, 95, 60);
    neck.lineTo(135, 75);
    neck.cubicTo(125, 110, 120, 150, 130, 190);
    neck.closeSubpath();
    // This pen stays in force for the mane, ears, head and muzzle, until the blaze turns it off.
    p.setPen(QPen(outline, 2));
    p.setBrush(coat);
    p.drawPath(neck);

    // Mane along the back of the neck.
    p.setBrush(mane);
    QPainterPath manePath;
    manePath.moveTo(120, 40);
    manePath.cubicTo(145, 80, 130, 140, 140, 190);
    manePath.lineTo(128, 190);
    manePath.cubicTo(118, 140, 130, 85, 108, 50);
    manePath.closeSubpath();
    p.drawPath(manePath);

    // Ears: upright, or laid back.
    p.setBrush(coat);
    if (pose == Pose::EarsBack) {
        p.drawPolygon(QPolygonF({QPointF(100, 40), QPointF(135, 22), QPointF(112, 52)}));
        p.drawPolygon(QPolygonF({QPointF(88, 42), QPointF(120, 18), QPointF(98, 52)}));
    } else {
        p.drawPolygon(QPolygonF({QPointF(98, 45), QPointF(108, 8), QPointF(116, 48)}));
        p.drawPolygon(QPolygonF({QPointF(84, 48), QPointF(90, 12), QPointF(102, 46)}));
    }

    // Head and muzzle, tilted down when nodding.
    p.save();
    // Moves the origin to the pivot of the head, so the shapes down to the restore use coordinates
    // relative to it and turn together by the nod angle.
    p.translate(100, 55);
    p.rotate(nod);
    QPainterPath head;
    head.moveTo(-20, -10);
    head.cubicTo(10, -20, 30, 0, 20, 20);
    head.lineTo(-55, 75);
    head.cubicTo(-75, 85, -90, 70, -80, 55);
    head.closeSubpath();
    p.setBrush(coat);
    p.drawPath(head);
    // Muzzle and nostril.
    p.setBrush(mane.lighter(160));
    p.drawEllipse(QPointF(-70, 66), 14, 11);
    p.setBrush(outline);
    p.drawEllipse(QPointF(-74, 63), 3, 2);
    // Blaze.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath blaze;
    blaze.moveTo(-10, 0);
    blaze.lineTo(-50, 55);
    blaze.lineTo(-42, 58);
    blaze.lineTo(-2, 4);
    blaze.closeSubpath();
    p.drawPath(blaze);
    // Eye: open or closed.
    p.setPen(QPen(outline, 2));
    if (pose == Pose::Blink) {
        p.drawLine(QPointF(-6, 14), QPointF(6, 16));
    } else {
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(0, 15), 6, 5);
        p.setBrush(outline);
        p.drawEllipse(QPointF(-1, 15), 3, 3);
    }
    p.restore();
    return pix;
}

} // namespace

std::array<QPixmap, 4> drawMascotFrames()
{
    return {drawHead(Pose::Rest), drawHead(Pose::Nod), drawHead(Pose::Blink), drawHead(Pose::EarsBack)};
}

} // namespace tarvex
