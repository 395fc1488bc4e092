#pragma once
// What a hand's result does to each bet of a seat. This is the one place that
// says a tie leaves the Banker and Player bets standing.

#include <array>
#include <string_view>

namespace engine {

// The three bets of a seat, in the order the table walks them.
enum class Bet { Tie, Banker, Player };
inline constexpr std::array<Bet, 3> kBets{Bet::Tie, Bet::Banker, Bet::Player};

enum class BetOutcome { Wins, Loses, Stands };

// result is the hand's "P", "B" or "T" in either case; anything else settles
// as a tie.
inline constexpr BetOutcome betOutcome(Bet bet, std::string_view result)
{
    const bool banker = result == "B" || result == "b";
    const bool player = result == "P" || result == "p";
    const bool tie = !banker && !player;
    switch (bet) {
    case Bet::Tie: return tie ? BetOutcome::Wins : BetOutcome::Loses;
    case Bet::Banker: return tie ? BetOutcome::Stands : banker ? BetOutcome::Wins : BetOutcome::Loses;
    case Bet::Player: return tie ? BetOutcome::Stands : player ? BetOutcome::Wins : BetOutcome::Loses;
    }
    return BetOutcome::Stands;
}

// What a winning bet pays for each unit staked: Tie 8 to 1, Banker 0.95 to 1,
// Player 1 to 1.
inline constexpr double winningsPerUnit(Bet bet)
{
    switch (bet) {
    case Bet::Tie: return 8;
    case Bet::Banker: return 0.95;
    case Bet::Player: return 1;
    }
    return 0;
}

} // namespace engine
