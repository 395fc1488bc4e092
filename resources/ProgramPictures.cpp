// The start screen's picture and bullet, the About box's picture and the window icon.

#include "Artwork.h"
#include "ArtDetail.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace art {

namespace {

const QColor kGold(214, 170, 60);
const QColor kGoldLight(255, 228, 140);

// Picture numbers of the cards shown: a natural nine, king and nine.
constexpr int kKingOfSpades = 13;
// Each suit runs from ace to king, so a card's number is the ace's number plus rank less one: the
// hearts start at 40, giving 40 + 8 = 48 for the nine, and the diamonds at 27, giving 35.
constexpr int kNineOfHearts = 48;
constexpr int kAceOfSpades = 1;
constexpr int kNineOfDiamonds = 35;

// Fills the shape with a green that is brightest at the light point and darkest from the reach
// outwards. The painter is left with no pen and the felt as its brush, so callers set both again
// before outlining.
void paintFelt(QPainter& p, const QPainterPath& shape, const QPointF& light, qreal reach)
{
    QRadialGradient felt(light, reach);
    felt.setColorAt(0.0, QColor(0, 128, 0));
    felt.setColorAt(0.7, QColor(0, 99, 0));
    felt.setColorAt(1.0, QColor(0, 70, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(felt);
    p.drawPath(shape);
}

// The origin moves to the card's centre before turning and scaling, so centre stays put whatever
// the angle; positive degrees lean the card clockwise. The offsets -35.5 and -48 are half of the
// 71 x 96 face.
void paintCard(QPainter& p, int pictureNumber, const QPointF& centre, qreal degrees, qreal scale)
{
    p.save();
    p.translate(centre);
    p.rotate(degrees);
    p.scale(scale, scale);
    // A soft shadow under the card.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(QRectF(-35.5 + 2, -48 + 3, 71, 96), 5, 5);
    p.drawPixmap(QPointF(-35.5, -48), cardFace(pictureNumber));
    p.restore();
}

// Base is the centre of the lowest chip's face, and each further chip sits 0.32 of the radius
// higher: four chips of radius 13 put the top face 12.48 above the base. Count must be at least 1,
// as the top face is painted outside the loop.
void paintChipStack(QPainter& p, const QPointF& base, int count, qreal radius, const QColor& colour)
{
    // Going from the bottom up lets each chip cover the back of the one below.
    for (int i = 0; i < count; ++i) {
        const QPointF c = base - QPointF(0, i * radius * 0.32);
        p.setPen(QPen(colour.darker(180), 0.8));
        p.setBrush(colour.darker(130));
        // The same ellipse in a darker shade, set slightly lower, shows below the face as the
        // chip's edge.
        p.drawEllipse(c + QPointF(0, radius * 0.16), radius, radius * 0.42);
        p.setBrush(colour);
        p.drawEllipse(c, radius, radius * 0.42);
    }
    // The top chip seen from above, squashed to lie on the stack.
    p.save();
    p.translate(base - QPointF(0, (count - 1) * radius * 0.32));
    // The factor matches the 0.42 of the ellipses above, so the detailed face lands exactly on the
    // last one.
    p.scale(1.0, 0.42);
    detail::paintChip(p, QPointF(0, 0), radius, colour);
    p.restore();
}

void paintGoldText(QPainter& p, const QString& text, const QRectF& box)
{
    QFont f(fontFamily(QStringLiteral("Arial Black")));
    f.setWeight(QFont::Black);
    f.setPixelSize(60);
    const QPainterPath glyphs = detail::fittedText(text, f, box);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 20, 0, 150));
    p.drawPath(glyphs.translated(1.2, 1.4));
    // The gradient spans the box rather than the glyphs, so the letters take the full run from
    // light to dark only when they fill its height.
    QLinearGradient gold(box.topLeft(), box.bottomLeft());
    gold.setColorAt(0.0, kGoldLight);
    gold.setColorAt(0.55, kGold);
    gold.setColorAt(1.0, QColor(150, 104, 24));
    p.setBrush(gold);
    p.setPen(QPen(QColor(110, 70, 10), 0.6));
    p.drawPath(glyphs);
}

QImage renderStart()
{
    const QSize size(177, 175);
    QImage image = detail::canvas(size.width(), size.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame(1, 1, size.width() - 2, size.height() - 2);
    QPainterPath table;
    table.addRoundedRect(frame, 14, 14);
    paintFelt(p, table, QPointF(88, 70), 130);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 49, 0), 5));
    // The inset is half the pen's width, so the rail's outer side meets the edge of the felt; the
    // gold line at 5.5 then lies on its inner side.
    p.drawRoundedRect(frame.adjusted(2.5, 2.5, -2.5, -2.5), 12, 12);
    p.setPen(QPen(kGold, 1.2));
    p.drawRoundedRect(frame.adjusted(5.5, 5.5, -5.5, -5.5), 9, 9);

    paintCard(p, kAceOfSpades, QPointF(58, 70), -16, 0.92);
    paintCard(p, kKingOfSpades, QPointF(88, 64), 0, 0.92);
    paintCard(p, kNineOfHearts, QPointF(118, 70), 16, 0.92);
    // The stacks come before the ribbon, whose top at 134 covers the lowest edge of the chips,
    // which reaches about 135.5.
    paintChipStack(p, QPointF(30, 128), 4, 13, QColor(176, 20, 34));
    paintChipStack(p, QPointF(148, 128), 3, 13, QColor(24, 60, 170));

    // The ribbon that says what the button does.
    const QRectF ribbon(22, 134, 133, 30);
    QLinearGradient cloth(ribbon.topLeft(), ribbon.bottomLeft());
    cloth.setColorAt(0, QColor(150, 16, 30));
    cloth.setColorAt(1, QColor(96, 6, 18));
    p.setPen(QPen(kGold, 1.2));
    p.setBrush(cloth);
    p.drawRoundedRect(ribbon, 6, 6);
    paintGoldText(p, QStringLiteral("START"), ribbon.adjusted(18, 6, -18, -6));
    return image;
}

QImage renderProgramPicture()
{
    QImage image = detail::canvas(180, 180);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre(90, 90);
    QPainterPath disc;
    disc.addEllipse(centre, 86, 86);
    // Rim, then felt.
    QRadialGradient rim(centre, 88);
    // The shading runs from 0.85 x 88 = 74.8 outwards. The felt of radius 77 hides the flat
    // middle, leaving a ring from 77 to 86 for the two gold circles.
    rim.setColorAt(0.85, QColor(0, 70, 0));
    rim.setColorAt(1.0, QColor(0, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawPath(disc);
    QPainterPath felt;
    felt.addEllipse(centre, 77, 77);
    paintFelt(p, felt, QPointF(80, 70), 100);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 1.6));
    p.drawEllipse(centre, 78.5, 78.5);
    p.setPen(QPen(kGold.darker(120), 0.7));
    p.drawEllipse(centre, 82.5, 82.5);

    paintCard(p, kNineOfDiamonds, QPointF(72, 78), -12, 0.95);
    paintCard(p, kKingOfSpades, QPointF(106, 76), 10, 0.95);
    paintChipStack(p, QPointF(52, 140), 5, 15, QColor(176, 20, 34));
    paintChipStack(p, QPointF(90, 150), 3, 15, QColor(20, 20, 24));
    paintChipStack(p, QPointF(128, 140), 4, 15, QColor(24, 60, 170));
    return image;
}

QImage renderBullet()
{
    QImage image = detail::canvas(21, 21);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    detail::paintChip(p, QPointF(10.5, 10.5), 9.5, QColor(190, 20, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(kGoldLight);
    // The box is centred on 10.5, 10.5 like the chip.
    p.drawPath(detail::suitPath(detail::Suit::Diamonds, QRectF(7.0, 6.5, 7.0, 8.0)));
    return image;
}

QImage renderIcon(int side)
{
    QImage image = detail::canvas(side, side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out in 32 x 32 units and drawn afresh for each size, pen widths
    // included: at side 16 the 1.2 outline becomes 0.6 pixels.
    p.scale(side / 32.0, side / 32.0);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
    paintFelt(p, tile, QPointF(14, 12), 30);
    p.setPen(QPen(kGold, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tile);
    // A card with a spade, leaning.
    p.translate(16, 16);
    p.rotate(-8);
    p.setPen(QPen(QColor(80, 80, 90), 0.9));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-8.5, -12, 17, 24), 2.2, 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(detail::suitColour(detail::Suit::Spades));
    p.drawPath(detail::suitPath(detail::Suit::Spades, QRectF(-5.5, -6.5, 11, 13)));
    p.setBrush(QColor(196, 18, 38));
    p.drawPath(detail::suitPath(detail::Suit::Hearts, QRectF(3.0, -10.5, 4.0, 4.0)));
    return image;
}

} // namespace

// The key names the picture in the cache, so each picture needs a key of its own.
QPixmap startPicture() { return detail::cached(QStringLiteral("start"), renderStart); }

QPixmap bullet() { return detail::cached(QStringLiteral("bullet"), renderBullet); }

QPixmap programPicture() { return detail::cached(QStringLiteral("program"), renderProgramPicture); }

QIcon windowIcon()
{
    QIcon icon;
    // The side is part of the key, which keeps the six sizes apart; Qt picks among them to suit
    // the place where the icon is shown.
    for (const int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(detail::cached(QStringLiteral("icon-%1").arg(side), [side] { return renderIcon(side); }));
    return icon;
}

} // namespace art
