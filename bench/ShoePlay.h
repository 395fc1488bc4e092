#pragma once
// Playing whole shoes without windows, for the benchmarks and the simulation:
// seat 1 bets one unit on Banker, seat 2 one unit on Player.

#include "Engine.h"
#include "GameState.h"

#include <cstdint>
#include <string>

namespace bench {

// A table with no windows and a unit value of $10.
class QuietTable : public engine::EngineHooks {
public:
    std::string unitValueText() const override { return "10"; }
    double unitValue() const override { return 10; }
    bool hasEventLoop() const override { return false; }
};

struct ShoeTotals {
    int64_t hands = 0;
    int64_t bankerWins = 0;
    int64_t playerWins = 0;
    int64_t ties = 0;
    int64_t playerNaturals = 0;
    int64_t bankerNaturals = 0;
    double bankerBetNet = 0;
    double playerBetNet = 0;
};

// Shuffles the slot and deals it to its end, settling both seats after each
// hand. The settlement reads the table's shoe, so a hand dealt from another
// slot is given to it first.
inline void playShoe(engine::GameState& state, int16_t slot, ShoeTotals& totals)
{
    const auto s = static_cast<size_t>(slot);
    engine::Shuffle(state, slot);
    while (!state.gShoeEnded[s]) {
        ++state.gHandsDealt[s];
        engine::ZNEW_DealHand(state, slot);
        if (slot != state.gCurrentShoe)
            state.gLastResult[0] = state.gLastResult[s];

        engine::ManualShoe(state, 0, 1, 0, 1);
        totals.bankerBetNet += state.gHandWin - state.gHandLoss;
        engine::ManualShoe(state, 1, 0, 0, 2);
        totals.playerBetNet += state.gHandWin - state.gHandLoss;

        ++totals.hands;
        const char result = state.gLastResult[s][0];
        totals.bankerWins += result == 'B';
        totals.playerWins += result == 'P';
        totals.ties += result == 'T';
        totals.playerNaturals += state.gPlayerNatural[s];
        totals.bankerNaturals += state.gBankerNatural[s];
    }
}

} // namespace bench
