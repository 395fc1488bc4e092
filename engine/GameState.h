#pragma once
// Program-wide state, in one object that main() creates and passes on by
// reference. Member names are the program's variable names; per-shoe arrays
// have the nine shoe slots, of which the table plays slot 0.

#include "EngineHooks.h"
#include "TableModel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kShoeSlots = 9;
inline constexpr int kCardPlaces = 6;

template <typename T>
using PerShoe = std::array<T, kShoeSlots>;

// One row of the dealt-card tally: the rank's name and the count per suit
// (Spade, Club, Diamond, Heart).
struct DealtCountRow {
    std::string name;
    std::array<int16_t, 4> suits{};
};

struct GameState {
    // --- Files -------------------------------------------------------------
    std::string gIniFile;   // full path of BACCARAT.INI
    std::string gHelpFile;  // full path of BACCARAT.HLP

    // --- Shoe --------------------------------------------------------------
    PerShoe<std::vector<int16_t>> gShoeOrder;  // card id at each position
    PerShoe<std::vector<int16_t>> gShoeRank;   // rank of each card id
    PerShoe<int16_t> gShoeLastPos{};
    PerShoe<int16_t> gShoeNextPos{};
    PerShoe<bool> gShoeShuffled{};
    PerShoe<bool> gShoeLastHand{};
    PerShoe<bool> gShoeEnded{};
    PerShoe<int16_t> gHandsDealt{};
    PerShoe<int16_t> gDecksPerShoe{};
    PerShoe<int16_t> gShoeDecksDealt{};
    PerShoe<bool> gShoePlayerBlue{};
    const int16_t gCurrentShoe = 0;

    // --- HandRecord: the last hand dealt from each slot ---------------------
    PerShoe<int16_t> gPlayerCard1Number{}, gPlayerCard2Number{}, gPlayerCard3Number{};
    PerShoe<int16_t> gBankerCard1Number{}, gBankerCard2Number{}, gBankerCard3Number{};
    PerShoe<int16_t> gPlayerCard1Rank{}, gPlayerCard2Rank{}, gPlayerCard3Rank{};
    PerShoe<int16_t> gBankerCard1Rank{}, gBankerCard2Rank{}, gBankerCard3Rank{};
    PerShoe<int16_t> gPlayerTwoCardTotal{}, gBankerTwoCardTotal{};
    PerShoe<int16_t> gPlayerHandTotal{}, gBankerHandTotal{};
    PerShoe<bool> gPlayerNatural{}, gBankerNatural{};
    PerShoe<bool> gPlayerDrew3{}, gBankerDrew3{};
    PerShoe<std::string> gLastResult;  // "P", "B" or "T"

    // --- SeatMoney: the seats' money and bets and the unit value in force ---
    TableModel money;

    // Settlement of one seat.
    double gHandWin = 0;
    double gHandLoss = 0;
    PerShoe<std::optional<int32_t>> gHandUnits;  // empty when seat 1 had no bet

    // --- Option flags -------------------------------------------------------
    bool gLearn = true;
    bool gCardFaceUp = true;
    bool gShowCardValues = true;
    bool gShowCardsDealtCount = true;
    bool gShowScore = true;
    bool gShowNaturals = true;
    bool gPlayerBlue = true;
    bool gDealDelay = true;
    bool gDealAnimation = true;

    // --- Dealt-card tally (shoe 0 only); rows are empty until the first shuffle
    std::array<std::optional<DealtCountRow>, 13> gCardsDealtCount;
    int16_t gLastSuit = 0;

    // --- Table --------------------------------------------------------------
    bool gTableLoaded = false;
    std::array<bool, kCardPlaces> gCardRevealable{};

    // --- MarkCardSlot (per card 0..8): the shoe each follows, the run the shuffle resets
    PerShoe<int16_t> gMarkCardShoe{0, 1, 2, 3, 4, 5, 6, 7, 8};  // card i follows shoe i
    PerShoe<int16_t> gMarkCardRun{};
    PerShoe<int16_t> gMarkCardColumn{};
    PerShoe<int16_t> gMarkCardColumnTies{};
    PerShoe<int16_t> gMarkCardTotal{};
    PerShoe<bool> gMarkCardTotalShown{};

    // --- Shuffle randomness -------------------------------------------------
    // When set, the shuffles draw from one generator seeded with this value
    // (tests and tools); otherwise every shuffle seeds from entropy and clock.
    std::optional<uint64_t> shuffleSeed;
    // The seeded generator's state between shuffles, and the seed it began from.
    std::array<uint64_t, 4> shuffleStream{};
    std::optional<uint64_t> shuffleStreamSeed;

    // --- The window layer ---------------------------------------------------
    EngineHooks* hooks = &nullHooks();
};

} // namespace engine
