// Settlement of one seat's bets on the hand just dealt from the table's shoe.

#include "Engine.h"
#include "ProcedureReport.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// The payout of a winning bet per unit staked, by whether the Banker won.
constexpr double kPays[2] = {1.0, 0.95};

// What a result letter settles as, in either case: a Banker or a Player win,
// or (for anything else) a tie. A table, so that one test tells a tie.
enum Outcome : uint8_t { kTie, kBankerWin, kPlayerWin };
constexpr std::array<Outcome, 256> kOutcomeOf = [] {
    std::array<Outcome, 256> outcomes{};
    outcomes['B'] = outcomes['b'] = kBankerWin;
    outcomes['P'] = outcomes['p'] = kPlayerWin;
    return outcomes;
}();

// The unit value of each amount: read from the table afresh every time, or
// the one value of a table that has no box.
struct UnitsFromTable {
    const EngineHooks& hooks;
    double operator()() const { return hooks.unitValue(); }
};
struct FixedUnits {
    double value;
    double operator()() const { return value; }
};

void recordSeatOneUnits(GameState& state, double P, double B, double T, double units);

template <typename Units>
void settleSeat(GameState& state, double P, double B, double T, int16_t seat, Units U)
{
    const auto shoe = static_cast<size_t>(state.gCurrentShoe);
    state.gHandWin = 0;
    state.gHandLoss = 0;
    double units = 0;

    const std::string& result = state.gLastResult[shoe];
    const Outcome outcome = result.size() == 1 ? kOutcomeOf[static_cast<unsigned char>(result[0])] : kTie;
    if (outcome != kTie) [[likely]] {
        // A bet on the losing side loses and the other then stands; only
        // without one is the winning side's bet paid.
        const bool bankerWon = outcome == kBankerWin;
        const double lostBet = bankerWon ? P : B;
        const double wonBet = bankerWon ? B : P;
        const bool loses = lostBet != 0;
        const double money = (loses ? lostBet : wonBet * kPays[bankerWon]) * U();
        units = (loses ? -lostBet : wonBet) - T;
        state.gHandLoss = (loses ? 0.0 + money : 0.0) + T * U();
        state.gHandWin = loses ? 0.0 : 0.0 + money;
    } else {
        // A tie: the Player and Banker bets stay.
        units = T * 8;
        state.gHandWin = 0.0 + T * 8 * U();
    }

    if (seat == 1)
        recordSeatOneUnits(state, P, B, T, units);
}

// Seat 1's units for the marking card, and the card drawn; apart, so that
// the settlement of seat 2 runs without a frame of its own.
[[gnu::noinline]] void recordSeatOneUnits(GameState& state, double P, double B, double T, double units)
{
    withProcedureReport("ManualShoe", [&] {
        const auto shoe = static_cast<size_t>(state.gCurrentShoe);
        auto& handUnits = state.gHandUnits[shoe];
        if (P == 0 && B == 0 && T == 0)
            handUnits.reset();
        else if (!(std::fabs(units) < 2147483647.5))
            throw std::overflow_error("Overflow");
        else
            handUnits = static_cast<int32_t>(units + std::copysign(0.5, units));  // whole bets: exact; -0 gives 0 either way
        state.hooks->drawMarkCard(state.gCurrentShoe);
    });
}

// The unit value is read from the table afresh for every amount.
[[gnu::noinline]] void settleSeatReadingTheTable(GameState& state, double P, double B, double T, int16_t seat)
{
    settleSeat(state, P, B, T, seat, UnitsFromTable{*state.hooks});
}

} // namespace

void ManualShoe(GameState& state, double playerBet, double bankerBet, double tieBet, int16_t seat)
{
    const EngineHooks& hooks = *state.hooks;
    // With a fixed unit value only seat 1's record can fail, and it reports
    // its own errors: the usual settlement needs no frame for the report.
    if (hooks.hasFixedUnitValue())
        settleSeat(state, playerBet, bankerBet, tieBet, seat, FixedUnits{hooks.unitValue()});
    else
        withProcedureReport("ManualShoe",
                            [&] { settleSeatReadingTheTable(state, playerBet, bankerBet, tieBet, seat); });
}

} // namespace engine
