/*
 * Plays whole shoes through the engine and adds up what two seats win and lose. playShoes keeps
 * one state and one set of totals for all its shoes; playShoe shuffles the slot, then deals and
 * settles hand after hand until the deal marks the slot ended.
 */
#include "ShoePlay.h"

namespace bench {

void playShoe(engine::GameState& state, int16_t slot, ShoeTotals& totals)
{
    const auto s = static_cast<size_t>(slot);
    engine::Shuffle(state, slot);
    while (!state.gShoeEnded[s]) {
        ++state.gHandsDealt[s];
        engine::ZNEW_DealHand(state, slot);
        // The settlement reads the result of the table's shoe.
        if (slot != state.gCurrentShoe)
            state.gLastResult[static_cast<size_t>(state.gCurrentShoe)] = state.gLastResult[s];

        engine::ManualShoe(state, 0, 1, 0, 1);
        // The net is taken before the next ManualShoe call, which reports the other seat through
        // the same two fields.
        totals.bankerBetNet += state.gHandWin - state.gHandLoss;
        engine::ManualShoe(state, 1, 0, 0, 2);
        totals.playerBetNet += state.gHandWin - state.gHandLoss;

        ++totals.hands;
        switch (state.gLastResult[s].at(0)) {
        case 'B': ++totals.bankerWins; break;
        case 'P': ++totals.playerWins; break;
        default: ++totals.ties; break;
        }
        totals.playerNaturals += state.gPlayerNatural[s];
        totals.bankerNaturals += state.gBankerNatural[s];
    }
}

ShoeTotals playShoes(int16_t decks, long long shoes, std::optional<uint64_t> seed)
{
    QuietTable table;
    engine::GameState state;
    // The state keeps a bare pointer, so the table is declared first and outlives it.
    state.hooks = &table;
    state.gDecksPerShoe.fill(decks);
    state.shuffleSeed = seed;

    constexpr int16_t kSlot = 1;
    ShoeTotals totals;
    for (long long shoe = 0; shoe < shoes; ++shoe)
        playShoe(state, kSlot, totals);
    return totals;
}

} // namespace bench
