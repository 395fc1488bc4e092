#pragma once
// Measures of the table window's laid-out look, in twips, shared by its
// construction and its load.

#include <array>

namespace table::layout {

inline constexpr int kClientWidth = 10815;  // the laid-out client area
inline constexpr int kClientHeight = 4905;
inline constexpr int kCardWidth = 1065;
inline constexpr int kCardHeight = 1440;
inline constexpr int kCardBackPicture = 53;

struct CardPlaceAt { int left; int top; };
inline constexpr std::array<CardPlaceAt, 6> kCardPlaces{{
    {960, 2700}, {2160, 2700}, {1560, 1140}, {7500, 2700}, {8700, 2700}, {8100, 1140},
}};

} // namespace table::layout
