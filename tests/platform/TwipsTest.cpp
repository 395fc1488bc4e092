#include "Twips.h"

#include <gtest/gtest.h>

namespace {

TEST(Twips, ConvertsAtFifteenTwipsAPixelRoundingToNearest)
{
    struct Case { int twips; int pixels; };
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
    EXPECT_EQ(platform::twipsRect(5610, 885, 585, 300), QRect(374, 59, 39, 20));
}

} // namespace
