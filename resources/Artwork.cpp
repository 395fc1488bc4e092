/*
 * Supplies the fonts and the drawing pieces from which the pictures are made. A requested font
 * family is mapped to a substitute and sized in pixels, independent of the screen's density. Suits
 * and texts are handled as outlines, scaled into whatever box the caller gives. Rendered images go
 * through cached, which keeps the finished pixmap under its key, while outlines are kept in static
 * storage of their own.
 */
#include "Artwork.h"
#include "ArtDetail.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>

namespace art {

namespace {

// The windows lay their controls out at 15 twips a pixel, that is at 96 dots an inch;
// fonts are sized in pixels at that density so that text fits its laid-out box on any screen.
constexpr qreal kLayoutDotsPerInch = 96.0;

} // namespace

QString fontFamily(const QString& family)
{
    // The keys are lower case because the lookup trims and lower-cases the name: " Arial Black "
    // finds DejaVu Sans. A family that is not listed comes back exactly as given.
    static const QHash<QString, QString> families = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("arial black"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
    };
    return families.value(family.trimmed().toLower(), family);
}

QFont font(const QString& family, qreal points, bool bold)
{
    QFont result(fontFamily(family));
    // 8 points give 8 * 96 / 72 = 10.67, rounded to 11 pixels; 9 points give 12. The floor of 1 is
    // there because Qt does not accept a pixel size of 0 or less.
    result.setPixelSize(qMax(1, qRound(points * kLayoutDotsPerInch / 72.0)));
    // Tested on the requested name, since the mapped family no longer tells that the heavy face
    // was wanted. For it the bold argument has no effect.
    const bool heavy = family.trimmed().compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0;
    result.setWeight(heavy ? QFont::Black : (bold ? QFont::Bold : QFont::Normal));
    // The heavy face is wider than the one it stands in for; narrowed a little, the result
    // captions fit the labels laid out for them.
    if (heavy)
        result.setStretch(90);
    // The hint guides Qt's choice of a replacement when the mapped family is not installed.
    result.setStyleHint(family.contains(QLatin1String("Courier"), Qt::CaseInsensitive) ? QFont::Monospace
                                                                                       : QFont::SansSerif);
    return result;
}

namespace detail {

QColor suitColour(Suit suit)
{
    return (suit == Suit::Diamonds || suit == Suit::Hearts) ? QColor(196, 18, 38) : QColor(22, 22, 26);
}

namespace {

// Each symbol is drawn once in a unit square; callers get it mapped onto their box.
QPainterPath unitSuit(Suit suit)
{
    // The square runs from 0 to 1 with y pointing down, so the heart's tip at (0.5, 1.0) is at the
    // bottom and the spade's at (0.5, 0.0) is at the top.
    QPainterPath p;
    switch (suit) {
    case Suit::Hearts:
        p.moveTo(0.5, 1.0);
        p.cubicTo(0.36, 0.80, 0.0, 0.60, 0.0, 0.30);
        p.cubicTo(0.0, 0.11, 0.12, 0.0, 0.27, 0.0);
        p.cubicTo(0.40, 0.0, 0.48, 0.09, 0.5, 0.20);
        p.cubicTo(0.52, 0.09, 0.60, 0.0, 0.73, 0.0);
        p.cubicTo(0.88, 0.0, 1.0, 0.11, 1.0, 0.30);
        p.cubicTo(1.0, 0.60, 0.64, 0.80, 0.5, 1.0);
        p.closeSubpath();
        break;
    case Suit::Diamonds:
        p.moveTo(0.5, 0.0);
        p.quadTo(0.70, 0.27, 0.94, 0.5);
        p.quadTo(0.70, 0.73, 0.5, 1.0);
        p.quadTo(0.30, 0.73, 0.06, 0.5);
        p.quadTo(0.30, 0.27, 0.5, 0.0);
        p.closeSubpath();
        break;
    case Suit::Spades:
        p.moveTo(0.5, 0.0);
        p.cubicTo(0.64, 0.22, 1.0, 0.38, 1.0, 0.62);
        p.cubicTo(1.0, 0.79, 0.87, 0.88, 0.74, 0.88);
        p.cubicTo(0.63, 0.88, 0.55, 0.83, 0.52, 0.75);
        p.quadTo(0.55, 0.92, 0.70, 1.0);
        p.lineTo(0.30, 1.0);
        p.quadTo(0.45, 0.92, 0.48, 0.75);
        p.cubicTo(0.45, 0.83, 0.37, 0.88, 0.26, 0.88);
        p.cubicTo(0.13, 0.88, 0.0, 0.79, 0.0, 0.62);
        p.cubicTo(0.0, 0.38, 0.36, 0.22, 0.5, 0.0);
        p.closeSubpath();
        break;
    case Suit::Clubs: {
        // The side leaves' centres are 0.51 apart, more than two radii (0.47), which leaves a gap
        // of 0.04 between them. The small middle disc closes it.
        const qreal r = 0.235;
        QPainterPath top, left, right, middle, stem;
        top.addEllipse(QPointF(0.5, 0.245), r, r);
        left.addEllipse(QPointF(0.245, 0.585), r, r);
        right.addEllipse(QPointF(0.755, 0.585), r, r);
        middle.addEllipse(QPointF(0.5, 0.53), 0.14, 0.14);
        stem.moveTo(0.46, 0.55);
        stem.quadTo(0.45, 0.90, 0.29, 1.0);
        stem.lineTo(0.71, 1.0);
        stem.quadTo(0.55, 0.90, 0.54, 0.55);
        stem.closeSubpath();
        // United into one outline: with the path's default odd-even fill, overlapping parts merely
        // added together would show as holes.
        p = top.united(left).united(right).united(middle).united(stem);
        break;
    }
    }
    return p;
}

} // namespace

QPainterPath suitPath(Suit suit, const QRectF& box)
{
    // The order must follow the Suit enumeration, whose value is the index below. The shapes are
    // built once, on the first call.
    static const QPainterPath shapes[4] = {unitSuit(Suit::Spades), unitSuit(Suit::Clubs), unitSuit(Suit::Diamonds),
                                           unitSuit(Suit::Hearts)};
    // The last operation added applies to a point first, so it is scaled and then moved: with left
    // 10 and width 20, x 0.5 becomes 0.5 * 20 + 10 = 20.
    QTransform toBox;
    toBox.translate(box.left(), box.top());
    toBox.scale(box.width(), box.height());
    return toBox.map(shapes[static_cast<int>(suit)]);
}

QPainterPath textOutline(const QString& text, const QFont& font)
{
    // Shaping text is the dearest step of most pictures, and the same few texts recur.
    static QHash<QString, QPainterPath> outlines;
    // The font's key is part of the entry, so the same text in another size or weight gets its own
    // outline. Entries stay until the program ends, and the table has no lock, so calls belong on
    // one thread.
    const QString key = font.key() + QLatin1Char('|') + text;
    const auto found = outlines.constFind(key);
    if (found != outlines.constEnd())
        return *found;
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);
    outlines.insert(key, glyphs);
    return glyphs;
}

QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box)
{
    const QPainterPath glyphs = textOutline(text, font);
    const QRectF ink = glyphs.boundingRect();
    // Empty or blank text has no ink; returning here also avoids dividing by zero below.
    if (ink.isEmpty())
        return {};
    const qreal scaleY = box.height() / ink.height();
    // For ink of 40 by 10 in a box of 60 by 20, scaleY is 2, but a width of 80 would overflow, so
    // scaleX drops to 1.5 and the text fills 60 by 20.
    const qreal scaleX = qMin(scaleY, box.width() / ink.width());
    QTransform fit;
    // Read from the bottom up: the ink's centre goes to the origin, is scaled there, then moves to
    // the box's centre. Centring uses the visible ink, not the font's line spacing.
    fit.translate(box.center().x(), box.center().y());
    fit.scale(scaleX, scaleY);
    fit.translate(-ink.center().x(), -ink.center().y());
    return fit.map(glyphs);
}

QImage canvas(int width, int height, const QColor& fill)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be filled before anything is painted on it.
    image.fill(fill);
    return image;
}

QPixmap cached(const QString& key, const std::function<QImage()>& render)
{
    // The pixmap cache is shared by the whole application; the prefix keeps these keys apart from
    // others.
    const QString cacheKey = QStringLiteral("orvale-art/") + key;
    QPixmap pixmap;
    // The cache has a size limit and may drop a pixmap, in which case render runs again. The key
    // must therefore name everything that affects the picture, and render must be repeatable.
    if (!QPixmapCache::find(cacheKey, &pixmap)) {
        pixmap = QPixmap::fromImage(render());
        QPixmapCache::insert(cacheKey, pixmap);
    }
    return pixmap;
}

void addGrain(QImage& image, std::uint32_t seed, int amplitude)
{
    Noise noise(seed);
    const auto clampByte = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    for (int y = 0; y < image.height(); ++y) {
        // Needs an image with 32 bits a pixel, such as canvas makes.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Drawn before the opacity test, so the grain at a pixel depends on its place and the
            // seed, not on how many transparent pixels came before it. One value serves all three
            // channels, which changes brightness and hardly the hue.
            const int d = noise.centred(amplitude);
            const QRgb c = line[x];
            // In a premultiplied image an opaque pixel holds its plain colour, so it can be
            // changed directly; partly transparent edges are left alone.
            if (qAlpha(c) != 255)
                continue;
            // Without the clamp 252 + 6 = 258 would be cut to its low eight bits, 2, and a bright
            // pixel would turn dark.
            line[x] = qRgb(clampByte(qRed(c) + d), clampByte(qGreen(c) + d), clampByte(qBlue(c) + d));
        }
    }
}

void paintChip(QPainter& painter, const QPointF& centre, qreal radius, const QColor& body)
{
    painter.save();
    // The pen is centred on the circle, so the chip reaches 1.04 times the radius: 52 for a radius
    // of 50. Callers need that margin.
    painter.setPen(QPen(body.darker(170), radius * 0.08));
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius);
    // Edge spots, the way casino chips carry them.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 248, 240));
    for (int i = 0; i < 6; ++i) {
        // Saved for each spot; otherwise the shifts and turns would add up from one spot to the
        // next.
        painter.save();
        painter.translate(centre);
        painter.rotate(i * 60.0);
        // Drawn above the centre, from 0.95 to 0.65 of the radius, and carried round the rim in
        // steps of 60 degrees by the rotation.
        painter.drawRect(QRectF(-radius * 0.16, -radius * 0.95, radius * 0.32, radius * 0.30));
        painter.restore();
    }
    // The dashed ring and the lighter centre disc are painted after the spots, the disc staying
    // inside the ring.
    painter.setPen(QPen(QColor(250, 248, 240, 220), radius * 0.07, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius * 0.62, radius * 0.62);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body.lighter(115));
    painter.drawEllipse(centre, radius * 0.52, radius * 0.52);
    painter.restore();
}

} // namespace detail
} // namespace art
