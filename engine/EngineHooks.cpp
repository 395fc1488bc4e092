#include "EngineHooks.h"

#include <chrono>

namespace engine {

uint32_t EngineHooks::tickCount() const
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<uint32_t>(ms);  // wraps like the system's tick count
}

EngineHooks& nullHooks()
{
    static EngineHooks hooks;
    return hooks;
}

} // namespace engine
