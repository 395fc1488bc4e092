#pragma once
// The table model: each seat's money and bets and the unit value in force,
// as plain data, and the rules that move money between a seat and its bets.
// The table and statistics windows call these operations and draw what they
// leave; refusals come back as values, and the window shows the message.
//
// What every operation keeps:
// - a bet's amount is exactly the money taken from the seat for it, and is
//   its units times the unit value in force;
// - a seat's money plus its bets on the table is its stake plus its winnings
//   (between hands: a settled hand's losing bets are cleared or placed again
//   before the next operation);
// - a seat never has both a Banker and a Player bet.

#include "BetOutcome.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr int kSeats = 2;
template <typename T>
using PerSeat = std::array<T, kSeats>;

struct TableModel {
    // --- SeatMoney (seat index 0 and 1) -----------------------------------
    PerSeat<double> gSeatTotal{};     // stake plus winnings, less the bets on the table
    PerSeat<double> gSeatWinnings{};  // net winnings
    PerSeat<int32_t> stake{};         // as stored, and shown in the statistics window
    // The money each bet took from its seat, and its units.
    PerSeat<int32_t> gTieBetAmount{};
    PerSeat<int32_t> gBankerBetAmount{};
    PerSeat<int32_t> gPlayerBetAmount{};
    PerSeat<int16_t> tieUnits{};
    PerSeat<int16_t> bankerUnits{};
    PerSeat<int16_t> playerUnits{};

    // Dollars one unit stands for: the value last accepted, which is the one
    // stored. An entry the unit-value check refuses never gets here.
    int32_t unitValue = 0;
};

// One bet of one seat.
struct SeatBet {
    int seat;
    Bet bet;
    friend bool operator==(const SeatBet&, const SeatBet&) = default;
};

int16_t& units(TableModel& model, Bet bet, int seat);
int16_t units(const TableModel& model, Bet bet, int seat);
int32_t& amount(TableModel& model, Bet bet, int seat);
int32_t amount(const TableModel& model, Bet bet, int seat);

// The most units a bet takes: 50 on Tie, 100 on Banker or Player.
int16_t maxUnits(Bet bet);
// The bet that this one excludes: Player for Banker and the other way round.
std::optional<Bet> excludedBet(Bet bet);

// --- Placing bets ---------------------------------------------------------

enum class BetRefusal { None, NotEnoughMoney, OutOfRange, NotANumber };

// The funds test: the seat can pay newBet (negative when the change frees
// money). Exactly enough money passes.
bool prcSufficientFunds(const TableModel& model, double newBet, int seat);

// A chip: change units more on the bet (fewer when negative). The funds are
// tested before the range; a refusal changes nothing. Any Banker chip that
// passes takes the seat's Player bet off and gives its money back, and the
// other way round.
BetRefusal chipBet(TableModel& model, Bet bet, int seat, int16_t change);

// A typed entry: typed is the number the box holds, none when it holds no
// digit. The range is tested before the funds. oldUnits are the units the
// bet's money stands for, which the box shows again after a funds refusal.
struct TypedBet {
    BetRefusal refusal = BetRefusal::None;
    int16_t oldUnits = 0;
};
TypedBet typedBet(TableModel& model, Bet bet, int seat, std::optional<int32_t> typed);

// The unit-value entry. An accepted value comes into force; a bet on the
// table that it would price otherwise than it was placed goes back to its
// seat with the money it took, and is listed in returned.
enum class UnitValueRefusal { None, OutOfRange, NotMultipleOfTen };
struct UnitValueEntry {
    UnitValueRefusal refusal = UnitValueRefusal::None;
    std::vector<SeatBet> returned;
};
UnitValueEntry unitValueEntry(TableModel& model, std::optional<int32_t> typed);

// --- Returning and clearing bets --------------------------------------------

// One bet back to its seat, with the money it took.
void returnBet(TableModel& model, Bet bet, int seat);
// Every bet on the table back to its seat.
void prcReturnBets(TableModel& model);

// --- After a hand ---------------------------------------------------------------

// What the hand's result ("P", "B" or "T", any case) does to a seat's bet;
// none when the seat has no such bet.
std::optional<BetOutcome> seatBetOutcome(const TableModel& model, Bet bet, int seat, std::string_view result);

// A seat that bets on both Banker and Player may not be dealt.
bool betsOnBankerAndPlayer(const TableModel& model, int seat);

// Applies the settlement of one seat (the money its winning bets won and its
// losing bets lost): the win goes to the seat's money, win less loss to its
// winnings. The bets stay on the table.
void settleSeat(TableModel& model, int seat, double handWin, double handLoss);

// The losing bets leave the table, without anything given back: their money
// left the seat when they were placed.
void clearLosingBets(TableModel& model, std::string_view result);

// Before the next hand of a run: each losing bet, seat 0 then 1 and Tie,
// Banker, Player within a seat, takes its money from the seat again while the
// money allows; one it cannot cover is cleared and listed in the result.
std::vector<SeatBet> replaceLosingBets(TableModel& model, std::string_view result);

// --- Play statistics ---------------------------------------------------------

// The money of a seat's bets, which the hand adds to its turnover.
int64_t betsOnTable(const TableModel& model, int seat);
// The seat's money, free or on the table.
double currentMoney(const TableModel& model, int seat);

// The 32-bit counters: Turnover rounds the stored value, then adds the hand's
// bets; Hands and the shoes played add one, then round. A counter that would
// pass either end of its range stays there.
int32_t turnoverAfterHand(double stored, int64_t bets);
int32_t countedOnceMore(double stored);

// The stake entry: amount is the entry's number (none without a digit),
// oldStake what it showed when the user came in. Accepted, the seat's money
// moves by the change and the stake becomes the amount.
enum class StakeRefusal { None, NotANumber, OutOfRange, BelowSeatMoney };
StakeRefusal stakeEntry(TableModel& model, int seat, std::optional<int32_t> amount, double oldStake);

// The statistics reset: the seat's bets leave the table without being given
// back, and the seat starts again with its stake as its money.
void resetStatistics(TableModel& model, int seat, int32_t stake);

// --- Stored values -----------------------------------------------------------------

// A stored value the program cannot hold, or that its box cannot show as it
// stands, counts as missing: 0.
// The stake, rounded halves to even: whole dollars the stake entry can show.
int32_t storedStake(double number);
// Winnings: any amount kept to the cent.
double storedWinnings(double number);
// The unit value: whole dollars the unit-value box can show.
int32_t storedUnitValue(double number);

// The table window's load: the seat starts with its stake and winnings as its
// money and nothing on the table.
void loadSeat(TableModel& model, int seat, int32_t stake, double winnings);

} // namespace engine
