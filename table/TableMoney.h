#pragma once
// Number rules of the table's entry boxes and amounts.

#include <QString>

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace table {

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

// The money fields are 32-bit: a value outside that range is an overflow.
inline int32_t roundToInt32(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= INT32_MIN && rounded <= INT32_MAX))
        throw std::overflow_error("Overflow");
    return static_cast<int32_t>(rounded);
}

inline int16_t roundToInt16(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= INT16_MIN && rounded <= INT16_MAX))
        throw std::overflow_error("Overflow");
    return static_cast<int16_t>(rounded);
}

// An entry box's digits as a number; nothing when the box holds no digit.
inline std::optional<double> boxNumber(const QString& digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace table
