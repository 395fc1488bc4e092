// Settlement of one seat's bets on the hand just dealt from the table's shoe.

#include "Engine.h"
#include "ProcedureReport.h"

#include <cmath>

namespace engine {

namespace {

// 'B', 'P' or anything else for a tie; the result is compared without
// regard to case.
char winnerOf(const std::string& result)
{
    const char c = result.size() == 1 ? result[0] : '\0';
    return c == 'b' ? 'B' : c == 'p' ? 'P' : c;
}

void settleSeat(GameState& state, double P, double B, double T, int16_t seat)
{
    // The unit value is read from the table afresh for every amount.
    const EngineHooks& hooks = *state.hooks;
    const bool first = seat == 1;
    double units = 0;

    state.gHandWin = 0;
    state.gHandLoss = 0;

    const char winner = winnerOf(state.gLastResult[static_cast<size_t>(state.gCurrentShoe)]);
    if (winner == 'B' || winner == 'P') {
        // A bet on the losing side loses and the other then stands; only
        // without one is the winning side's bet paid. Chosen, not branched
        // on: which side wins changes from hand to hand at random.
        const bool bankerWon = winner == 'B';
        const double lostBet = bankerWon ? P : B;
        const double wonBet = bankerWon ? B : P;
        const bool loses = lostBet != 0;
        const double amount = loses ? lostBet : wonBet * (bankerWon ? 0.95 : 1.0);
        const double money = amount * hooks.unitValue();
        units = loses ? -lostBet : wonBet;
        state.gHandLoss = loses ? state.gHandLoss + money : state.gHandLoss;
        state.gHandWin = loses ? state.gHandWin : state.gHandWin + money;

        units = units - T;
        state.gHandLoss = state.gHandLoss + T * hooks.unitValue();
    } else {
        // A tie: the Player and Banker bets stay.
        units = T * 8;
        state.gHandWin = state.gHandWin + T * 8 * hooks.unitValue();
    }

    if (!first)
        return;
    auto& handUnits = state.gHandUnits[static_cast<size_t>(state.gCurrentShoe)];
    if (P == 0 && B == 0 && T == 0)
        handUnits.reset();
    else if (!(std::fabs(units) < 2147483647.5))
        throw std::overflow_error("Overflow");
    else
        handUnits = static_cast<int32_t>(units + (units < 0 ? -0.5 : 0.5));  // whole bets: exact
    state.hooks->drawMarkCard(state.gCurrentShoe);
}

} // namespace

void ManualShoe(GameState& state, double playerBet, double bankerBet, double tieBet, int16_t seat)
{
    withProcedureReport("ManualShoe", [&] { settleSeat(state, playerBet, bankerBet, tieBet, seat); });
}

} // namespace engine
