#pragma once

// Drawing helpers shared by the picture files. Not part of the art interface.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>

class QPainter;

namespace art::detail {

enum class Suit { Spades, Clubs, Diamonds, Hearts };

// Picture numbers run spades, clubs, diamonds, hearts, thirteen cards each.
constexpr Suit suitOfPicture(int pictureNumber) { return static_cast<Suit>((pictureNumber - 1) / 13); }
constexpr int rankOfPicture(int pictureNumber) { return (pictureNumber - 1) % 13 + 1; }

QColor suitColour(Suit suit);
// The suit symbol filling the box.
QPainterPath suitPath(Suit suit, const QRectF& box);

// The outline of a text in a font, with its baseline at y 0.
QPainterPath textOutline(const QString& text, const QFont& font);
// Text as an outline scaled into the box: the height fills the box, the width keeps the
// glyphs' proportions unless that would overflow the box, in which case they are narrowed.
QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box);

// A transparent canvas; pictures are painted on it and turned into pixmaps once.
QImage canvas(int width, int height, const QColor& fill = Qt::transparent);
// The pixmap under the key, rendered on the first request.
QPixmap cached(const QString& key, const std::function<QImage()>& render);

// A small fixed-seed generator, so that textures come out the same on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed) {}
    std::uint32_t next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }
    // A value in [-amplitude, amplitude].
    int centred(int amplitude)
    {
        const std::uint32_t span = 2u * static_cast<std::uint32_t>(amplitude) + 1u;
        return static_cast<int>(((next() & 0xffffu) * span) >> 16) - amplitude;
    }

private:
    std::uint32_t m_state;
};

// Adds fine grain to the opaque pixels of the image.
void addGrain(QImage& image, std::uint32_t seed, int amplitude);

// Drawing pieces used by more than one picture.
void paintChip(QPainter& painter, const QPointF& centre, qreal radius, const QColor& body);

} // namespace art::detail
