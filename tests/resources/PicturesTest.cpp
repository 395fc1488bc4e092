// The pictures: sizes, content, the corner indices under the table's patches, the
// painted table's rows under the controls that stand on them.

#include "Artwork.h"
#include "Twips.h"

#include <QIcon>
#include <QPixmapCache>
#include <QImage>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>


namespace {

QImage imageOf(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

// Distinct colours among the opaque pixels: a blank or flat picture has one or two.
int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                colours.insert(image.pixel(x, y));
    return colours.size();
}

bool isInk(QRgb c)
{
    // Anything clearly darker than the white of the face or its grey edge.
    return qAlpha(c) > 40 && (qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) < 200);
}

bool isRedInk(QRgb c) { return qAlpha(c) > 200 && qRed(c) > 140 && qGreen(c) < 90 && qBlue(c) < 90; }

// The corner patches as the table lays them over a card, in pixels from its top-left.
struct Patches {
    QRect topLeft, topRight, bottomLeft, bottomRight;
};

Patches patchesFor(int rank)
{
    auto patch = [](int x, int y, int w) { return platform::twipsRect(x, y, w, 390); };
    if (rank <= 10)
        return {patch(45, 45, 159), patch(855, 45, 165), patch(45, 1005, 159), patch(855, 1005, 159)};
    return {patch(30, 45, 129), patch(900, 45, 129), patch(30, 1005, 129), patch(900, 1005, 129)};
}

void cover(QImage& image, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            image.setPixel(x, y, qRgb(255, 255, 255));
}

int inkIn(const QImage& image, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += isInk(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// A ring one pixel wide round a patch, inside the card's edge line: with the patch laid
// over the face, nothing of the index may show there.
QRect aroundPatch(const QRect& patch) { return patch.adjusted(-1, -1, 1, 1) & QRect(2, 2, 67, 92); }

TEST(CardFaces, EveryFaceIsACardSizedPictureWithItsOwnDesign)
{
    QSet<QByteArray> seen;
    for (int n = 1; n <= 52; ++n) {
        const QPixmap face = art::cardFace(n);
        ASSERT_EQ(face.size(), QSize(71, 96)) << "picture " << n;
        const QImage image = imageOf(face);
        EXPECT_GT(colourCount(image), 8) << "picture " << n;
        const QByteArray bits(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        EXPECT_FALSE(seen.contains(bits)) << "picture " << n << " repeats another face";
        seen.insert(bits);
    }
    EXPECT_TRUE(art::cardFace(0).isNull());
    EXPECT_TRUE(art::cardFace(53).isNull());
}

TEST(CardFaces, SuitsFollowThePictureNumbers)
{
    // 1-13 spades, 14-26 clubs: black; 27-39 diamonds, 40-52 hearts: red.
    for (int n = 1; n <= 52; ++n) {
        const QImage image = imageOf(art::cardFace(n));
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                red += isRedInk(image.pixel(x, y)) ? 1 : 0;
        const bool redSuit = n >= 27;
        // Court cards of the black suits carry a little red in their dress, so the test
        // counts the index corner only.
        const QImage corner = image.copy(2, 2, 12, 26);
        int redCorner = 0;
        for (int y = 0; y < corner.height(); ++y)
            for (int x = 0; x < corner.width(); ++x)
                redCorner += isRedInk(corner.pixel(x, y)) ? 1 : 0;
        EXPECT_EQ(redCorner > 10, redSuit) << "picture " << n;
        if (redSuit) {
            EXPECT_GT(red, 40) << "picture " << n;
        }
    }
}

TEST(CardFaces, EachCornerIndexLiesUnderItsPatch)
{
    for (int n = 1; n <= 52; ++n) {
        const int rank = (n - 1) % 13 + 1;
        const Patches patches = patchesFor(rank);
        const QImage bare = imageOf(art::cardFace(n));
        QImage covered = bare;
        for (const QRect& r : {patches.topLeft, patches.topRight, patches.bottomLeft, patches.bottomRight}) {
            // The index is there to be hidden ...
            EXPECT_GT(inkIn(bare, r), 12) << "picture " << n << " patch " << r.x() << "," << r.y();
            cover(covered, r);
        }
        // ... and with the patch over it nothing of it shows round the patch.
        for (const QRect& r : {patches.topLeft, patches.topRight, patches.bottomLeft, patches.bottomRight})
            EXPECT_EQ(inkIn(covered, aroundPatch(r)), 0) << "picture " << n << " corner " << r.x() << "," << r.y();
    }
}

TEST(CardFaces, FaceWhiteMatchesThePatches)
{
    // The patches are plain white; a face of another white would show them up.
    const QImage image = imageOf(art::cardFace(5));
    EXPECT_EQ(image.pixel(35, 5) & 0xffffff, 0xffffffu);
    EXPECT_EQ(image.pixel(8, 40) & 0xffffff, 0xffffffu);
}

TEST(CardBacks, BackAndMovingBackShareOneCardSizedDesign)
{
    const QPixmap back = art::cardBack();
    ASSERT_EQ(back.size(), QSize(71, 96));
    EXPECT_GT(colourCount(imageOf(back)), 8);
    EXPECT_EQ(imageOf(art::movingBack()), imageOf(back));
    for (int n = 1; n <= 52; ++n)
        EXPECT_NE(imageOf(art::cardFace(n)), imageOf(back));
}

bool near(QRgb c, QColor expected, int tolerance)
{
    return std::abs(qRed(c) - expected.red()) <= tolerance && std::abs(qGreen(c) - expected.green()) <= tolerance &&
           std::abs(qBlue(c) - expected.blue()) <= tolerance;
}

TEST(TablePicture, RowsLieUnderTheControlsLaidOnThem)
{
    const QPixmap table = art::tablePicture();
    ASSERT_EQ(table.size(), QSize(721, 328));
    const QImage image = imageOf(table);
    const QColor tie(0, 156, 0), banker(0, 0, 156), player(206, 0, 0);
    struct Spot {
        const char* what;
        QRect twips; // a control's place in the window, in twips
        QColor row;
    };
    const Spot spots[] = {
        {"seat 0 Tie box", {4020, 2070, 405, 315}, tie},
        {"seat 1 Tie box", {5370, 2070, 405, 315}, tie},
        {"seat 0 Tie money", {3930, 2430, 765, 255}, tie},
        {"seat 0 Banker box", {4020, 2700, 405, 315}, banker},
        {"seat 1 Banker chips", {5790, 2730, 855, 285}, banker},
        {"seat 1 Banker money", {5310, 3060, 765, 255}, banker},
        {"seat 0 Player box", {4020, 3330, 405, 315}, player},
        {"seat 1 Player money", {5310, 3690, 765, 255}, player},
        {"seat 0 Tie chips", {4440, 2100, 855, 285}, tie},
        {"seat 0 Player WIN", {4740, 3645, 495, 255}, player},
        {"place 5 TIE", {6960, 2040, 555, 465}, tie},
        {"place 5 Pays 8 To 1", {6870, 2370, 1005, 315}, tie},
        {"place 5 BANKER", {6840, 2820, 1425, 405}, banker},
        {"place 5 PLAYER", {6840, 3450, 1305, 405}, player},
    };
    for (const Spot& spot : spots) {
        const QRect r = platform::twipsRect(spot.twips.x(), spot.twips.y(), spot.twips.width(), spot.twips.height());
        // Every corner of the control (one pixel in) lies on its row's colour.
        for (const QPoint& pt : {r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1),
                                 r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1)})
            EXPECT_TRUE(near(image.pixel(pt), spot.row, 12))
                << spot.what << " at " << pt.x() << "," << pt.y() << " is " << std::hex << image.pixel(pt);
    }
}

TEST(TablePicture, FeltRimGroundAndNotch)
{
    const QImage image = imageOf(art::tablePicture());
    const QColor ground(156, 156, 99), felt(0, 99, 0), rim(0, 49, 0);
    struct Spot {
        const char* what;
        QPoint at;
        QColor colour;
        int tolerance;
    };
    const Spot spots[] = {
        {"ground, top-left corner", {1, 1}, ground, 6},
        {"ground, bottom-right corner", {719, 326}, ground, 6},
        {"notch under the Deal buttons", {360, 40}, ground, 12},
        {"felt under the seat money", {310, 296}, felt, 16},
        {"felt round the Player's cards", {100, 60}, felt, 16},
        {"felt round the Banker's cards", {620, 60}, felt, 16},
        {"rim at the near side", {360, 318}, rim, 12},
        {"rim at the far side", {150, 7}, rim, 14},
    };
    for (const Spot& spot : spots)
        EXPECT_TRUE(near(image.pixel(spot.at), spot.colour, spot.tolerance))
            << spot.what << " is " << std::hex << image.pixel(spot.at);

    int cyan = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            cyan += near(image.pixel(x, y), QColor(66, 255, 255), 40) ? 1 : 0;
    EXPECT_GT(cyan, 2000) << "the cyan lines dividing the band";
}

TEST(Pictures, FixedSizesAndContent)
{
    struct Case {
        const char* what;
        QPixmap pixmap;
        QSize size;
    };
    const Case cases[] = {
        {"background tile", art::backgroundTile(), {300, 300}},
        {"program picture", art::programPicture(), {180, 180}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.pixmap.size(), c.size) << c.what;
        EXPECT_GT(colourCount(imageOf(c.pixmap)), 16) << c.what;
    }
    // The start picture fills the start button, 2745 x 2715 twips, inside its frame.
    const QPixmap start = art::startPicture();
    const QSize button = platform::twipsRect(0, 0, 2745, 2715).size();
    EXPECT_LE(start.width(), button.width() - 4);
    EXPECT_LE(start.height(), button.height() - 4);
    EXPECT_GE(start.width(), button.width() - 12);
    EXPECT_GT(colourCount(imageOf(start)), 16);
    // The bullet stands in the gap between the bullets' left (3480) and the lines' (3885).
    const QPixmap bullet = art::bullet();
    EXPECT_FALSE(bullet.isNull());
    EXPECT_LE(bullet.width(), platform::twips(3885 - 3480));
    EXPECT_GT(colourCount(imageOf(bullet)), 4);

    const QIcon icon = art::windowIcon();
    for (const int side : {16, 32, 48})
        EXPECT_EQ(icon.pixmap(side, side).size(), QSize(side, side)) << side;
}

TEST(Pictures, RenderedTheSameEachTime)
{
    // Pictures are cached; a cache flush renders them again, and they must come out alike.
    const QImage table = imageOf(art::tablePicture());
    const QImage face = imageOf(art::cardFace(37));
    const QImage tile = imageOf(art::backgroundTile());
    QPixmapCache::clear();
    EXPECT_EQ(imageOf(art::tablePicture()), table);
    EXPECT_EQ(imageOf(art::cardFace(37)), face);
    EXPECT_EQ(imageOf(art::backgroundTile()), tile);
}

TEST(Pictures, BackgroundTilesWithoutSeams)
{
    // Opposite edges of the tile meet when it is laid side by side, so they must be alike.
    const QImage tile = imageOf(art::backgroundTile());
    auto difference = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    long across = 0, within = 0;
    for (int i = 0; i < 300; ++i) {
        across += difference(tile.pixel(299, i), tile.pixel(0, i)) + difference(tile.pixel(i, 299), tile.pixel(i, 0));
        within += difference(tile.pixel(150, i), tile.pixel(151, i)) + difference(tile.pixel(i, 150), tile.pixel(i, 151));
    }
    EXPECT_LE(across, within * 2 + 600);
}

const QStringList kToolbarKeys = {
    "Learn",        "CardFaceUp",  "CardValues",   "CardsDealt", "CardsDealtCount", "ShowScore",   "ShowNaturals",
    "PlayerBlue",   "Decks1",      "Decks2",       "Decks4",     "Decks6",          "Decks8",      "Delay",
    "Animation",    "RevealArrows", "RevealHands", "Statistics", "SelectaShoe",     "Options"};

TEST(ToolbarIcons, EveryButtonHasALargeAndASmallPictureOfItsOwn)
{
    EXPECT_EQ(art::toolbarKeys(), kToolbarKeys);
    for (const bool large : {true, false}) {
        const int side = large ? 24 : 16;
        QSet<QByteArray> seen;
        for (const QString& key : kToolbarKeys) {
            const QPixmap icon = art::toolbarIcon(key, large);
            ASSERT_EQ(icon.size(), QSize(side, side)) << key.toStdString() << " " << side;
            const QImage image = imageOf(icon);
            EXPECT_GT(colourCount(image), 3) << key.toStdString() << " " << side;
            const QByteArray bits(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
            EXPECT_FALSE(seen.contains(bits)) << key.toStdString() << " looks like another button at " << side;
            seen.insert(bits);
        }
    }
    EXPECT_TRUE(art::toolbarIcon("Decks3", true).isNull());
    EXPECT_TRUE(art::toolbarIcon("learn", true).isNull()) << "keys are compared with case";
}

TEST(Cursors, HandPointersAreThirtyTwoSquareWithTheirHotSpot)
{
    for (const int index : {0, 1}) {
        const QCursor cursor = art::handCursor(index);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
        EXPECT_EQ(cursor.hotSpot(), QPoint(4, 16));
        EXPECT_GT(colourCount(imageOf(cursor.pixmap())), 2);
    }
    EXPECT_NE(imageOf(art::handCursor(0).pixmap()), imageOf(art::handCursor(1).pixmap()));
    const QCursor back = art::backPointer();
    EXPECT_EQ(back.shape(), Qt::BitmapCursor);
    EXPECT_EQ(back.pixmap().size(), QSize(32, 32));
}

} // namespace
