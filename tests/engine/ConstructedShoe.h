#pragma once
// Shoes laid out card by card, for tests of the deal.

#include "GameState.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace enginetest {

// The id of a card of the given rank (1..13) and suit (0 Spade .. 3 Heart) in a deck.
inline int16_t cardId(int rank, int suit = 0, int deck = 0)
{
    return static_cast<int16_t>(deck * 52 + suit * 13 + rank - 1);
}

// A rank whose point is the given one; 0 takes 10, Jack, Queen or King by variant.
inline int pointRank(int point, int variant = 0)
{
    return point == 0 ? 10 + variant % 4 : point;
}

// Slot s holds a shoe of the given decks whose first positions are ids, the
// rest kings; the next card to deal is at position 0.
inline void layShoe(engine::GameState& state, int16_t slot, const std::vector<int16_t>& ids, int decks = 8)
{
    const auto s = static_cast<size_t>(slot);
    const auto cards = static_cast<size_t>(decks * 52);
    state.gShoeOrder[s].assign(cards, cardId(13));
    state.gShoeRank[s].resize(cards);
    for (size_t id = 0; id < cards; ++id)
        state.gShoeRank[s][id] = static_cast<int16_t>(id % 13 + 1);
    for (size_t p = 0; p < ids.size() && p < cards; ++p)
        state.gShoeOrder[s][p] = ids[p];
    state.gShoeLastPos[s] = static_cast<int16_t>(cards - 1);
    state.gShoeNextPos[s] = 0;
    state.gShoeShuffled[s] = true;
    state.gShoeLastHand[s] = false;
    state.gShoeEnded[s] = false;
}

} // namespace enginetest
