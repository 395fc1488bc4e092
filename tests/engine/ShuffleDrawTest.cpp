// The shuffle's batched draws: three indexes from 32 random bits.

#include "ShuffleRandom.h"

#include <gtest/gtest.h>

#include <cstdint>

using engine::ShuffleRandom;

namespace {

// The three draws as one draw below bound x (bound - 1) x (bound - 2) would
// give them, written out in mixed radix, and whether the multiply-and-reject
// rule accepts the bits at all.
struct Expected {
    bool accepted;
    uint32_t first, second, third;
};

Expected byTheProduct(uint32_t bound, uint32_t bits)
{
    const uint64_t product = uint64_t{bound} * (bound - 1) * (bound - 2);
    const uint64_t wide = uint64_t{bits} * product;
    const auto rest = static_cast<uint32_t>(wide);
    const auto threshold = static_cast<uint32_t>((uint64_t{1} << 32) % product);
    const uint64_t value = wide >> 32;  // uniform below product once accepted
    const uint64_t lower = uint64_t{bound - 1} * (bound - 2);
    return {rest >= threshold, static_cast<uint32_t>(value / lower), static_cast<uint32_t>(value / (bound - 2) % (bound - 1)),
            static_cast<uint32_t>(value % (bound - 2))};
}

TEST(ShuffleDraws, AreTheDigitsOfOneUnbiasedDrawBelowTheProduct)
{
    ShuffleRandom bitsSource(12345);
    int checked = 0;
    for (uint32_t bound : {3u, 4u, 5u, 52u, 53u, 311u, 416u, 511u, 512u}) {
        SCOPED_TRACE(bound);
        // The ends of the range, then random bits.
        const uint32_t edges[] = {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu};
        for (int i = 0; i < 20000; ++i) {
            const uint32_t bits = i < 6 ? edges[i] : static_cast<uint32_t>(bitsSource.next() >> 32);
            const Expected expected = byTheProduct(bound, bits);
            if (!expected.accepted)
                continue;
            ShuffleRandom unused(1);
            const auto draws = unused.belowDescending3(bound, bits);
            ASSERT_EQ(draws.first, expected.first) << bits;
            ASSERT_EQ(draws.second, expected.second) << bits;
            ASSERT_EQ(draws.third, expected.third) << bits;
            ++checked;
        }
    }
    EXPECT_GT(checked, 170000);
}

TEST(ShuffleDraws, RejectedBitsAreReplacedByFreshOnes)
{
    // 2^32 mod 60 is 16: bits whose product with 60 leaves less are
    // rejected, and 0 is one of them.
    ASSERT_FALSE(byTheProduct(5, 0).accepted);
    ShuffleRandom random(99), twin(99);
    const auto draws = random.belowDescending3(5, 0);

    uint32_t fresh = static_cast<uint32_t>(twin.next() >> 32);
    while (!byTheProduct(5, fresh).accepted)
        fresh = static_cast<uint32_t>(twin.next() >> 32);
    const Expected expected = byTheProduct(5, fresh);
    EXPECT_EQ(draws.first, expected.first);
    EXPECT_EQ(draws.second, expected.second);
    EXPECT_EQ(draws.third, expected.third);
    EXPECT_EQ(random.state(), twin.state()) << "one output per rejection";
}

} // namespace
