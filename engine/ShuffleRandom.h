#pragma once
// The shuffle's random source: xoshiro256** started through splitmix64, with
// an unbiased draw of an index below a bound.

#include <array>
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

    // Uniform in 0 .. bound - 1 (bound >= 1), without bias: 32 random bits
    // times the bound, whose high half is the draw. Products whose low half
    // falls below 2^32 mod bound would favour the low draws and are drawn
    // again. That remainder is less than the bound, so it is worked out
    // only when the low half is too.
    uint32_t below(uint32_t bound)
    {
        uint64_t product = (next() >> 32) * bound;
        if (static_cast<uint32_t>(product) < bound) {
            const uint32_t rejectBelow = (0u - bound) % bound;  // 2^32 mod bound
            while (static_cast<uint32_t>(product) < rejectBelow)
                product = (next() >> 32) * bound;
        }
        return static_cast<uint32_t>(product >> 32);
    }

    static uint64_t splitmix64(uint64_t& x)
    {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    State s_{};
};

} // namespace engine
