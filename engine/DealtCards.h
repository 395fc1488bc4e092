#pragma once
// Listing and tallying one card of shoe 0, shared by the shuffle's burn, the deal
// and the end of a shoe.

#include "GameState.h"

#include <string_view>

namespace engine::detail {

// Adds the card's line to the dealt-card list, brings it into view and
// raises its tally cell (rank - 1, gLastSuit).
void listAndTally(GameState& state, int16_t id, int16_t rank, std::string_view marker);

} // namespace engine::detail
