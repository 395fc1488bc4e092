// The pointers: two hands for the squeeze strips, a pointing hand for the card backs.

#include "Artwork.h"
#include "ArtDetail.h"

#include <QPainter>

namespace art {

namespace {

const QColor kGlove(255, 255, 255);
const QColor kOutline(0, 0, 0);

// An open hand, fingers up, drawn in a 15 x 28 box from (0, 0); the thumb on the left.
QPainterPath openHand()
{
    QPainterPath hand;
    hand.setFillRule(Qt::WindingFill);
    const qreal tops[4] = {5.0, 2.0, 3.0, 6.0};
    for (int i = 0; i < 4; ++i)
        hand.addRoundedRect(QRectF(3.0 + i * 3.0, tops[i], 3.0, 16.0 - tops[i]), 1.5, 1.5);
    hand.addRoundedRect(QRectF(3.0, 12.0, 12.0, 15.0), 3.0, 3.0);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(0.5, 11.0, 3.2, 9.0), 1.6, 1.6);
    QTransform tilt;
    tilt.translate(3.5, 21.0);
    tilt.rotate(-25);
    tilt.translate(-3.5, -21.0);
    hand.addPath(tilt.map(thumb));
    return hand.simplified();
}

void paintHand(QPainter& p, const QTransform& at)
{
    const QPainterPath hand = at.map(openHand());
    p.setPen(QPen(kOutline, 1.0));
    p.setBrush(kGlove);
    p.drawPath(hand);
    // Creases between the fingers.
    p.setPen(QPen(QColor(120, 120, 120), 0.6));
    for (int i = 1; i < 4; ++i)
        p.drawLine(at.map(QPointF(3.0 + i * 3.0, 10.0)), at.map(QPointF(3.0 + i * 3.0, 15.0)));
}

// Two hands side by side with the fingers up, filling 32 x 32.
QImage renderHandsUp()
{
    QImage image = detail::canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Thumbs outward: the hand drawn as is stands on the left, its mirror image on the right.
    QTransform left;
    left.translate(0.5, 2.0);
    paintHand(p, left);
    QTransform right;
    right.translate(31.5, 2.0);
    right.scale(-1.0, 1.0);
    paintHand(p, right);
    return image;
}

QImage renderHandsLeft()
{
    // The same two hands turned a quarter to point left, fingertips near the hot spot.
    QTransform quarter;
    quarter.rotate(-90);
    return renderHandsUp().transformed(quarter);
}

QImage renderPointer()
{
    QImage image = detail::canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.setFillRule(Qt::WindingFill);
    hand.addRoundedRect(QRectF(10.5, 1.0, 4.0, 16.0), 2.0, 2.0);   // the pointing finger
    for (int i = 0; i < 3; ++i)                                     // the folded fingers
        hand.addRoundedRect(QRectF(14.0 + i * 3.4, 11.0 + i * 0.6, 3.6, 8.0), 1.7, 1.7);
    hand.addRoundedRect(QRectF(10.0, 15.0, 14.0, 13.0), 3.5, 3.5); // the palm
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(5.0, 15.5, 8.0, 3.6), 1.8, 1.8);
    QTransform tilt;
    tilt.translate(12.0, 18.0);
    tilt.rotate(28);
    tilt.translate(-12.0, -18.0);
    hand.addPath(tilt.map(thumb));
    p.setPen(QPen(kOutline, 1.0));
    p.setBrush(kGlove);
    p.drawPath(hand.simplified());
    p.setPen(QPen(QColor(120, 120, 120), 0.6));
    p.drawLine(QPointF(17.4, 15.0), QPointF(17.4, 18.5));
    p.drawLine(QPointF(20.8, 15.5), QPointF(20.8, 19.0));
    return image;
}

} // namespace

QCursor handCursor(int index)
{
    const QPixmap picture = index == 0 ? detail::cached(QStringLiteral("hands-left"), renderHandsLeft)
                                       : detail::cached(QStringLiteral("hands-up"), renderHandsUp);
    return QCursor(picture, 4, 16);
}

QCursor backPointer() { return QCursor(detail::cached(QStringLiteral("pointer"), renderPointer), 12, 1); }

} // namespace art
