// The rules of the seats' money and bets.

#include "TableModel.h"

#include "Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr int32_t kLowestUnitValue = 10;
constexpr int32_t kHighestUnitValue = 9990;
constexpr int32_t kHighestStake = 10'000'000;

// What the boxes can show: the stake entry "$########", the unit-value box "$9999".
constexpr double kStakeEntryLimit = 99'999'999;
constexpr double kUnitValueBoxLimit = 9999;
// Money kept to the cent stays exact below 2^53 cents.
constexpr double kMoneyLimit = 9007199254740992.0 / 100;

// The finite test is needed because infinity equals its own truncation and would otherwise count
// as whole.
bool isWhole(double number) { return std::isfinite(number) && std::trunc(number) == number; }

// A 32-bit counter that would pass either end of its range stays there.
double clampToInt32(double value)
{
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    return std::clamp(value, lo, hi);
}

// The fields of one bet, of a model that changes or of one that is read.
template <typename Model>
auto& unitsOf(Model& model, Bet bet, int seat)
{
    // Player leaves the switch for the last return, so every path yields a reference. A seat
    // outside the container throws from at().
    switch (bet) {
    case Bet::Tie: return model.tieUnits.at(seat);
    case Bet::Banker: return model.bankerUnits.at(seat);
    case Bet::Player: break;
    }
    return model.playerUnits.at(seat);
}

template <typename Model>
auto& amountOf(Model& model, Bet bet, int seat)
{
    switch (bet) {
    case Bet::Tie: return model.gTieBetAmount.at(seat);
    case Bet::Banker: return model.gBankerBetAmount.at(seat);
    case Bet::Player: break;
    }
    return model.gPlayerBetAmount.at(seat);
}

// A bet leaves the table; where its money goes is the caller's rule.
void takeOff(TableModel& model, Bet bet, int seat)
{
    // Units and amount are cleared together so they cannot disagree. No money is credited here, so
    // a refund must read the amount first.
    units(model, bet, seat) = 0;
    amount(model, bet, seat) = 0;
}

} // namespace

int16_t& units(TableModel& model, Bet bet, int seat) { return unitsOf(model, bet, seat); }
int16_t units(const TableModel& model, Bet bet, int seat) { return unitsOf(model, bet, seat); }
int32_t& amount(TableModel& model, Bet bet, int seat) { return amountOf(model, bet, seat); }
int32_t amount(const TableModel& model, Bet bet, int seat) { return amountOf(model, bet, seat); }

int16_t maxUnits(Bet bet) { return bet == Bet::Tie ? 50 : 100; }

// Banker and Player exclude each other; a Tie bet can stand beside either.
std::optional<Bet> excludedBet(Bet bet)
{
    switch (bet) {
    case Bet::Banker: return Bet::Player;
    case Bet::Player: return Bet::Banker;
    case Bet::Tie: break;
    }
    return std::nullopt;
}

// --- Placing bets ---------------------------------------------------------

bool prcSufficientFunds(const TableModel& model, double newBet, int seat)
{
    // Spending the last of the money is allowed: a total of 100 covers a cost of 100.
    return !(model.gSeatTotal.at(seat) - newBet < 0);
}

// Adds change units to the bet, or takes them off when negative. Both checks come before the first
// write, so a refusal leaves the model as it was; funds are checked first, so a bet failing both
// reports NotEnoughMoney.
BetRefusal chipBet(TableModel& model, Bet bet, int seat, int16_t change)
{
    const double unit = model.unitValue;
    const std::optional<Bet> other = excludedBet(bet);
    // The other bet counts as money the seat has: placing this one gives it back.
    const int32_t otherAmount = other ? amount(model, *other, seat) : 0;
    // The cost is net and may be negative. At a unit value of 10, adding 2 Banker units against a
    // Player bet of 30 costs 20 - 30 = -10, so a seat total of 5 ends at 15.
    const int32_t cost = roundToInt32(unit * change) - otherAmount;
    if (!prcSufficientFunds(model, cost, seat))
        return BetRefusal::NotEnoughMoney;

    const int placed = units(model, bet, seat) + change;
    if (placed < 0 || placed > maxUnits(bet))
        return BetRefusal::OutOfRange;

    units(model, bet, seat) = static_cast<int16_t>(placed);
    // The amount is worked out from all the units while the seat pays just for the change. The two
    // agree as long as the old amount was its units times the current unit value, which
    // unitValueEntry keeps true.
    amount(model, bet, seat) = roundToInt32(placed * unit);
    if (other) {
        model.gSeatTotal[seat] += otherAmount;
        takeOff(model, *other, seat);
    }
    model.gSeatTotal[seat] -= unit * change;
    return BetRefusal::None;
}

// The typed number replaces the whole bet instead of adding to it. From the funds check on, the
// result also carries the units that stood before.
TypedBet typedBet(TableModel& model, Bet bet, int seat, std::optional<int32_t> typed)
{
    if (!typed)
        return {BetRefusal::NotANumber};
    const int32_t placed = *typed;
    if (placed < 0 || placed > maxUnits(bet))
        return {BetRefusal::OutOfRange};

    const double unit = model.unitValue;
    // A reference into the model: it holds the old amount until the new one is assigned, so the
    // old money must be credited before that.
    int32_t& taken = amount(model, bet, seat);
    // At a unit value of 0 every amount is 0, and so are the old units.
    const int16_t old = unit == 0 ? int16_t{0} : roundToInt16(taken / unit);
    const std::optional<Bet> other = excludedBet(bet);
    const int32_t otherAmount = other ? amount(model, *other, seat) : 0;
    const int32_t cost = roundToInt32(unit * (placed - old) - otherAmount);
    if (!prcSufficientFunds(model, cost, seat))
        return {BetRefusal::NotEnoughMoney, old};

    // The old bet is refunded whole and the new one charged whole. Going from 5 to 8 units at 10
    // with a total of 100 gives 100 + 50 - 80 = 70.
    model.gSeatTotal[seat] += taken;
    // Decided on the units, not the amount: at a unit value of 0 a bet of
    // some units still takes the other bet off.
    const bool takesOtherOff = placed != 0 && other;
    if (takesOtherOff)
        model.gSeatTotal[seat] += otherAmount;
    taken = roundToInt32(placed * unit);
    units(model, bet, seat) = static_cast<int16_t>(placed);
    model.gSeatTotal[seat] -= taken;
    if (takesOtherOff) {
        takeOff(model, *other, seat);
    }
    return {BetRefusal::None, old};
}

UnitValueEntry unitValueEntry(TableModel& model, std::optional<int32_t> typed)
{
    if (!typed || *typed < kLowestUnitValue || *typed > kHighestUnitValue)
        return {UnitValueRefusal::OutOfRange, {}};
    // The range is tested first, so 5 is OutOfRange while 15 is NotMultipleOfTen. Either refusal
    // leaves the unit value and bets alone.
    if (*typed % 10 != 0)
        return {UnitValueRefusal::NotMultipleOfTen, {}};

    model.unitValue = *typed;
    // A bet settles and returns at its units times the unit value: one placed
    // at another value goes back whole instead.
    UnitValueEntry entry;
    for (int seat = 0; seat < kSeats; ++seat) {
        for (Bet bet : {Bet::Tie, Bet::Player, Bet::Banker}) {
            // Three units placed at 10 hold 30; at a new value of 20 they would need 60, so the 30
            // goes back. An empty bet matches as 0 == 0 and is not listed.
            if (amount(model, bet, seat) == double(units(model, bet, seat)) * model.unitValue)
                continue;
            returnBet(model, bet, seat);
            entry.returned.push_back({seat, bet});
        }
    }
    return entry;
}

// --- Returning and clearing bets --------------------------------------------

void returnBet(TableModel& model, Bet bet, int seat)
{
    // Credit first: takeOff wipes the amount this line reads.
    model.gSeatTotal.at(seat) += amount(model, bet, seat);
    takeOff(model, bet, seat);
}

void prcReturnBets(TableModel& model)
{
    for (int seat = 0; seat < kSeats; ++seat)
        for (Bet bet : {Bet::Tie, Bet::Player, Bet::Banker})
            returnBet(model, bet, seat);
}

// --- After a hand ---------------------------------------------------------------

std::optional<BetOutcome> seatBetOutcome(const TableModel& model, Bet bet, int seat, std::string_view result)
{
    // No bet gives nullopt, distinct from a bet that stands, and it never equals Loses in the
    // loops that clear or replace bets.
    if (units(model, bet, seat) == 0)
        return std::nullopt;
    return betOutcome(bet, result);
}

bool betsOnBankerAndPlayer(const TableModel& model, int seat)
{
    return units(model, Bet::Banker, seat) != 0 && units(model, Bet::Player, seat) != 0;
}

// The bet's money left the total when it was placed, so a loss lowers only the winnings; taking it
// from the total too would charge it twice. A win raises both.
void settleSeat(TableModel& model, int seat, double handWin, double handLoss)
{
    model.gSeatWinnings.at(seat) = model.gSeatWinnings[seat] + handWin - handLoss;
    model.gSeatTotal.at(seat) = model.gSeatTotal[seat] + handWin;
}

void clearLosingBets(TableModel& model, std::string_view result)
{
    for (int seat = 0; seat < kSeats; ++seat) {
        for (Bet bet : kBets) {
            if (seatBetOutcome(model, bet, seat, result) == BetOutcome::Loses) {
                takeOff(model, bet, seat);
            }
        }
    }
}

// Keeps losing bets on the table by paying for them again, where clearLosingBets drops them. The
// total shrinks as the loop goes, so earlier bets are covered first: with 50 left and losing bets
// of 40 and 30, the second comes off and is listed.
std::vector<SeatBet> replaceLosingBets(TableModel& model, std::string_view result)
{
    std::vector<SeatBet> uncovered;
    for (int seat = 0; seat < kSeats; ++seat) {
        for (Bet bet : kBets) {
            if (seatBetOutcome(model, bet, seat, result) != BetOutcome::Loses)
                continue;
            if (prcSufficientFunds(model, amount(model, bet, seat), seat)) {
                model.gSeatTotal[seat] -= amount(model, bet, seat);
            } else {
                takeOff(model, bet, seat);
                uncovered.push_back({seat, bet});
            }
        }
    }
    return uncovered;
}

// --- Play statistics ---------------------------------------------------------

int64_t betsOnTable(const TableModel& model, int seat)
{
    // Widening the first term makes the whole sum 64-bit, so three large amounts cannot overflow.
    return int64_t{model.gTieBetAmount.at(seat)} + model.gBankerBetAmount.at(seat) + model.gPlayerBetAmount.at(seat);
}

double currentMoney(const TableModel& model, int seat)
{
    return model.gSeatTotal.at(seat) + model.gBankerBetAmount.at(seat) + model.gPlayerBetAmount.at(seat) +
           model.gTieBetAmount.at(seat);
}

int32_t turnoverAfterHand(double stored, int64_t bets)
{
    // Clamped before and after adding, so the cast is always in range: 2147483600 plus 100 stays
    // at 2147483647.
    const double old = roundHalfEven(clampToInt32(stored));
    return static_cast<int32_t>(clampToInt32(old + static_cast<double>(bets)));
}

int32_t countedOnceMore(double stored)
{
    // One is added before rounding, which matters for halves: 2.5 becomes 3.5 and then 4, not 2 +
    // 1 = 3.
    return static_cast<int32_t>(clampToInt32(roundHalfEven(clampToInt32(stored) + 1)));
}

StakeRefusal stakeEntry(TableModel& model, int seat, std::optional<int32_t> amount, double oldStake)
{
    if (!amount)
        return StakeRefusal::NotANumber;
    if (*amount < 0 || *amount > kHighestStake)
        return StakeRefusal::OutOfRange;
    // The seat's free money pays for a lower stake.
    if (oldStake - *amount > model.gSeatTotal.at(seat))
        return StakeRefusal::BelowSeatMoney;
    // The total moves by the difference between the stakes, leaving winnings alone: raising 1000
    // to 1500 turns a total of 700 into 1200.
    model.gSeatTotal[seat] = model.gSeatTotal[seat] + *amount - oldStake;
    model.stake[seat] = *amount;
    return StakeRefusal::None;
}

// Bets vanish without a refund because the total restarts at the stake; crediting them would add
// money.
void resetStatistics(TableModel& model, int seat, int32_t stake)
{
    for (Bet bet : kBets) {
        takeOff(model, bet, seat);
    }
    model.stake.at(seat) = stake;
    model.gSeatTotal[seat] = stake;
    model.gSeatWinnings[seat] = 0;
}

// --- Stored values -----------------------------------------------------------------

int32_t storedStake(double number)
{
    if (!std::isfinite(number))
        return 0;
    const double stake = roundHalfEven(number);
    // The limit is the entry's width, not kHighestStake, so 20,000,000 loads although stakeEntry
    // would refuse it.
    return stake >= 0 && stake <= kStakeEntryLimit ? static_cast<int32_t>(stake) : 0;
}

double storedWinnings(double number)
{
    return std::isfinite(number) && std::fabs(number) < kMoneyLimit ? number : 0;
}

int32_t storedUnitValue(double number)
{
    // A fraction is rejected, not rounded: 12.5 gives 0. Multiples of ten are not required, and 0
    // is a possible result, which typedBet allows for before dividing.
    return isWhole(number) && number >= 0 && number <= kUnitValueBoxLimit ? static_cast<int32_t>(number) : 0;
}

void loadSeat(TableModel& model, int seat, int32_t stake, double winnings)
{
    for (Bet bet : kBets) {
        takeOff(model, bet, seat);
    }
    model.stake.at(seat) = stake;
    model.gSeatWinnings.at(seat) = winnings;
    // With the bets cleared, all the seat's money is in the total: a stake of 1000 and winnings of
    // -250 give 750.
    model.gSeatTotal.at(seat) = stake + winnings;
}

} // namespace engine
