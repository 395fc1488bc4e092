#pragma once
// Window geometry is laid out in twips; the screen works in pixels.
// 15 twips make one pixel. Conversions round to the nearest pixel (halves
// away from zero) so that a layout sum stays within one pixel of the exact one.

#include <QRect>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

// Window coordinates are 16-bit on the window system: a window stands
// nowhere beyond this many pixels from the origin, nor grows larger.
inline constexpr int kLargestWindowPixels = 32767;
inline constexpr int kLargestWindowTwips = kLargestWindowPixels * kTwipsPerPixel;

constexpr int twips(int t)
{
    // In 64 bits: the negation of the smallest int does not fit in an int.
    const long long value = t;
    return static_cast<int>(value >= 0 ? (value + kTwipsPerPixel / 2) / kTwipsPerPixel
                                       : -((-value + kTwipsPerPixel / 2) / kTwipsPerPixel));
}

// Pixels far beyond any screen give the nearest twips an int holds.
constexpr int toTwips(int px)
{
    const long long value = static_cast<long long>(px) * kTwipsPerPixel;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// A stored position or size in twips, as a whole number, when a window can
// stand there; nothing for a value beyond the window system's coordinates
// (or no number at all), which then counts as missing.
inline std::optional<int> shownTwips(double value)
{
    if (!(std::fabs(value) <= kLargestWindowTwips))
        return std::nullopt;
    return static_cast<int>(std::lround(value));
}

} // namespace platform
