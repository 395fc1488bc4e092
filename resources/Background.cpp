// The main window's background, a 300 x 300 tile laid edge to edge: a deep claret
// ground with a faint gold lattice and the four suits in its cells.

#include "Artwork.h"
#include "ArtDetail.h"

#include <QPainter>

namespace art {

namespace {

constexpr int kSide = 300;
constexpr qreal kCell = 75.0; // divides the tile, so the lattice meets itself across edges

QImage renderBackground()
{
    QImage image = detail::canvas(kSide, kSide, QColor(76, 14, 26));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Everything is drawn once more a tile away on each side, so that what crosses an
        // edge comes back in at the opposite one.
        for (int ox = -kSide; ox <= kSide; ox += kSide)
            for (int oy = -kSide; oy <= kSide; oy += kSide) {
                p.save();
                p.translate(ox, oy);
                p.setPen(QPen(QColor(214, 170, 84, 46), 1.0));
                for (int k = -1; k <= 8; ++k) {
                    p.drawLine(QPointF(k * kCell, 0), QPointF(k * kCell - kSide, kSide));
                    p.drawLine(QPointF(k * kCell - kSide, 0), QPointF(k * kCell, kSide));
                }
                p.setPen(Qt::NoPen);
                for (int a = 0; a < 8; ++a)
                    for (int b = 0; b < 8; ++b) {
                        const QPointF at(a * kCell / 2, b * kCell / 2);
                        if ((a + b) % 2 == 0) {
                            // A crossing of the lattice: a small bead.
                            p.setBrush(QColor(226, 186, 100, 70));
                            p.drawEllipse(at, 1.6, 1.6);
                            continue;
                        }
                        // A cell: one of the four suits, in turn.
                        const auto suit = static_cast<detail::Suit>((a / 2 + b) % 4);
                        p.setBrush(QColor(214, 170, 84, 34));
                        p.drawPath(detail::suitPath(suit, QRectF(at.x() - 7, at.y() - 7.5, 14, 15)));
                    }
                p.restore();
            }
    }
    detail::addGrain(image, 0x0b5c4d2eu, 2);
    return image;
}

} // namespace

QPixmap backgroundTile() { return detail::cached(QStringLiteral("background"), renderBackground); }

} // namespace art
