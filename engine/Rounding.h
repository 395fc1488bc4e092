#pragma once
// Rounding of amounts and counts to the program's whole-number fields.

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace engine {

// Whole number nearest to value, halves to the even neighbour.
inline double roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5)
        return floor + 1;
    if (diff < 0.5)
        return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

// The 32-bit and 16-bit fields: a value outside their range is an overflow,
// which the caller's error report shows.
inline int32_t roundToInt32(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
        throw std::overflow_error("Overflow");
    return static_cast<int32_t>(rounded);
}

inline int16_t roundToInt16(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= std::numeric_limits<int16_t>::min() && rounded <= std::numeric_limits<int16_t>::max()))
        throw std::overflow_error("Overflow");
    return static_cast<int16_t>(rounded);
}

} // namespace engine
