#pragma once
// The shuffle's random source: xoshiro256** started through splitmix64, with
// an unbiased draw of an index below a bound.

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class ShuffleRandom {
public:
    using State = std::array<uint64_t, 4>;

    explicit ShuffleRandom(uint64_t seed) { reseed(seed); }
    explicit ShuffleRandom(const State& state) : s_(state) {}

    // A fresh generator from the system's entropy source and the clock.
    static ShuffleRandom fromEntropy();

    void reseed(uint64_t seed)
    {
        for (auto& word : s_)
            word = splitmix64(seed);
    }

    const State& state() const { return s_; }

    uint64_t next()
    {
        const uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

    // Uniform in 0 .. bound - 1 (bound >= 1): multiply and reject the few
    // values that would favour the low results.
    uint32_t below(uint32_t bound) { return below(bound, static_cast<uint32_t>(next() >> 32)); }

    // The largest bound that belowDescending3 takes.
    static constexpr uint32_t kBatchBoundMax = 512;

    struct ThreeDraws {
        uint32_t first, second, third;
    };

    // Three draws at once from 32 random bits, uniform below bound, bound - 1
    // and bound - 2 (3 <= bound <= kBatchBoundMax). They are the digits of one
    // unbiased draw below the product of the bounds, each taken by a
    // multiplication from the low half the one before it left; rejection
    // works on the whole product as for a single draw, with fresh bits.
    ThreeDraws belowDescending3(uint32_t bound, uint32_t bits)
    {
        for (;;) {
            const uint64_t first = static_cast<uint64_t>(bits) * bound;
            const uint64_t second = (first & 0xFFFFFFFFu) * (bound - 1);
            const uint64_t third = (second & 0xFFFFFFFFu) * (bound - 2);
            const auto rest = static_cast<uint32_t>(third);
            // Only a remainder below 2^32 mod product (itself below the
            // product, at most 2^27) is rejected: nearly every draw passes
            // on this one test.
            if (rest >= (1u << 27) || rest >= (0u - product3(bound)) % product3(bound)) [[likely]]
                return {static_cast<uint32_t>(first >> 32), static_cast<uint32_t>(second >> 32),
                        static_cast<uint32_t>(third >> 32)};
            bits = static_cast<uint32_t>(next() >> 32);
        }
    }

    static uint64_t splitmix64(uint64_t& x)
    {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    uint32_t below(uint32_t bound, uint32_t bits)
    {
        uint64_t product = static_cast<uint64_t>(bits) * bound;
        auto low = static_cast<uint32_t>(product);
        if (low < bound) {
            const uint32_t threshold = (0u - bound) % bound;
            while (low < threshold) {
                product = (next() >> 32) * bound;
                low = static_cast<uint32_t>(product);
            }
        }
        return static_cast<uint32_t>(product >> 32);
    }

    static uint32_t product3(uint32_t bound) { return bound * (bound - 1) * (bound - 2); }

    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    State s_{};
};

} // namespace engine
