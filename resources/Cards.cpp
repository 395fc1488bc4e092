// Card faces and backs, 71 x 96.
//
// The table hides single corner indices with white patches laid over the face: wide ones
// for the ranks ace to ten, narrow ones for the jack, queen and king. Each index must lie
// wholly inside its patch (the boxes below), and nothing else of the face may reach under
// a patch, or the patch would show as a white block.

#include "Artwork.h"
#include "ArtDetail.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>

namespace art {

using detail::Suit;

namespace {

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;
const QColor kFaceWhite(255, 255, 255);
const QColor kEdge(96, 96, 104);
const QColor kGold(201, 160, 62);

// Index boxes of the top-left corner; the other corners mirror them.
// Wide patches cover x 3..14, narrow ones x 2..11, both y 3..29 (and the mirrored places).
const QRectF kWideRankBox(4.0, 4.0, 8.6, 10.5);
const QRectF kWideSuitBox(4.6, 16.0, 7.4, 8.2);
const QRectF kNarrowRankBox(3.0, 4.0, 6.8, 10.5);
const QRectF kNarrowSuitBox(3.1, 16.0, 6.6, 7.4);

QString rankText(int rank)
{
    switch (rank) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    default: return QString::number(rank);
    }
}

QFont indexFont()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(40);
    f.setBold(true);
    return f;
}

QFont courtFont()
{
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(60);
    f.setBold(true);
    return f;
}

// Turns the painter half a turn about the card's centre: the lower half of a card is the
// upper half upside down.
void turnAbout(QPainter& p)
{
    p.translate(kCardWidth, kCardHeight);
    p.rotate(180.0);
}

QRectF mirroredX(const QRectF& r) { return QRectF(kCardWidth - r.right(), r.top(), r.width(), r.height()); }

void paintBlank(QPainter& p, const QColor& fill)
{
    p.setPen(QPen(kEdge, 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1), 4.5, 4.5);
}

void paintIndex(QPainter& p, int rank, Suit suit)
{
    const bool court = rank > 10;
    const QRectF rankBox = court ? kNarrowRankBox : kWideRankBox;
    const QRectF suitBox = court ? kNarrowSuitBox : kWideSuitBox;
    const QPainterPath rankGlyph = detail::fittedText(rankText(rank), indexFont(), rankBox);
    const QPainterPath suitGlyph = detail::suitPath(suit, suitBox);
    p.setPen(Qt::NoPen);
    p.setBrush(detail::suitColour(suit));
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half == 1)
            turnAbout(p);
        for (const bool right : {false, true}) {
            QTransform side;
            if (right)
                side.translate(mirroredX(rankBox).left() - rankBox.left(), 0);
            p.drawPath(side.map(rankGlyph));
            QTransform suitSide;
            if (right)
                suitSide.translate(mirroredX(suitBox).left() - suitBox.left(), 0);
            p.drawPath(suitSide.map(suitGlyph));
        }
        p.restore();
    }
}

void paintPip(QPainter& p, Suit suit, const QPointF& centre, qreal w, qreal h)
{
    p.save();
    if (centre.y() > kCardHeight / 2.0 + 0.5) {
        // Pips on the lower half stand upside down.
        p.translate(centre);
        p.rotate(180.0);
        p.translate(-centre);
    }
    p.drawPath(detail::suitPath(suit, QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h)));
    p.restore();
}

void paintPips(QPainter& p, int rank, Suit suit)
{
    constexpr qreal L = 23.0, C = 35.5, R = 48.0;
    constexpr qreal top = 17.0, bottom = 79.0, mid = 48.0;
    constexpr qreal q1 = 37.67, q2 = 58.33;
    std::vector<QPointF> at;
    auto corners = [&] { at.insert(at.end(), {{L, top}, {R, top}, {L, bottom}, {R, bottom}}); };
    switch (rank) {
    case 2: at = {{C, top}, {C, bottom}}; break;
    case 3: at = {{C, top}, {C, mid}, {C, bottom}}; break;
    case 4: corners(); break;
    case 5: corners(); at.push_back({C, mid}); break;
    case 6: corners(); at.insert(at.end(), {{L, mid}, {R, mid}}); break;
    case 7: corners(); at.insert(at.end(), {{L, mid}, {R, mid}, {C, 32.5}}); break;
    case 8: corners(); at.insert(at.end(), {{L, mid}, {R, mid}, {C, 32.5}, {C, 63.5}}); break;
    case 9: corners(); at.insert(at.end(), {{L, q1}, {R, q1}, {L, q2}, {R, q2}, {C, mid}}); break;
    case 10: corners(); at.insert(at.end(), {{L, q1}, {R, q1}, {L, q2}, {R, q2}, {C, 27.3}, {C, 68.7}}); break;
    default: break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(detail::suitColour(suit));
    for (const QPointF& c : at)
        paintPip(p, suit, c, 11.0, 12.0);
}

void paintAce(QPainter& p, Suit suit)
{
    const QPointF centre(kCardWidth / 2.0, kCardHeight / 2.0);
    const bool spade = suit == Suit::Spades;
    const qreal w = spade ? 34.0 : 28.0;
    const qreal h = spade ? 37.0 : 31.0;
    if (spade) {
        // The ace of spades carries a ring round its pip.
        p.setPen(QPen(kGold, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 24.0, 27.0);
        p.setPen(QPen(kGold.lighter(120), 0.6));
        p.drawEllipse(centre, 21.5, 24.5);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(detail::suitColour(suit));
    p.drawPath(detail::suitPath(suit, QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h)));
}

// The headdress of a court card, in a box whose bottom edge sits on the letter.
void paintHeaddress(QPainter& p, int rank, const QRectF& box, const QColor& accent)
{
    const QColor gold(222, 176, 52);
    const QColor goldDark(150, 108, 24);
    p.setPen(QPen(goldDark, 0.7));
    p.setBrush(gold);
    const qreal l = box.left(), r = box.right(), t = box.top(), b = box.bottom(), cx = box.center().x();
    QPainterPath shape;
    if (rank == 13) {
        // A crown with three points and a band.
        shape.moveTo(l, b);
        shape.lineTo(l, t + box.height() * 0.35);
        shape.lineTo(l + box.width() * 0.25, t + box.height() * 0.62);
        shape.lineTo(cx, t);
        shape.lineTo(r - box.width() * 0.25, t + box.height() * 0.62);
        shape.lineTo(r, t + box.height() * 0.35);
        shape.lineTo(r, b);
        shape.closeSubpath();
        p.drawPath(shape);
        p.setBrush(accent);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(l, b - box.height() * 0.28, box.width(), box.height() * 0.28));
        p.setBrush(QColor(250, 240, 200));
        for (const qreal x : {l, cx, r})
            p.drawEllipse(QPointF(x, x == cx ? t : t + box.height() * 0.35), 1.1, 1.1);
    } else if (rank == 12) {
        // A coronet: a low arch of pearls over a band.
        shape.moveTo(l, b);
        shape.quadTo(cx, t - box.height() * 0.3, r, b);
        shape.closeSubpath();
        p.drawPath(shape);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawRect(QRectF(l + 1, b - box.height() * 0.25, box.width() - 2, box.height() * 0.25));
        p.setBrush(QColor(250, 244, 226));
        for (int i = 0; i < 5; ++i) {
            const qreal x = l + 2.5 + i * (box.width() - 5) / 4.0;
            const qreal y = b - box.height() * 0.45 - (i == 2 ? box.height() * 0.3 : (i % 4 == 0 ? 0.0 : box.height() * 0.18));
            p.drawEllipse(QPointF(x, y), 1.0, 1.0);
        }
    } else {
        // A cap with a plume.
        shape.moveTo(l, b);
        shape.cubicTo(l, t + box.height() * 0.2, r, t + box.height() * 0.2, r, b);
        shape.closeSubpath();
        p.setBrush(accent);
        p.drawPath(shape);
        QPainterPath plume;
        plume.moveTo(cx + 1, b - box.height() * 0.5);
        plume.cubicTo(r + 1, t - 1, r - 1, t - 2, l + 2, t + 1);
        plume.cubicTo(cx, t + box.height() * 0.4, cx, t + box.height() * 0.5, cx + 1, b - box.height() * 0.5);
        p.setBrush(gold);
        p.setPen(QPen(goldDark, 0.6));
        p.drawPath(plume);
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        p.drawRect(QRectF(l, b - 1.6, box.width(), 1.6));
    }
}

void paintCourt(QPainter& p, int rank, Suit suit)
{
    // The panel stays clear of the narrow corner patches (x 2..11 and 60..69).
    const QRectF panel(12.5, 6.5, 46.0, 83.0);
    const QColor ink = detail::suitColour(suit);
    const bool red = suit == Suit::Diamonds || suit == Suit::Hearts;
    const QColor accent = red ? QColor(36, 62, 150) : QColor(188, 28, 40);

    QLinearGradient wash(panel.topLeft(), panel.bottomRight());
    wash.setColorAt(0.0, QColor(253, 246, 222));
    wash.setColorAt(0.5, QColor(246, 232, 190));
    wash.setColorAt(1.0, QColor(253, 246, 222));
    p.setPen(QPen(ink, 1.0));
    p.setBrush(wash);
    p.drawRect(panel);
    p.setPen(QPen(kGold, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(panel.adjusted(2, 2, -2, -2));

    const QPainterPath letter =
        detail::fittedText(rankText(rank), courtFont(), QRectF(26.5, 23.0, 18.0, 19.0));
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half == 1)
            turnAbout(p);
        // A band of the dress colour along the slanting line, with a gold edge.
        QPainterPath sash;
        sash.moveTo(panel.left() + 1.5, 53.0);
        sash.lineTo(panel.right() - 1.5, 35.0);
        sash.lineTo(panel.right() - 1.5, 39.5);
        sash.lineTo(panel.left() + 1.5, 57.5);
        sash.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(accent.red(), accent.green(), accent.blue(), 200));
        p.drawPath(sash);
        p.setPen(QPen(kGold, 0.7));
        p.drawLine(QPointF(panel.left() + 1.5, 53.0), QPointF(panel.right() - 1.5, 35.0));

        paintHeaddress(p, rank, QRectF(24.5, 9.5, 22.0, 12.0), accent);
        // The letter with a gold shadow.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(214, 170, 60));
        p.drawPath(letter.translated(0.8, 0.8));
        p.setBrush(ink);
        p.drawPath(letter);
        // The suit on either side of the headdress.
        p.drawPath(detail::suitPath(suit, QRectF(16.0, 11.5, 7.0, 8.0)));
        p.drawPath(detail::suitPath(suit, QRectF(48.0, 11.5, 7.0, 8.0)));
        p.restore();
    }
}

QImage renderFace(int pictureNumber)
{
    QImage image = detail::canvas(kCardWidth, kCardHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const Suit suit = detail::suitOfPicture(pictureNumber);
    const int rank = detail::rankOfPicture(pictureNumber);
    paintBlank(p, kFaceWhite);
    if (rank == 1)
        paintAce(p, suit);
    else if (rank <= 10)
        paintPips(p, rank, suit);
    else
        paintCourt(p, rank, suit);
    paintIndex(p, rank, suit);
    return image;
}

QImage renderBack()
{
    QImage image = detail::canvas(kCardWidth, kCardHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintBlank(p, QColor(252, 250, 246));

    const QRectF field(4.0, 4.0, kCardWidth - 8.0, kCardHeight - 8.0);
    QRadialGradient depth(field.center(), 52.0);
    depth.setColorAt(0.0, QColor(150, 22, 42));
    depth.setColorAt(1.0, QColor(98, 8, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(depth);
    p.drawRoundedRect(field, 2.5, 2.5);

    // A lattice of fine diagonal lines with a bead at every crossing.
    p.save();
    p.setClipRect(field.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(QColor(214, 120, 128, 150), 0.6));
    const qreal step = 6.0;
    for (qreal d = -kCardHeight; d < kCardWidth + kCardHeight; d += step) {
        p.drawLine(QPointF(d, 0), QPointF(d + kCardHeight, kCardHeight));
        p.drawLine(QPointF(d, kCardHeight), QPointF(d + kCardHeight, 0));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 190, 110, 170));
    const QPointF c = field.center();
    for (qreal y = c.y() - 8 * step; y <= c.y() + 8 * step; y += step / 2)
        for (qreal x = c.x() - 6 * step; x <= c.x() + 6 * step; x += step) {
            const int row = qRound((y - c.y()) / (step / 2));
            const qreal bx = x + ((row & 1) ? step / 2 : 0.0);
            p.drawEllipse(QPointF(bx, y), 0.55, 0.55);
        }
    p.restore();

    // Gold frame lines.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 0.9));
    p.drawRoundedRect(field.adjusted(2.0, 2.0, -2.0, -2.0), 1.5, 1.5);
    p.setPen(QPen(kGold.darker(130), 0.5));
    p.drawRoundedRect(field.adjusted(3.5, 3.5, -3.5, -3.5), 1.0, 1.0);

    // The medallion: four suits round a rosette.
    const QRectF oval(c.x() - 15.0, c.y() - 20.0, 30.0, 40.0);
    p.setPen(QPen(kGold, 1.3));
    p.setBrush(QColor(112, 10, 28));
    p.drawEllipse(oval);
    p.setPen(QPen(kGold.lighter(115), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(oval.adjusted(2.5, 2.5, -2.5, -2.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 196, 98));
    const qreal s = 7.0;
    p.drawPath(detail::suitPath(Suit::Spades, QRectF(c.x() - s / 2, c.y() - 13.5, s, s + 0.5)));
    p.drawPath(detail::suitPath(Suit::Hearts, QRectF(c.x() - s / 2, c.y() + 6.5, s, s)));
    p.drawPath(detail::suitPath(Suit::Diamonds, QRectF(c.x() - 11.0, c.y() - s / 2, s, s)));
    p.drawPath(detail::suitPath(Suit::Clubs, QRectF(c.x() + 4.0, c.y() - s / 2, s, s)));
    p.setBrush(QColor(236, 196, 98));
    p.drawEllipse(c, 2.0, 2.0);
    return image;
}

} // namespace

QPixmap cardFace(int pictureNumber)
{
    if (pictureNumber < 1 || pictureNumber > 52)
        return {};
    return detail::cached(QStringLiteral("face-%1").arg(pictureNumber), [pictureNumber] { return renderFace(pictureNumber); });
}

QPixmap cardBack() { return detail::cached(QStringLiteral("back"), renderBack); }

// The travelling card is the same back, drawn from the same design.
QPixmap movingBack() { return cardBack(); }

} // namespace art
