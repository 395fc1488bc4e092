// The pause: the event loop runs until more than the requested time has passed.

#include "Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

void prcPause(GameState& state, double seconds)
{
    EngineHooks& hooks = *state.hooks;
    const double limit = seconds * 1000;
    const uint32_t start = hooks.tickCount();
    double remaining = limit;
    for (;;) {
        // Wait for events until just past the deadline rather than spinning.
        const double wait = std::clamp(std::floor(remaining) + 1, 1.0, 4294967295.0);
        hooks.waitForEvents(static_cast<uint32_t>(wait));
        const uint32_t elapsed = hooks.tickCount() - start;  // unsigned: a wrap does no harm
        if (elapsed > limit)
            return;
        remaining = limit - elapsed;
    }
}

} // namespace engine
