#pragma once
// Window geometry is laid out in twips; the screen works in pixels.
// 15 twips make one pixel. Conversions round to the nearest pixel (halves
// away from zero) so that a layout sum stays within one pixel of the exact one.

#include <QRect>

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twips(int t)
{
    return t >= 0 ? (t + kTwipsPerPixel / 2) / kTwipsPerPixel
                  : -((-t + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int toTwips(int px) { return px * kTwipsPerPixel; }

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

} // namespace platform
