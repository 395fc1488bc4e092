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

    // The largest bound that belowDescending takes for a batch of six.
    static constexpr uint64_t kBatchBoundMax = 512;

    // Count draws at once, the i-th uniform in 0 .. bound - i - 1, for
    // bound - Count + 1 >= 1 and bound^Count <= 2^54. They are the digits of one
    // unbiased draw below the product of the bounds, each taken by a
    // multiplication from what the one before it left, so one output serves
    // them all; rejection works on the whole product as for a single draw.
    template <std::size_t Count>
    void belowDescending(uint64_t bound, std::array<uint32_t, Count>& draws)
    {
        uint64_t rest = digits(next(), bound, draws);
        // Rejection takes only remainders below 2^64 mod product, itself below
        // the product; anything at or above 2^54 passes without a division.
        if (rest < (uint64_t{1} << 54)) {
            uint64_t product = 1;
            for (std::size_t i = 0; i < Count; ++i)
                product *= bound - i;
            const uint64_t threshold = (0 - product) % product;
            while (rest < threshold)
                rest = digits(next(), bound, draws);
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

    // Writes the digits of bits x product / 2^64 into draws and returns the
    // low word of that product.
    template <std::size_t Count>
    static uint64_t digits(uint64_t bits, uint64_t bound, std::array<uint32_t, Count>& draws)
    {
        __extension__ using Wide = unsigned __int128;
        for (std::size_t i = 0; i < Count; ++i) {
            const Wide product = static_cast<Wide>(bits) * (bound - i);
            draws[i] = static_cast<uint32_t>(product >> 64);
            bits = static_cast<uint64_t>(product);
        }
        return bits;
    }

    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    State s_{};
};

} // namespace engine
