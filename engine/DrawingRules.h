#pragma once
// The fixed drawing rules of punto banco, as pure functions.

#include <array>
#include <cstddef>

namespace engine::rules {

// A card's point: its rank from ace to 9; 10 and the faces count nothing,
// and so does anything else a rank table set by hand may hold.
inline constexpr int point(int rank)
{
    return rank >= 1 && rank <= 9 ? rank : 0;
}

// A total is the sum of the points less 10 when above 9.
inline constexpr int addPoints(int total, int point)
{
    const int sum = total + point;
    return sum > 9 ? sum - 10 : sum;
}

inline constexpr bool isNatural(int twoCardTotal)
{
    return twoCardTotal == 8 || twoCardTotal == 9;
}

// Both sides on 6 or 7 (no natural): neither takes a card.
inline constexpr bool bothStand(int playerTwoCards, int bankerTwoCards)
{
    return (playerTwoCards == 6 || playerTwoCards == 7) && (bankerTwoCards == 6 || bankerTwoCards == 7);
}

inline constexpr bool playerDraws(int playerTwoCards)
{
    return playerTwoCards <= 5;
}

namespace detail {
inline constexpr bool D = true;   // draws
inline constexpr bool S = false;  // stands

// The Banker's drawing table. A row for each Banker two-card total 0 to 7;
// the first column for a Player who stood, then one for each point of the
// Player's third card.
inline constexpr std::array<std::array<bool, 11>, 8> kBankerDraws = {{
    //        Player    Player's third card
    //        stood     0  1  2  3  4  5  6  7  8  9
    /* 0 */ {{  D,      D, D, D, D, D, D, D, D, D, D }},
    /* 1 */ {{  D,      D, D, D, D, D, D, D, D, D, D }},
    /* 2 */ {{  D,      D, D, D, D, D, D, D, D, D, D }},
    /* 3 */ {{  D,      D, D, D, D, D, D, D, D, S, D }},
    /* 4 */ {{  D,      S, S, D, D, D, D, D, D, S, S }},
    /* 5 */ {{  D,      S, S, S, S, D, D, D, D, S, S }},
    /* 6 */ {{  S,      S, S, S, S, S, S, D, D, S, S }},
    /* 7 */ {{  S,      S, S, S, S, S, S, S, S, S, S }},
}};
} // namespace detail

// Whether the Banker draws on its two-card total, given whether the Player
// drew and, if so, the point of the Player's third card. Naturals and two
// standing sides are settled before this is asked; the Banker on 8 or 9
// stands.
inline constexpr bool bankerDraws(int bankerTwoCards, bool playerDrew, int playerThirdPoint)
{
    const int column = playerDrew ? 1 + playerThirdPoint : 0;
    if (bankerTwoCards < 0 || bankerTwoCards > 7 || column < 0 || column > 10)
        return false;
    return detail::kBankerDraws[static_cast<size_t>(bankerTwoCards)][static_cast<size_t>(column)];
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
    hand.playerTotal = playerTwoCards;
    hand.bankerTotal = bankerTwoCards;

    if (isNatural(playerTwoCards) || isNatural(bankerTwoCards)) {
        hand.playerNatural = isNatural(playerTwoCards);
        hand.bankerNatural = isNatural(bankerTwoCards);
        return hand;
    }
    if (bothStand(playerTwoCards, bankerTwoCards))
        return hand;

    int playerThirdPoint = 0;
    int bankerThird = fifth;
    if (playerDraws(playerTwoCards)) {
        hand.playerDrew = true;
        playerThirdPoint = fifth;
        hand.playerTotal = addPoints(playerTwoCards, playerThirdPoint);
        bankerThird = sixth;
    }
    if (bankerDraws(bankerTwoCards, hand.playerDrew, playerThirdPoint)) {
        hand.bankerDrew = true;
        hand.bankerTotal = addPoints(bankerTwoCards, bankerThird);
    }
    return hand;
}

} // namespace engine::rules
