#pragma once
// Playing whole shoes without windows, for the benchmarks and the simulation:
// seat 1 bets one unit on Banker, seat 2 one unit on Player.

#include "Engine.h"
#include "GameState.h"

#include <array>
#include <cstdint>
#include <string>

namespace bench {

// A table with no windows and a unit value of $10.
class QuietTable : public engine::EngineHooks {
public:
    QuietTable() { fixUnitValue(10); }
    std::string unitValueText() const override { return "10"; }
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

// The one-letter result of the dealt slot, given to the table's shoe for
// the settlement; a plain copy only when the texts are not one letter each.
inline void giveResult(std::string& table, const std::string& dealt)
{
    if (table.size() == 1 && dealt.size() == 1)
        table[0] = dealt[0];
    else
        table = dealt;
}

// Shuffles the slot and deals it to its end, settling both seats after each
// hand. The settlement reads the table's shoe, so a hand dealt from another
// slot is given to it first. The counts run in locals, which the engine's
// writes cannot touch, and are added to totals at the end.
inline void playShoe(engine::GameState& state, int16_t slot, ShoeTotals& totals)
{
    const auto s = static_cast<size_t>(slot);
    ShoeTotals shoe;
    std::array<int64_t, 256> results{};  // hands by result letter
    engine::Shuffle(state, slot);
    while (!state.gShoeEnded[s]) {
        ++state.gHandsDealt[s];
        engine::ZNEW_DealHand(state, slot);
        if (slot != state.gCurrentShoe)
            giveResult(state.gLastResult[0], state.gLastResult[s]);

        engine::ManualShoe(state, 0, 1, 0, 1);
        shoe.bankerBetNet += state.gHandWin - state.gHandLoss;
        engine::ManualShoe(state, 1, 0, 0, 2);
        shoe.playerBetNet += state.gHandWin - state.gHandLoss;

        ++shoe.hands;
        ++results[static_cast<unsigned char>(state.gLastResult[s][0])];  // one add, not three tests
        shoe.playerNaturals += state.gPlayerNatural[s];
        shoe.bankerNaturals += state.gBankerNatural[s];
    }
    shoe.bankerWins = results['B'];
    shoe.playerWins = results['P'];
    shoe.ties = results['T'];
    totals.hands += shoe.hands;
    totals.bankerWins += shoe.bankerWins;
    totals.playerWins += shoe.playerWins;
    totals.ties += shoe.ties;
    totals.playerNaturals += shoe.playerNaturals;
    totals.bankerNaturals += shoe.bankerNaturals;
    totals.bankerBetNet += shoe.bankerBetNet;
    totals.playerBetNet += shoe.playerBetNet;
}

} // namespace bench
