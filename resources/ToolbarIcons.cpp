// The toolbar pictures. Each is drawn on a 24-unit grid and rendered at 24 or 16 pixels.

#include "Artwork.h"
#include "ArtDetail.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace art {

using detail::Suit;

namespace {

const QColor kInk(30, 30, 36);
const QColor kRed(200, 24, 40);
const QColor kBlue(30, 70, 190);
const QColor kGold(214, 166, 48);
const QColor kBackRed(150, 22, 42);

// Fills the whole card, so a caller paints its letter and pip afterwards. The pen and brush stay
// as set here, and each later step has to choose its own.
void miniFace(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(90, 90, 100), 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 1.8, 1.8);
}

void miniBack(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(90, 90, 100), 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 1.8, 1.8);
    p.setPen(Qt::NoPen);
    p.setBrush(kBackRed);
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(QColor(230, 150, 150), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(3.0, 3.0, -3.0, -3.0));
}

void suit(QPainter& p, Suit s, const QRectF& r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(detail::suitColour(s));
    p.drawPath(detail::suitPath(s, r));
}

// Letters are filled as a path without a pen, so no outline thickens them and they scale with the
// painter like the other shapes. The brush keeps the text colour afterwards.
void glyphs(QPainter& p, const QString& text, const QRectF& box, const QColor& colour)
{
    QFont f(fontFamily(QStringLiteral("Arial")));
    f.setBold(true);
    f.setPixelSize(40);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(detail::fittedText(text, f, box));
}

// The translation makes the tip the origin and the head trails back along negative x, so angle 0
// points right. With y growing downwards, 90 points down and -90 up. Size 3 puts the base 3 units
// behind the tip and makes it 4.2 wide. Pen and brush are the caller's; only the transform is
// undone at the end.
void arrowHead(QPainter& p, const QPointF& tip, qreal angleDegrees, qreal size)
{
    p.save();
    p.translate(tip);
    p.rotate(angleDegrees);
    QPolygonF head;
    head << QPointF(0, 0) << QPointF(-size, -size * 0.7) << QPointF(-size, size * 0.7);
    p.drawPolygon(head);
    p.restore();
}

void drawLearn(QPainter& p)
{
    // A scholar's cap.
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(QColor(44, 44, 56));
    QPainterPath cap;
    cap.moveTo(7, 11);
    cap.lineTo(7, 16.5);
    cap.quadTo(12, 19.5, 17, 16.5);
    cap.lineTo(17, 11);
    cap.closeSubpath();
    p.drawPath(cap);
    // The board is drawn over the cap to hide its flat top: at x 7 the board's lower edge lies at
    // about y 11.6, just below the cap's top at 11.
    QPolygonF board;
    board << QPointF(1.5, 9) << QPointF(12, 4) << QPointF(22.5, 9) << QPointF(12, 14);
    p.setBrush(QColor(30, 30, 40));
    p.drawPolygon(board);
    // The cord runs from the middle of the board over its edge and hangs down to y 17. The tassel
    // starts at 16.5 and so covers its end.
    p.setPen(QPen(kGold, 1.2));
    p.drawLine(QPointF(12, 9), QPointF(19.5, 11.5));
    p.drawLine(QPointF(19.5, 11.5), QPointF(19.5, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(19.5, 18.5), 1.6, 2.0);
}

void drawCardFaceUp(QPainter& p)
{
    miniFace(p, QRectF(4.5, 1.5, 15, 21));
    glyphs(p, QStringLiteral("A"), QRectF(6.2, 3.2, 4.0, 5.2), kRed);
    suit(p, Suit::Hearts, QRectF(8.5, 8.5, 7.5, 7.5));
}

void drawCardValues(QPainter& p)
{
    miniFace(p, QRectF(2.5, 1.5, 13, 19));
    glyphs(p, QStringLiteral("9"), QRectF(4.2, 3.2, 5.0, 7.0), kRed);
    suit(p, Suit::Diamonds, QRectF(4.6, 10.8, 4.2, 4.4));
    // Drawn last to overlap the face. The 9 ends at x 9.2 and the diamond at 8.8, both left of
    // this back's edge at 9.5, so they stay visible.
    miniBack(p, QRectF(9.5, 6.5, 12, 16));
}

void drawCardsDealt(QPainter& p)
{
    p.setPen(QPen(QColor(110, 110, 120), 1.0));
    p.setBrush(QColor(252, 252, 246));
    p.drawRect(QRectF(3.5, 1.5, 17, 21));
    for (int i = 0; i < 5; ++i) {
        // Five rows at y 5.0, 8.6, 12.2, 15.8 and 19.4, with bullets alternating from ink to red.
        // The last line stops at 14 instead of 18, like the end of a list.
        const qreal y = 5.0 + i * 3.6;
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? kRed : kInk);
        p.drawEllipse(QPointF(6.5, y), 1.2, 1.2);
        p.setPen(QPen(QColor(90, 90, 110), 1.0));
        p.drawLine(QPointF(9, y), QPointF(i == 4 ? 14 : 18, y));
    }
}

void drawCardsDealtCount(QPainter& p)
{
    // Tally marks: four strokes and a fifth across them.
    p.setPen(QPen(QColor(110, 110, 120), 1.0));
    p.setBrush(QColor(252, 252, 246));
    p.drawRoundedRect(QRectF(1.5, 3.5, 21, 17), 2, 2);
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(6 + i * 3.5, 6.5), QPointF(6 + i * 3.5, 17.5));
    p.setPen(QPen(kRed, 1.6, Qt::SolidLine, Qt::RoundCap));
    // The strokes stand at x 6, 9.5, 13 and 16.5, so a line from 3.5 to 20.5 crosses them all and
    // sticks out on both sides.
    p.drawLine(QPointF(3.5, 15.5), QPointF(20.5, 8.5));
}

void drawShowScore(QPainter& p)
{
    p.setPen(QPen(QColor(20, 20, 20), 1.0));
    p.setBrush(QColor(36, 36, 44));
    p.drawRoundedRect(QRectF(1.5, 5.5, 21, 13), 2, 2);
    // The two digit boxes mirror each other about x 12, from 4 to 9.5 and from 14.5 to 20, which
    // leaves five units between them for the colon.
    glyphs(p, QStringLiteral("8"), QRectF(4.0, 7.5, 5.5, 9.0), QColor(255, 210, 60));
    glyphs(p, QStringLiteral("6"), QRectF(14.5, 7.5, 5.5, 9.0), QColor(255, 210, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(QPointF(12, 10), 0.9, 0.9);
    p.drawEllipse(QPointF(12, 14), 0.9, 0.9);
}

void drawShowNaturals(QPainter& p)
{
    // Squared paper of the marking card with a natural ringed on it.
    p.setPen(QPen(QColor(110, 110, 120), 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 21, 21));
    p.setPen(QPen(QColor(150, 180, 220), 0.6));
    // The 21-unit sheet is split into four squares of 5.25 each way. Its border is already drawn,
    // so only the inner lines at 6.75, 12 and 17.25 are needed.
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(1.5 + i * 5.25, 2), QPointF(1.5 + i * 5.25, 22));
        p.drawLine(QPointF(2, 1.5 + i * 5.25), QPointF(22, 1.5 + i * 5.25));
    }
    glyphs(p, QStringLiteral("9"), QRectF(9.5, 8.0, 5.0, 8.0), kBlue);
    p.setPen(QPen(kRed, 1.6));
    // The glyphs call left a blue brush behind; without this the ring would be filled and cover
    // the numeral.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5.0, 5.5, 14, 13));
}

void drawPlayerBlue(QPainter& p)
{
    // The red disc is finished first, letter included, so that the blue one lies in front: red
    // spans x 8 to 23, blue 1 to 16.
    p.setPen(QPen(QColor(120, 10, 20), 0.8));
    p.setBrush(kRed);
    p.drawEllipse(QPointF(15.5, 14), 7.5, 7.5);
    glyphs(p, QStringLiteral("B"), QRectF(13.5, 10.5, 5.2, 7.0), Qt::white);
    p.setPen(QPen(QColor(10, 30, 110), 0.8));
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(8.5, 10), 7.5, 7.5);
    glyphs(p, QStringLiteral("P"), QRectF(5.8, 6.5, 5.2, 7.0), Qt::white);
}

void drawDecks(QPainter& p, int decks)
{
    // The pile stops at four backs for the larger shoes: 1, 2 and 4 decks show that many, 6 and 8
    // both show four, and only the number in the badge tells those two apart.
    const int layers = decks >= 6 ? 4 : decks >= 2 ? decks : 1;
    // Counts down so that the rearmost back, furthest right and down, is painted first and the
    // upper left one ends on top. With four layers the rearmost spans x 7.9 to 19.9 and y 5.1 to
    // 21.1, still on the grid.
    for (int i = layers - 1; i >= 0; --i)
        miniBack(p, QRectF(2.5 + i * 1.8, 1.5 + i * 1.2, 12, 16));
    p.setPen(QPen(QColor(40, 40, 40), 0.8));
    p.setBrush(QColor(255, 244, 190));
    p.drawEllipse(QPointF(16.5, 16.5), 6.5, 6.5);
    glyphs(p, QString::number(decks), QRectF(14.0, 12.7, 5.0, 7.6), kInk);
}

void drawDelay(QPainter& p)
{
    // An hourglass.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 90, 40));
    p.drawRoundedRect(QRectF(5, 1.5, 14, 2.5), 1, 1);
    p.drawRoundedRect(QRectF(5, 20, 14, 2.5), 1, 1);
    QPainterPath glass;
    glass.moveTo(7, 4);
    glass.lineTo(17, 4);
    glass.cubicTo(17, 9, 13, 10.5, 13, 12);
    glass.cubicTo(13, 13.5, 17, 15, 17, 20);
    glass.lineTo(7, 20);
    glass.cubicTo(7, 15, 11, 13.5, 11, 12);
    glass.cubicTo(11, 10.5, 7, 9, 7, 4);
    p.setPen(QPen(QColor(80, 90, 110), 0.9));
    p.setBrush(QColor(225, 238, 250));
    p.drawPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    // The sand follows the glass, whose fill would otherwise hide it. The upper sand narrows to a
    // point at y 11, and the thread from 11 to 16 joins it to the heap's peak at 15.5.
    QPolygonF top;
    top << QPointF(8.6, 7) << QPointF(15.4, 7) << QPointF(12, 11);
    p.drawPolygon(top);
    QPolygonF heap;
    heap << QPointF(7.8, 19.5) << QPointF(16.2, 19.5) << QPointF(12, 15.5);
    p.drawPolygon(heap);
    p.setPen(QPen(kGold, 0.8));
    p.drawLine(QPointF(12, 11), QPointF(12, 16));
}

void drawAnimation(QPainter& p)
{
    // A card back on the move, with speed lines behind it.
    p.setPen(QPen(QColor(60, 120, 60), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1.5, 8), QPointF(7, 8));
    p.drawLine(QPointF(0.5, 12), QPointF(7, 12));
    p.drawLine(QPointF(2.5, 16), QPointF(7, 16));
    p.save();
    // The origin moves to the card's centre, so the card turns about itself. Tilted by 12 degrees
    // it reaches from about x 7.3 to 22.7, right of the speed lines' ends at 7 and within the
    // grid.
    p.translate(15, 12);
    p.rotate(12);
    miniBack(p, QRectF(-6, -9, 12, 18));
    p.restore();
}

void drawRevealArrows(QPainter& p)
{
    miniBack(p, QRectF(4.5, 1.5, 15, 21));
    const QColor arrow(255, 255, 255);
    p.setPen(QPen(arrow, 1.4));
    // Each shaft stops 2 units short of its arrow's tip, inside a head 3 units long: the upper one
    // ends at y 5.5 while its head runs from 3.5 to 6.5. The join is covered and the point stays
    // sharp.
    p.drawLine(QPointF(12, 5.5), QPointF(12, 18.5));
    p.drawLine(QPointF(7.5, 12), QPointF(16.5, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(arrow);
    arrowHead(p, QPointF(12, 3.5), -90, 3.0);
    arrowHead(p, QPointF(12, 20.5), 90, 3.0);
    arrowHead(p, QPointF(5.5, 12), 180, 3.0);
    arrowHead(p, QPointF(18.5, 12), 0, 3.0);
}

void drawRevealHands(QPainter& p)
{
    miniBack(p, QRectF(6.5, 1.5, 14, 19));
    // A hand lifting the card's lower edge.
    QPainterPath hand;
    // Fingers and palm overlap, and the default odd-even rule would leave holes there. Calling
    // simplified() below then merges them, so the pen follows the outer contour and not the edges
    // inside the hand.
    hand.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 4; ++i)
        hand.addRoundedRect(QRectF(2.0 + i * 2.4, 11.0 + (i == 0 || i == 3 ? 1.5 : 0.0), 2.4, 8.0), 1.2, 1.2);
    hand.addRoundedRect(QRectF(2.0, 15.5, 9.6, 7.5), 2.0, 2.0);
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(QColor(255, 226, 196));
    p.drawPath(hand.simplified());
}

void drawStatistics(QPainter& p)
{
    p.setPen(QPen(kInk, 1.0));
    p.drawLine(QPointF(2.5, 2), QPointF(2.5, 21.5));
    p.drawLine(QPointF(2, 21.5), QPointF(22, 21.5));
    const QColor colours[4] = {QColor(30, 150, 60), kBlue, kRed, kGold};
    const qreal heights[4] = {9, 15, 7, 18};
    p.setPen(QPen(QColor(30, 30, 30), 0.6));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        // Bars grow upwards from y 21, so the top is 21 minus the height: the tallest, 18, starts
        // at y 3.
        p.drawRect(QRectF(4.5 + i * 4.5, 21 - heights[i], 3.5, heights[i]));
    }
}

void drawSelectaShoe(QPainter& p)
{
    // A dealing shoe with a card at its mouth.
    miniFace(p, QRectF(13.5, 11.5, 9, 10));
    QPainterPath shoe;
    shoe.moveTo(1.5, 20.5);
    shoe.lineTo(1.5, 9.5);
    shoe.lineTo(8, 5.5);
    shoe.lineTo(16.5, 5.5);
    shoe.lineTo(16.5, 20.5);
    shoe.closeSubpath();
    QLinearGradient wood(QPointF(0, 5), QPointF(0, 21));
    wood.setColorAt(0, QColor(150, 96, 48));
    wood.setColorAt(1, QColor(96, 56, 24));
    p.setPen(QPen(QColor(60, 34, 12), 0.9));
    p.setBrush(wood);
    p.drawPath(shoe);
    p.setPen(Qt::NoPen);
    p.setBrush(kBackRed);
    p.drawRect(QRectF(4, 10, 10, 2.5));
}

void drawOptions(QPainter& p)
{
    // A cog.
    QPainterPath cog;
    const QPointF c(12, 12);
    const int teeth = 8;
    // Sixteen steps of 22.5 degrees alternate between tooth tips at radius 10 and gaps at 7.6.
    // Step 0 spans -11.25 to 11.25 degrees. Each step starts at the angle where the last one
    // ended, so the lines joining them form the straight flanks of the teeth.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal r = (i % 2 == 0) ? 10.0 : 7.6;
        const qreal a0 = (i - 0.5) * std::numbers::pi / teeth;
        const qreal a1 = (i + 0.5) * std::numbers::pi / teeth;
        const QPointF p0 = c + QPointF(r * std::cos(a0), r * std::sin(a0));
        const QPointF p1 = c + QPointF(r * std::cos(a1), r * std::sin(a1));
        i == 0 ? cog.moveTo(p0) : cog.lineTo(p0);
        cog.lineTo(p1);
    }
    cog.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 3.2, 3.2);
    QLinearGradient steel(QPointF(2, 2), QPointF(22, 22));
    steel.setColorAt(0, QColor(190, 196, 206));
    steel.setColorAt(1, QColor(96, 104, 118));
    p.setPen(QPen(QColor(50, 54, 64), 0.9));
    p.setBrush(steel);
    // The hole is cut out of the path instead of being painted over, so whatever lies beneath the
    // icon shows through it.
    p.drawPath(cog.subtracted(hole));
}

using Painter = void (*)(QPainter&);

// A plain function pointer keeps the table constexpr, but it can carry no extra argument; hence
// the small wrappers that fix the deck count for drawDecks.
struct Entry {
    const char* key;
    Painter paint;
};

void decks1(QPainter& p) { drawDecks(p, 1); }
void decks2(QPainter& p) { drawDecks(p, 2); }
void decks4(QPainter& p) { drawDecks(p, 4); }
void decks6(QPainter& p) { drawDecks(p, 6); }
void decks8(QPainter& p) { drawDecks(p, 8); }

// In toolbar order.
constexpr Entry kEntries[] = {
    {"Learn", drawLearn},
    {"CardFaceUp", drawCardFaceUp},
    {"CardValues", drawCardValues},
    {"CardsDealt", drawCardsDealt},
    {"CardsDealtCount", drawCardsDealtCount},
    {"ShowScore", drawShowScore},
    {"ShowNaturals", drawShowNaturals},
    {"PlayerBlue", drawPlayerBlue},
    {"Decks1", decks1},
    {"Decks2", decks2},
    {"Decks4", decks4},
    {"Decks6", decks6},
    {"Decks8", decks8},
    {"Delay", drawDelay},
    {"Animation", drawAnimation},
    {"RevealArrows", drawRevealArrows},
    {"RevealHands", drawRevealHands},
    {"Statistics", drawStatistics},
    {"SelectaShoe", drawSelectaShoe},
    {"Options", drawOptions},
};

// Exact, case-sensitive search through the table; null for a key it does not hold.
Painter painterFor(const QString& key)
{
    for (const Entry& e : kEntries)
        if (key == QLatin1String(e.key))
            return e.paint;
    return nullptr;
}

} // namespace

// Built from the table at the first call and shared afterwards, so a new row in kEntries reaches
// both this list and the lookup.
const QStringList& toolbarKeys()
{
    static const QStringList keys = [] {
        QStringList list;
        for (const Entry& e : kEntries)
            list << QString::fromLatin1(e.key);
        return list;
    }();
    return keys;
}

QPixmap toolbarIcon(const QString& key, bool large)
{
    const Painter paint = painterFor(key);
    // An unknown key gives a null pixmap before the cache is touched.
    if (!paint)
        return {};
    const int side = large ? 24 : 16;
    // The side is part of the cache name, so "tool-Learn-24" and "tool-Learn-16" are kept apart.
    return detail::cached(QStringLiteral("tool-%1-%2").arg(key).arg(side), [paint, side] {
        QImage image = detail::canvas(side, side);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Maps the 24-unit grid to the image. At 16 pixels the factor is two thirds, so a pen of
        // 1.0 comes out about 0.67 pixels wide; the small icon is drawn afresh, not shrunk from
        // the large one.
        p.scale(side / 24.0, side / 24.0);
        paint(p);
        return image;
    });
}

} // namespace art
