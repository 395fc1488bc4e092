#include "EngineHooks.h"

#include "Engine.h"

#include <chrono>
#include <utility>

namespace engine {

uint32_t EngineHooks::tickCount() const
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<uint32_t>(ms);  // wraps like the system's tick count
}

double EngineHooks::unitValueFromText() const
{
    std::string text = unitValueText();
    if (!unitSeen_ || text != unitTextSeen_) {
        unitValueSeen_ = readNumber(text);
        unitTextSeen_ = std::move(text);
        unitSeen_ = true;
    }
    return unitValueSeen_;
}

EngineHooks& nullHooks()
{
    static EngineHooks hooks;
    return hooks;
}

} // namespace engine
