// The pictures on sheets: every face, the back, the pointers, the toolbar, and
// a hand laid on the painted table.

#include "Artwork.h"
#include "Screenshot.h"
#include "Twips.h"

#include <QIcon>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QColor kFelt(0, 99, 0);

QImage zoomed(const QImage& image, int times)
{
    return image.scaled(image.size() * times, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The table's white patches over a face's corner indices, in pixels from its top-left.
std::pair<QRect, QRect> cornerPatches(int rank)
{
    auto patch = [](int x, int y, int w) { return platform::twipsRect(x, y, w, 390); };
    if (rank <= 10)
        return {patch(855, 45, 165), patch(45, 1005, 159)};
    return {patch(900, 45, 129), patch(30, 1005, 129)};
}

}  // namespace

TEST(ArtSheets, Saved)
{
    ASSERT_FALSE(screenshotFolder().isEmpty()) << "ORVALE_SCREENSHOTS not set";
    EXPECT_TRUE(saveScreenshot(art::tablePicture().toImage(), "art-table"));
    EXPECT_TRUE(saveScreenshot(art::backgroundTile().toImage(), "art-background"));
    EXPECT_TRUE(saveScreenshot(art::startPicture().toImage(), "art-start"));
    EXPECT_TRUE(saveScreenshot(art::programPicture().toImage(), "art-program"));

    // Every face and the back on one sheet, a row per suit.
    QImage sheet(14 * 75 + 4, 4 * 100 + 4, QImage::Format_ARGB32);
    sheet.fill(kFelt);
    QPainter p(&sheet);
    for (int n = 1; n <= 52; ++n)
        p.drawPixmap(4 + ((n - 1) % 13) * 75, 4 + ((n - 1) / 13) * 100, art::cardFace(n));
    p.drawPixmap(4 + 13 * 75, 4, art::cardBack());
    p.drawPixmap(4 + 13 * 75, 104, art::handCursor(0).pixmap());
    p.drawPixmap(4 + 13 * 75 + 34, 104, art::handCursor(1).pixmap());
    p.drawPixmap(4 + 13 * 75, 140, art::backPointer().pixmap());
    p.drawPixmap(4 + 13 * 75 + 34, 140, art::bullet());
    p.drawPixmap(4 + 13 * 75, 180, art::windowIcon().pixmap(32, 32));
    p.drawPixmap(4 + 13 * 75 + 34, 180, art::windowIcon().pixmap(16, 16));
    p.end();
    EXPECT_TRUE(saveScreenshot(sheet, "art-cards"));

    const QStringList keys = art::toolbarKeys();
    QImage icons(keys.size() * 28 + 4, 52, QImage::Format_ARGB32);
    icons.fill(QColor(240, 240, 240));
    QPainter q(&icons);
    for (int i = 0; i < keys.size(); ++i) {
        q.drawPixmap(4 + i * 28, 4, art::toolbarIcon(keys[i], true));
        q.drawPixmap(8 + i * 28, 32, art::toolbarIcon(keys[i], false));
    }
    q.end();
    EXPECT_TRUE(saveScreenshot(icons, "art-toolbar"));
    EXPECT_TRUE(saveScreenshot(zoomed(icons, 3), "art-toolbar-zoom"));

    // A few faces, the back and the pointers four times over, to judge the detail.
    QImage detail(6 * 75 + 4, 100 + 36, QImage::Format_ARGB32);
    detail.fill(kFelt);
    QPainter z(&detail);
    const int picks[] = {1, 10, 24, 38, 52};
    for (int i = 0; i < 5; ++i)
        z.drawPixmap(4 + i * 75, 4, art::cardFace(picks[i]));
    z.drawPixmap(4 + 5 * 75, 4, art::cardBack());
    z.drawPixmap(4, 102, art::handCursor(0).pixmap());
    z.drawPixmap(40, 102, art::handCursor(1).pixmap());
    z.drawPixmap(76, 102, art::backPointer().pixmap());
    z.drawPixmap(112, 104, art::bullet());
    z.end();
    EXPECT_TRUE(saveScreenshot(zoomed(detail, 4), "art-cards-zoom"));

    // A hand on the table the way the table window lays cards out: shadows, the
    // corner patches on the faces, a back on the Banker's third.
    QImage dealt = art::tablePicture().toImage();
    QPainter d(&dealt);
    const QPoint places[] = {{64, 180}, {144, 180}, {104, 76}, {500, 180}, {580, 180}, {540, 76}};
    const int cards[] = {13, 35, 48, 11, 40, 0};
    for (int i = 0; i < 6; ++i) {
        d.fillRect(QRect(places[i] + QPoint(3, 3), QSize(71, 96)), Qt::black);
        if (cards[i] == 0) {
            d.drawPixmap(places[i], art::cardBack());
            continue;
        }
        d.drawPixmap(places[i], art::cardFace(cards[i]));
        const auto [topRight, bottomLeft] = cornerPatches((cards[i] - 1) % 13 + 1);
        d.fillRect(topRight.translated(places[i]), Qt::white);
        d.fillRect(bottomLeft.translated(places[i]), Qt::white);
    }
    d.end();
    EXPECT_TRUE(saveScreenshot(dealt, "art-table-dealt"));
}
