#pragma once
// The fixed drawing rules of punto banco, as pure functions.

#include <array>
#include <cstdint>

namespace engine::rules {

// Sum of points, less 10 when above 9 (arithmetic, not a branch on the cards).
inline constexpr int addPoints(int total, int point)
{
    const int sum = total + point;
    return sum - 10 * (sum > 9);
}

inline constexpr bool isNatural(int total) { return static_cast<unsigned>(total - 8) <= 1; }

inline constexpr bool playerDraws(int playerTotal) { return playerTotal <= 5; }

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
inline constexpr bool bankerDraws(int banker, bool playerDrew, int p3)
{
    const unsigned column = (static_cast<unsigned>(p3) + 1) & (0u - playerDrew);  // a mask, not a branch
    return (detail::kBankerDraws[static_cast<size_t>(banker)] >> column) & 1u;
}

// How a hand ends, from the two-card totals and the points of the next two
// cards in the shoe (0 for a card that is not there).
struct HandOutcome {
    bool playerNatural = false;
    bool bankerNatural = false;
    bool playerDrew = false;
    bool bankerDrew = false;  // the fifth card when the Player stood, else the sixth
    int playerTotal = 0;
    int bankerTotal = 0;
};

inline constexpr HandOutcome handOutcome(int playerTwoCards, int bankerTwoCards, int fifth, int sixth)
{
    HandOutcome hand;
    hand.playerNatural = isNatural(playerTwoCards);
    hand.bankerNatural = isNatural(bankerTwoCards);
    const bool bothStand = playerTwoCards >= 6 && bankerTwoCards >= 6;  // 6 or 7, no natural
    const bool drawing = !(hand.playerNatural || hand.bankerNatural || bothStand);
    hand.playerDrew = drawing && playerDraws(playerTwoCards);
    const int p3 = hand.playerDrew ? fifth : 0;
    hand.bankerDrew = drawing && bankerDraws(bankerTwoCards, hand.playerDrew, p3);
    const int bankerThird = hand.playerDrew ? sixth : fifth;
    hand.playerTotal = addPoints(playerTwoCards, p3);
    hand.bankerTotal = addPoints(bankerTwoCards, hand.bankerDrew ? bankerThird : 0);
    return hand;
}

} // namespace engine::rules
