/*
 * Tests the conversion between twips and pixels at fifteen to one, including rounding, the ends of
 * the int range and stored values that no window could take.
 */
#include "Twips.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(Twips, ConvertsAtFifteenTwipsAPixelRoundingToNearest)
{
    struct Case { int twips; int pixels; };
    // 22 twips are 1.47 pixels and give 1; 23 are 1.53 and give 2.
    const Case cases[] = {
        {0, 0}, {15, 1}, {7, 0}, {8, 1}, {22, 1}, {23, 2},
        {1065, 71}, {1440, 96},            // a card
        {8685, 579}, {5190, 346},          // start screen client area
        {-15, -1}, {-8, -1}, {-7, 0},      // symmetric about zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::twips(c.twips), c.pixels) << c.twips << " twips";
}

TEST(Twips, PixelsBackToTwipsAndRectangles)
{
    EXPECT_EQ(platform::toTwips(71), 1065);
    EXPECT_EQ(platform::toTwips(-2), -30);
    for (int px : {0, 1, 96, 721})
        EXPECT_EQ(platform::twips(platform::toTwips(px)), px);
    // Each member is divided by fifteen: 5610 gives 374 and 585 gives 39.
    EXPECT_EQ(platform::twipsRect(5610, 885, 585, 300), QRect(374, 59, 39, 20));
}

TEST(Twips, ConversionsHoldAtTheEndsOfTheIntRange)
{
    // INT_MIN / 15 is about -143165576.53, so rounding goes away from zero here, while INT_MAX /
    // 15 ends in .47 and rounds down.
    EXPECT_EQ(platform::twips(INT_MIN), -143165577);
    EXPECT_EQ(platform::twips(INT_MAX), 143165576);
    // Beyond what twips in an int can say: the nearest that can.
    EXPECT_EQ(platform::toTwips(INT_MAX), INT_MAX);
    EXPECT_EQ(platform::toTwips(INT_MIN), INT_MIN);
    EXPECT_EQ(platform::toTwips(143165576), 2147483640);
}

TEST(Twips, StoredMeasuresAWindowCannotTakeCountAsMissing)
{
    struct Case { double stored; std::optional<int> twips; };
    // 32767 * 15 is 491505, so one twip more counts as missing. Fractions within range round to
    // the nearest twip.
    const Case cases[] = {
        {0, 0}, {1500, 1500}, {-1500, -1500}, {1500.6, 1501},
        {491505, 491505}, {-491505, -491505},     // 32767 pixels: the window system's last
        {491506, std::nullopt}, {-491506, std::nullopt},
        {2147483648.0, std::nullopt}, {-99999999999.0, std::nullopt}, {1e300, std::nullopt},
        {INFINITY, std::nullopt}, {-INFINITY, std::nullopt}, {NAN, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::shownTwips(c.stored), c.twips) << c.stored;
}

} // namespace
