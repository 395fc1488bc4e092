// Settlement of one seat's bets on the hand just dealt from the table's shoe.
// What each bet does on the result comes from betOutcome alone.

#include "BetOutcome.h"
#include "Engine.h"
#include "ProcedureReport.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace engine {

namespace {

void settleSeat(GameState& state, double P, double B, double T, int16_t seat)
{
    const auto shoe = static_cast<size_t>(state.gCurrentShoe);
    const std::string& result = state.gLastResult[shoe];
    // U: the table's unit value, read now; nothing that could change the
    // box runs while a seat is settled.
    const double U = state.hooks->unitValue();

    // 1.
    double win = 0;
    double loss = 0;
    double units = 0;

    // What the result does to a Banker bet tells the three cases apart: it
    // wins on a Banker win, loses on a Player win and stands on a tie.
    const BetOutcome banker = betOutcome(Bet::Banker, result);
    if (banker != BetOutcome::Stands) {
        // 2 and 3. A bet on the side that lost loses, and only without one
        // is the bet on the side that won paid. The Tie bet loses.
        const bool bankerWon = banker == BetOutcome::Wins;
        const Bet winner = bankerWon ? Bet::Banker : Bet::Player;
        const double winningBet = bankerWon ? B : P;
        const double losingBet = bankerWon ? P : B;
        if (losingBet != 0) {
            units = -losingBet;
            loss = loss + losingBet * U;
        } else {
            units = winningBet;
            win = win + winningBet * winningsPerUnit(winner) * U;
        }
        units = units - T;
        loss = loss + T * U;
    } else {
        // 4. A tie: the Tie bet is paid; the Player and Banker bets stand.
        units = T * winningsPerUnit(Bet::Tie);
        win = win + T * winningsPerUnit(Bet::Tie) * U;
    }
    state.gHandWin = win;
    state.gHandLoss = loss;

    // 5. The first seat's units, and the marking card draws the hand.
    if (seat != 1)
        return;
    auto& handUnits = state.gHandUnits[shoe];
    if (P == 0 && B == 0 && T == 0)
        handUnits.reset();
    else if (!(std::fabs(units) < 2147483647.5))
        throw std::overflow_error("Overflow");
    else
        handUnits = static_cast<int32_t>(units + std::copysign(0.5, units));  // to the nearest: whole bets give whole units
    state.hooks->drawMarkCard(state.gCurrentShoe);
}

} // namespace

void ManualShoe(GameState& state, double playerBet, double bankerBet, double tieBet, int16_t seat)
{
    withProcedureReport("ManualShoe", [&] { settleSeat(state, playerBet, bankerBet, tieBet, seat); });
}

} // namespace engine
