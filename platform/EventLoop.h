#pragma once
// Letting the window system run from inside a long procedure.

#include <cstdint>

namespace platform {

// Handles the pending events once.
void pumpEvents();
// Handles events for maxWaitMs milliseconds, sleeping while none come; it
// returns when the time is up (0: handles the pending events once).
void waitForEvents(uint32_t maxWaitMs);
// The system's millisecond tick (a steady clock), wrapping at 2^32.
uint32_t tickCount();

} // namespace platform
