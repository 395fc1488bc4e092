#pragma once
// The fixed drawing rules of punto banco, as pure functions.

#include <array>
#include <cstdint>

namespace engine::rules {

// Sum of points, less 10 when above 9.
inline constexpr int16_t addPoints(int16_t total, int16_t point)
{
    const int sum = total + point;
    return static_cast<int16_t>(sum > 9 ? sum - 10 : sum);
}

inline constexpr bool isNatural(int16_t total) { return total == 8 || total == 9; }

inline constexpr bool playerDraws(int16_t playerTotal) { return playerTotal <= 5; }

namespace detail {
// Bit c of row b: the Banker's two-card total b draws in column c, where
// column 0 is a Player who stood and column 1 + p3 a Player who drew p3.
inline constexpr std::array<uint16_t, 10> kBankerDraws = [] {
    std::array<uint16_t, 10> rows{};
    for (int b = 0; b <= 9; ++b) {
        for (int column = 0; column <= 10; ++column) {
            const int p3 = column - 1;
            bool draws = false;
            if (column == 0)
                draws = b <= 5;
            else if (b <= 2)
                draws = true;
            else if (b == 3)
                draws = p3 != 8;
            else if (b == 4)
                draws = p3 >= 2 && p3 <= 7;
            else if (b == 5)
                draws = p3 >= 4 && p3 <= 7;
            else if (b == 6)
                draws = p3 == 6 || p3 == 7;
            if (draws)
                rows[static_cast<size_t>(b)] |= static_cast<uint16_t>(1u << column);
        }
    }
    return rows;
}();
} // namespace detail

// Whether the Banker draws on its two-card total (0..9), given whether the
// Player drew and, if so, the point of the Player's third card. Naturals and
// two standing sides are settled before this is asked.
inline constexpr bool bankerDraws(int16_t banker, bool playerDrew, int16_t p3)
{
    const unsigned column = playerDrew ? static_cast<unsigned>(p3) + 1 : 0u;
    return (detail::kBankerDraws[static_cast<size_t>(banker)] >> column) & 1u;
}

} // namespace engine::rules
