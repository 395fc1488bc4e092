// The font families the windows name resolve to installed families, at layout sizes.

#include "Artwork.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

TEST(Fonts, NamedFamiliesMapToInstalledOnes)
{
    struct Case {
        const char* named;
        const char* installed;
    };
    const Case cases[] = {
        {"Arial", "Liberation Sans"},
        {"Arial Black", "DejaVu Sans"},
        {"Courier", "Liberation Mono"},
        {"MS Sans Serif", "Liberation Sans"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(art::fontFamily(c.named), c.installed) << c.named;
        EXPECT_TRUE(QFontDatabase::families().contains(c.installed)) << c.installed << " is not installed";
        const QFontInfo resolved(art::font(c.named, 10));
        EXPECT_EQ(resolved.family(), c.installed) << c.named;
    }
    EXPECT_EQ(art::fontFamily("Liberation Serif"), "Liberation Serif") << "other families pass through";
}

TEST(Fonts, PointsBecomePixelsAtTheLayoutDensity)
{
    // The layout is at 96 dots an inch: 14.25 points are 19 pixels, 8.25 points 11.
    struct Case {
        qreal points;
        int pixels;
    };
    for (const Case& c : {Case{14.25, 19}, Case{8.25, 11}, Case{27.75, 37}, Case{9.75, 13}, Case{12, 16}})
        EXPECT_EQ(art::font("Arial", c.points).pixelSize(), c.pixels) << c.points;
}

TEST(Fonts, WeightsFollowTheNames)
{
    EXPECT_EQ(art::font("Arial", 10).weight(), QFont::Normal);
    EXPECT_EQ(art::font("Arial", 10, true).weight(), QFont::Bold);
    EXPECT_GE(art::font("Arial Black", 10).weight(), QFont::Bold) << "heavy even without the bold flag";
    EXPECT_TRUE(QFontInfo(art::font("Arial", 10, true)).bold());
}

TEST(Fonts, ResultCaptionsFitTheirLabels)
{
    // "WIN" in Arial Black 18 points must fit WinP (765 twips = 51 pixels), in 9.75 points
    // lblBWin (495 twips = 33 pixels), and "NATURAL!" in Arial bold 20.25 points
    // lblNaturalP (2145 twips = 143 pixels).
    EXPECT_LE(QFontMetrics(art::font("Arial Black", 18)).tightBoundingRect("WIN").width(), 51);
    EXPECT_LE(QFontMetrics(art::font("Arial Black", 9.75)).tightBoundingRect("WIN").width(), 33);
    EXPECT_LE(QFontMetrics(art::font("Arial", 20.25, true)).tightBoundingRect("NATURAL!").width(), 143);
}

} // namespace
