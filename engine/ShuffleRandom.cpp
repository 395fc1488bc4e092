/*
 * Stirs device entropy and two clock readings into one 64-bit value, then expands it into four
 * state words.
 */
#include "ShuffleRandom.h"

#include <chrono>
#include <random>

namespace engine {

ShuffleRandom ShuffleRandom::fromEntropy()
{
    static std::random_device device;
    uint64_t mix = (static_cast<uint64_t>(device()) << 32) ^ device();
    mix ^= static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    mix ^= static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) * 0x9E3779B97F4A7C15ull;

    State state;
    // splitmix64 advances mix through its reference, so the words differ even if the device
    // repeats itself.
    for (auto& word : state)
        word = splitmix64(mix) ^ (static_cast<uint64_t>(device()) << 32 | device());
    if (state == State{})  // the one state xoshiro cannot leave
        state[0] = 1;
    return ShuffleRandom(state);
}

} // namespace engine
