#pragma once
// Learn-mode advice: which values of the face-down card under the pointer
// give a natural, a win, a tie or a loss for its side.
//
// CardNeed takes the state of the six card places and the hand record and
// returns the text for the advice label of the hovered card's side.

#include "GameState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace engine::learn {

// State of one card place, read from the visibility of its back and face.
enum class CardPlace {
    FaceDown,   // back and face shown
    Uncovered,  // back hidden, face shown
    NotDealt,   // both hidden (third cards only)
};

// Everything CardNeed reads. Positions: 0, 1, 2 the Player's first, second and
// third card; 3, 4, 5 the Banker's.
struct CardNeedInput {
    std::array<CardPlace, kCardPlaces> places{};
    int16_t playerCard1Rank = 0;
    int16_t playerCard2Rank = 0;
    int16_t bankerCard1Rank = 0;
    int16_t bankerCard2Rank = 0;
    int16_t playerTwoCardTotal = 0;
    int16_t bankerTwoCardTotal = 0;
    int16_t playerHandTotal = 0;
    int16_t bankerHandTotal = 0;
};

enum class AdviceSide { Player, Banker };

struct CardAdvice {
    AdviceSide side = AdviceSide::Player;  // whose label gets the text
    std::string text;                      // lines joined by "\r\n"
};

// The advice for the card at position (0..5); empty when nothing is written.
std::optional<CardAdvice> CardNeed(int16_t position, const CardNeedInput& input);

// The hand record of the current shoe, with the given card places.
CardNeedInput cardNeedInput(const GameState& g, const std::array<CardPlace, kCardPlaces>& places);

} // namespace engine::learn
