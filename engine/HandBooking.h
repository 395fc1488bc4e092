#pragma once
// What the Deal flow books after each hand and at the end of a shoe: the
// seats' settlement, the play statistics in the settings file and the cards
// left in the shoe. The table window shows what these leave.

#include "GameState.h"

#include <cstdint>

namespace engine {

// After every hand, seat 0 then seat 1: the seat settled (ManualShoe, then its
// money and winnings), its winnings and turnover and then the hand count
// written in one replacement of the file, so that a crash books the hand whole
// or not at all; last, the marking cards that follow the current shoe from
// another slot draw the hand.
void prcSettleSeats(GameState& state);

// The end of a shoe, once its bets are back with the seats: the undealt cards
// listed and counted, the shoe's next position its last, and one more shoe
// played under the deck count it was shuffled with.
void endOfShoe(GameState& state, int16_t shoe);

} // namespace engine
