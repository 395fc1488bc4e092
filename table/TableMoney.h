#pragma once
// The number an entry box holds, as its handlers read it.

#include <QString>

#include <cstdint>
#include <limits>
#include <optional>

namespace table {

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

// The same as a whole number: the boxes take digits only, at most eight.
inline std::optional<int32_t> boxWhole(const QString& digits)
{
    const std::optional<double> number = boxNumber(digits);
    if (!number || *number > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*number);
}

} // namespace table
