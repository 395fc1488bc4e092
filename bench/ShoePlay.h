#pragma once
// Playing whole shoes without windows, for the benchmarks, the simulation
// tool and its test: seat 1 bets one unit on Banker, seat 2 one unit on Player.

#include "Engine.h"
#include "GameState.h"

#include <cstdint>
#include <optional>

namespace bench {

inline constexpr double kUnitValue = 10;

// A table with no windows: its event loop does nothing and its unit value
// is $10.
class QuietTable : public engine::EngineHooks {
public:
    double unitValue() const override { return kUnitValue; }
};

struct ShoeTotals {
    int64_t hands = 0;
    int64_t bankerWins = 0;
    int64_t playerWins = 0;
    int64_t ties = 0;
    int64_t playerNaturals = 0;
    int64_t bankerNaturals = 0;
    double bankerBetNet = 0;  // money won less money lost, seat 1
    double playerBetNet = 0;  // the same, seat 2
};

// Shuffles the slot and deals it to its end, settling both seats after each
// hand, and adds the shoe to totals.
void playShoe(engine::GameState& state, int16_t slot, ShoeTotals& totals);

// What baccarat-simulate plays: whole shoes of the given decks in slot 1,
// seeded or (without a seed) each shuffle seeding itself afresh.
ShoeTotals playShoes(int16_t decks, long long shoes, std::optional<uint64_t> seed);

} // namespace bench
