// The painted table, 721 x 328, the table window's background.
//
// A kidney-shaped felt on an olive ground, with a notch in the middle of the far edge
// where the Deal buttons and banners stand. Round the near side runs a band of three
// rows (Tie inside, then Banker, then Player), divided into six places numbered along
// the arc; places 3 and 4 are the two betting seats, whose bet boxes and chips lie on it,
// and place 5 carries the row names as labels of the window, so neither is painted here.

#include "Artwork.h"
#include "ArtDetail.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr int kWidth = 721;
constexpr int kHeight = 328;

const QColor kGround(156, 156, 99);
const QColor kFelt(0, 99, 0);
const QColor kRim(0, 49, 0);
const QColor kTieRow(0, 156, 0);
const QColor kBankerRow(0, 0, 156);
const QColor kPlayerRow(206, 0, 0);
const QColor kDivider(66, 255, 255);
const QColor kPinstripe(212, 178, 92);
const QColor kTieText(192, 192, 0);

constexpr qreal kRimWidth = 9.0;

// The band runs level under the seats and bends round two centres towards the ends of the
// table. Its dividing lines lie on pixel rows 131, 179, 221 and 265 where it is level, so
// that every bet box, chip and label of places 2 to 5 sits inside its own row: Tie boxes
// from row 138, Tie money to 178, Banker boxes from 180, Banker money to 220, Player boxes
// from 222, Player money to 262.
constexpr qreal kLevelLeft = 157.0;
constexpr qreal kLevelRight = 553.0;
constexpr qreal kBendCentreY = -40.0;
constexpr qreal kLines[4] = {131.5 - kBendCentreY, 179.5 - kBendCentreY, 221.5 - kBendCentreY,
                             265.5 - kBendCentreY};
// Along the band, positions are measured as x where it is level and continue round the
// bends at the same pace on the Tie/Banker line.
constexpr qreal kPace = 179.5 - kBendCentreY;
// Place edges along the band; the level ones fall on pixel columns 258, 353 and 451,
// between the seats' controls and the labels of place 5.
constexpr qreal kPlaceEdges[7] = {kLevelLeft - 104.0, kLevelLeft, 258.5, 353.5, 451.5, kLevelRight,
                                  kLevelRight + 104.0};

// A point of the band at a distance r from the bend centres' line, at position s along it.
QPointF bandPoint(qreal r, qreal s)
{
    if (s < kLevelLeft) {
        const qreal a = (kLevelLeft - s) / kPace;
        return QPointF(kLevelLeft - r * std::sin(a), kBendCentreY + r * std::cos(a));
    }
    if (s > kLevelRight) {
        const qreal a = (s - kLevelRight) / kPace;
        return QPointF(kLevelRight + r * std::sin(a), kBendCentreY + r * std::cos(a));
    }
    return QPointF(s, kBendCentreY + r);
}

// The band's slope at position s, in degrees, for lettering that follows it.
qreal bandAngle(qreal s)
{
    if (s < kLevelLeft)
        return (kLevelLeft - s) / kPace * 180.0 / std::numbers::pi;
    if (s > kLevelRight)
        return -(s - kLevelRight) / kPace * 180.0 / std::numbers::pi;
    return 0.0;
}

QPolygonF bandLine(qreal r, qreal from, qreal to)
{
    QPolygonF line;
    const int steps = 160;
    for (int i = 0; i <= steps; ++i)
        line << bandPoint(r, from + (to - from) * i / steps);
    return line;
}

QPainterPath bandRow(qreal inner, qreal outer, qreal from, qreal to)
{
    QPolygonF outline = bandLine(outer, from, to);
    const QPolygonF back = bandLine(inner, from, to);
    for (auto it = back.rbegin(); it != back.rend(); ++it)
        outline << *it;
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

QPainterPath tableOutline()
{
    QPainterPath p;
    p.moveTo(72, 2);
    p.lineTo(222, 2);
    // The notch.
    p.lineTo(232, 2);
    p.lineTo(232, 90);
    p.quadTo(232, 112, 254, 112);
    p.lineTo(467, 112);
    p.quadTo(489, 112, 489, 90);
    p.lineTo(489, 2);
    p.lineTo(649, 2);
    // The right end, the near side and the left end.
    p.cubicTo(698, 2, 718, 40, 718, 112);
    p.cubicTo(718, 200, 694, 268, 642, 289);
    p.cubicTo(562, 318, 462, 325, 360.5, 325);
    p.cubicTo(259, 325, 159, 318, 79, 289);
    p.cubicTo(27, 268, 3, 200, 3, 112);
    p.cubicTo(3, 40, 23, 2, 72, 2);
    p.closeSubpath();
    return p;
}

void paintGround(QPainter& p)
{
    p.fillRect(QRect(0, 0, kWidth, kHeight), kGround);
    // A soft shadow of the table on the ground: drawn small and enlarged, which blurs it.
    constexpr int kShrink = 4;
    QImage shadow = detail::canvas(kWidth / kShrink + 4, kHeight / kShrink + 4);
    {
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.scale(1.0 / kShrink, 1.0 / kShrink);
        s.translate(kShrink * 2 + 1.5, kShrink * 2 + 3.0);
        s.setPen(QPen(QColor(40, 40, 10, 90), 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        s.setBrush(QColor(40, 40, 10, 90));
        s.drawPath(tableOutline());
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(-kShrink * 2, -kShrink * 2, shadow.width() * kShrink, shadow.height() * kShrink), shadow);
    p.restore();
}

void paintFelt(QPainter& p)
{
    QRadialGradient light(QPointF(360, 150), 420);
    light.setColorAt(0.0, kFelt.lighter(112));
    light.setColorAt(0.6, kFelt);
    light.setColorAt(1.0, kFelt.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(tableOutline());
}

// The rim: a padded band inside the outline, lit from above, with a gold pinstripe where
// it meets the felt. Painted last, it also trims the ends of the band.
void paintRim(QPainter& p)
{
    const QPainterPath outline = tableOutline();
    p.save();
    p.setClipPath(outline);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kPinstripe, kRimWidth * 2 + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);
    p.setPen(QPen(kRim, kRimWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);
    p.setPen(QPen(QColor(40, 96, 40, 120), kRimWidth * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);
    p.setPen(QPen(QColor(0, 30, 0, 160), 1.6));
    p.drawPath(outline);
    p.restore();
}

// Lettering along the band, centred on a point and leaning with it, in the colours of the
// window's own row labels but a little translucent, like ink printed into the cloth.
void paintBandText(QPainter& p, const QString& text, const QFont& font, const QColor& colour, qreal r, qreal s)
{
    p.save();
    p.translate(bandPoint(r, s));
    p.rotate(bandAngle(s));
    QPainterPath glyphs = detail::textOutline(text, font);
    glyphs.translate(-glyphs.boundingRect().center());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(glyphs.translated(0.8, 0.8));
    QColor ink = colour;
    ink.setAlpha(200);
    p.setBrush(ink);
    p.drawPath(glyphs);
    p.restore();
}

void paintBand(QPainter& p)
{
    const qreal from = kPlaceEdges[0];
    const qreal to = kPlaceEdges[6];
    p.setPen(Qt::NoPen);
    p.setBrush(kTieRow);
    p.drawPath(bandRow(kLines[0], kLines[1], from, to));
    p.setBrush(kBankerRow);
    p.drawPath(bandRow(kLines[1], kLines[2], from, to));
    p.setBrush(kPlayerRow);
    p.drawPath(bandRow(kLines[2], kLines[3], from, to));

    // Cyan dividers: four lines along the band and seven place edges across it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kDivider, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    for (const qreal r : kLines)
        p.drawPolyline(bandLine(r, from, to));
    for (const qreal edge : kPlaceEdges)
        p.drawLine(bandPoint(kLines[0], edge), bandPoint(kLines[3], edge));

    // Row names on the places that no seat uses; place 5 has them as window labels.
    QFont name(fontFamily(QStringLiteral("Arial")));
    name.setBold(true);
    name.setPixelSize(15);
    QFont tie = name;
    tie.setPixelSize(17);
    QFont pays = name;
    pays.setPixelSize(9);
    for (const int place : {1, 2, 6}) {
        const qreal s = (kPlaceEdges[place - 1] + kPlaceEdges[place]) / 2.0;
        paintBandText(p, QStringLiteral("TIE"), tie, kTieText, kLines[0] + 18.0, s);
        paintBandText(p, QStringLiteral("PAYS 8 TO 1"), pays, kTieText, kLines[0] + 37.0, s);
        paintBandText(p, QStringLiteral("BANKER"), name, Qt::white, (kLines[1] + kLines[2]) / 2.0, s);
        paintBandText(p, QStringLiteral("PLAYER"), name, Qt::white, (kLines[2] + kLines[3]) / 2.0, s);
    }

    // Place numbers in gold medallions on the inner edge of the band.
    QFont numeral(fontFamily(QStringLiteral("Arial")));
    numeral.setBold(true);
    numeral.setPixelSize(10);
    for (int place = 1; place <= 6; ++place) {
        const QPointF c = bandPoint(kLines[0] - 1.5, (kPlaceEdges[place - 1] + kPlaceEdges[place]) / 2.0);
        QRadialGradient gold(c - QPointF(2, 2), 9);
        gold.setColorAt(0.0, QColor(255, 236, 160));
        gold.setColorAt(1.0, QColor(184, 140, 44));
        p.setPen(QPen(QColor(110, 80, 20), 0.8));
        p.setBrush(gold);
        p.drawEllipse(c, 5.5, 5.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 50, 20));
        p.drawPath(detail::fittedText(QString::number(place), numeral, QRectF(c.x() - 3.5, c.y() - 3.5, 7.0, 7.0)));
    }
}

QImage renderTable()
{
    QImage image = detail::canvas(kWidth, kHeight, kGround);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintGround(p);
        paintFelt(p);
    }
    detail::addGrain(image, 0x5eed7ab1u, 3);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.setClipPath(tableOutline());
    paintBand(p);
    p.restore();
    paintRim(p);
    return image;
}

} // namespace

QPixmap tablePicture() { return detail::cached(QStringLiteral("table"), renderTable); }

} // namespace art
