// The table model's rules, one behaviour at a time, without any window.

#include "Engine.h"
#include "TableModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Two seats of $1000 at $10 a unit, nothing on the table.
TableModel freshTable(int32_t unit = 10, int32_t stake = 1000)
{
    // The unit value is written straight into the model rather than through unitValueEntry, which
    // refuses 0 and would return bets. That lets tests start a table at a unit value of 0. A seat
    // loaded with winnings of 0 starts with free money equal to its stake.
    TableModel m;
    m.unitValue = unit;
    for (int seat = 0; seat < kSeats; ++seat)
        loadSeat(m, seat, stake, 0);
    return m;
}

// A snapshot of one seat, compared whole, so an expectation about one bet also catches money or
// units moving in another. The case tables fill it by position: {0, 5, 0, 0, 50, 0, 50} is 5
// Banker units worth $50 with $50 still free.
struct SeatState {
    int16_t tie, banker, player;  // units
    int32_t tieAmount, bankerAmount, playerAmount;
    double money;
    friend bool operator==(const SeatState&, const SeatState&) = default;
};

// The order here must match the fields of SeatState. The units share one type and so do the
// amounts, so a swapped pair would still compile and compare the wrong bets.
SeatState seat(const TableModel& m, int s)
{
    return {m.tieUnits[s],         m.bankerUnits[s],      m.playerUnits[s], m.gTieBetAmount[s],
            m.gBankerBetAmount[s], m.gPlayerBetAmount[s], m.gSeatTotal[s]};
}

// GoogleTest finds this operator by argument-dependent lookup and uses it when a comparison fails;
// without it a failure would show only the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const SeatState& s)
{
    return out << "T" << s.tie << "/$" << s.tieAmount << " B" << s.banker << "/$" << s.bankerAmount << " P"
               << s.player << "/$" << s.playerAmount << " money " << s.money;
}

const char* name(Bet bet) { return bet == Bet::Tie ? "Tie" : bet == Bet::Banker ? "Banker" : "Player"; }

} // namespace

// --- The outcome of a bet ------------------------------------------------------------

TEST(BetOutcomeTable, EveryResultLetterAndBet)
{
    using O = BetOutcome;
    struct Case { const char* result; O tie, banker, player; };
    const Case cases[] = {
        {"P", O::Loses, O::Loses, O::Wins},  {"p", O::Loses, O::Loses, O::Wins},
        {"B", O::Loses, O::Wins, O::Loses},  {"b", O::Loses, O::Wins, O::Loses},
        {"T", O::Wins, O::Stands, O::Stands}, {"t", O::Wins, O::Stands, O::Stands},
        // Anything else settles as a tie, as the settlement does.
        {"", O::Wins, O::Stands, O::Stands},  {"X", O::Wins, O::Stands, O::Stands},
        {"PB", O::Wins, O::Stands, O::Stands}, {" P", O::Wins, O::Stands, O::Stands},
    };
    TableModel m = freshTable();
    // The units are set directly so that Banker and Player lie on the seat together. Placing them
    // with chipBet would not do, since each takes the other off.
    m.tieUnits[0] = m.bankerUnits[0] = m.playerUnits[0] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("result \"") + c.result + "\"");
        EXPECT_EQ(seatBetOutcome(m, Bet::Tie, 0, c.result), c.tie);
        EXPECT_EQ(seatBetOutcome(m, Bet::Banker, 0, c.result), c.banker);
        EXPECT_EQ(seatBetOutcome(m, Bet::Player, 0, c.result), c.player);
        // No bet is std::nullopt, which is not the same answer as Stands: a Banker bet on a tie
        // stands, while a seat without one has no outcome.
        for (Bet bet : kBets)
            EXPECT_EQ(seatBetOutcome(m, bet, 1, c.result), std::nullopt) << "a seat without the bet: " << name(bet);
    }
}

// --- Chips -------------------------------------------------------------------------

TEST(ChipBet, StepsOfAChipOnTheModel)
{
    // The rows run in order on a single model, so each row starts from the state the one before it
    // left, and a refused row repeats that state. Moving or inserting a row changes what the later
    // ones must expect. In "Player +5" the seat has $20 free and $30 on Banker; the Banker money
    // comes back first and the $50 is just covered.
    struct Step {
        const char* what;
        Bet bet;
        int16_t change;
        BetRefusal refusal;
        SeatState after;  // seat 0
    };
    // Seat 0 starts with $100.
    const Step steps[] = {
        {"Banker +5", Bet::Banker, 5, BetRefusal::None, {0, 5, 0, 0, 50, 0, 50}},
        {"Banker -2", Bet::Banker, -2, BetRefusal::None, {0, 3, 0, 0, 30, 0, 70}},
        {"Tie -1 at 0 units", Bet::Tie, -1, BetRefusal::OutOfRange, {0, 3, 0, 0, 30, 0, 70}},
        {"Tie +5", Bet::Tie, 5, BetRefusal::None, {5, 3, 0, 50, 30, 0, 20}},
        {"Player +5: the Banker bet pays", Bet::Player, 5, BetRefusal::None, {5, 0, 5, 50, 0, 50, 0}},
        {"Player +1 with $0 free", Bet::Player, 1, BetRefusal::NotEnoughMoney, {5, 0, 5, 50, 0, 50, 0}},
        {"Banker +5 needs nothing", Bet::Banker, 5, BetRefusal::None, {5, 5, 0, 50, 50, 0, 0}},
        {"Clear Player: takes the Banker bet off", Bet::Player, 0, BetRefusal::None, {5, 0, 0, 50, 0, 0, 50}},
        {"Clear Tie", Bet::Tie, -5, BetRefusal::None, {0, 0, 0, 0, 0, 0, 100}},
        {"Banker -5 at 0 units: funds pass, range fails", Bet::Banker, -5, BetRefusal::OutOfRange,
         {0, 0, 0, 0, 0, 0, 100}},
        {"Banker +10 exactly affordable", Bet::Banker, 10, BetRefusal::None, {0, 10, 0, 0, 100, 0, 0}},
        {"Tie +1 with $0: funds before range", Bet::Tie, 1, BetRefusal::NotEnoughMoney, {0, 10, 0, 0, 100, 0, 0}},
    };
    TableModel m = freshTable();
    // Only the free money is lowered; the stake stays at 1000. At $10 a unit, $100 covers exactly
    // ten units, which is what the "exactly affordable" row uses up.
    m.gSeatTotal[0] = 100;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(chipBet(m, s.bet, 0, s.change), s.refusal);
        EXPECT_EQ(seat(m, 0), s.after);
    }
    EXPECT_EQ(seat(m, 1), (SeatState{0, 0, 0, 0, 0, 0, 1000})) << "the other seat is untouched";
}

TEST(ChipBet, RangeEndsOfEachBet)
{
    // The rows sit on both sides of each limit: Banker and Player may reach 100 units (99 + 1
    // passes, 99 + 2 does not), Tie may reach 50, and a bet may go down to 0 (2 - 2) but not below
    // it (1 - 2).
    struct Case { Bet bet; int16_t before, change; BetRefusal refusal; };
    const Case cases[] = {
        {Bet::Banker, 99, 1, BetRefusal::None},  {Bet::Banker, 99, 2, BetRefusal::OutOfRange},
        {Bet::Player, 96, 5, BetRefusal::OutOfRange}, {Bet::Player, 95, 5, BetRefusal::None},
        {Bet::Tie, 49, 1, BetRefusal::None},     {Bet::Tie, 49, 2, BetRefusal::OutOfRange},
        {Bet::Tie, 1, -2, BetRefusal::OutOfRange}, {Bet::Tie, 2, -2, BetRefusal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << name(c.bet) << " " << c.before << " " << c.change);
        // With $5000 at $10 a unit, even 101 units would cost only $1010, so a refusal here can
        // come only from the range and not from the money.
        TableModel m = freshTable(10, 5000);
        // A typed entry puts the starting units down in one step and takes their money, so the
        // chip under test meets a consistent seat. It must succeed, or the rest of the case would
        // mean nothing.
        ASSERT_EQ(typedBet(m, c.bet, 1, c.before).refusal, BetRefusal::None);
        const SeatState before = seat(m, 1);
        EXPECT_EQ(chipBet(m, c.bet, 1, c.change), c.refusal);
        if (c.refusal != BetRefusal::None)
            EXPECT_EQ(seat(m, 1), before);
        else
            EXPECT_EQ(units(m, c.bet, 1), c.before + c.change);
    }
}

// --- Typed entries -------------------------------------------------------------------

TEST(TypedBet, StepsOfATypedEntry)
{
    // A typed number is the new total of the bet, not a change to it, so only the difference is
    // paid: going from Tie 5 to Tie 8 costs 3 units, $30. As with the chips, the rows follow on
    // from one another on one model.
    struct Step {
        const char* what;
        Bet bet;
        std::optional<int32_t> typed;
        BetRefusal refusal;
        // The units of the same bet before the entry. "Banker 10" expects 0 although 2 Player
        // units lie there, because the opposite bet is not counted; its $20 joins the $80 free to
        // pay the $100.
        int16_t oldUnits;
        SeatState after;
    };
    // Seat 0 starts with $100.
    const Step steps[] = {
        {"Player 2", Bet::Player, 2, BetRefusal::None, 0, {0, 0, 2, 0, 0, 20, 80}},
        {"Banker 0 leaves the Player bet", Bet::Banker, 0, BetRefusal::None, 0, {0, 0, 2, 0, 0, 20, 80}},
        {"Tie 5", Bet::Tie, 5, BetRefusal::None, 0, {5, 0, 2, 50, 0, 20, 30}},
        {"Tie 8: $30 more", Bet::Tie, 8, BetRefusal::None, 5, {8, 0, 2, 80, 0, 20, 0}},
        {"Tie 9 unaffordable", Bet::Tie, 9, BetRefusal::NotEnoughMoney, 8, {8, 0, 2, 80, 0, 20, 0}},
        {"Tie 51", Bet::Tie, 51, BetRefusal::OutOfRange, 0, {8, 0, 2, 80, 0, 20, 0}},
        {"Tie with no digit", Bet::Tie, std::nullopt, BetRefusal::NotANumber, 0, {8, 0, 2, 80, 0, 20, 0}},
        {"Tie 0: all back", Bet::Tie, 0, BetRefusal::None, 8, {0, 0, 2, 0, 0, 20, 80}},
        {"Banker 101", Bet::Banker, 101, BetRefusal::OutOfRange, 0, {0, 0, 2, 0, 0, 20, 80}},
        {"Banker 10: the Player bet pays", Bet::Banker, 10, BetRefusal::None, 0, {0, 10, 0, 0, 100, 0, 0}},
        {"Player 3 gives the Banker bet back", Bet::Player, 3, BetRefusal::None, 0, {0, 0, 3, 0, 0, 30, 70}},
        {"Player 10 exactly affordable", Bet::Player, 10, BetRefusal::None, 3, {0, 0, 10, 0, 0, 100, 0}},
    };
    TableModel m = freshTable();
    m.gSeatTotal[0] = 100;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const TypedBet result = typedBet(m, s.bet, 0, s.typed);
        EXPECT_EQ(result.refusal, s.refusal);
        // The old units are compared only for an accepted entry or one the seat cannot afford. For
        // a number out of range or no number, the 0 in the row is not checked.
        if (s.refusal == BetRefusal::None || s.refusal == BetRefusal::NotEnoughMoney) {
            EXPECT_EQ(result.oldUnits, s.oldUnits);
        }
        EXPECT_EQ(seat(m, 0), s.after);
    }
}

TEST(TypedBet, AtAUnitValueOfZeroNothingDividesAndBankerStillExcludesPlayer)
{
    TableModel m = freshTable(0, 100);
    EXPECT_EQ(typedBet(m, Bet::Player, 0, 7).refusal, BetRefusal::None);
    EXPECT_EQ(chipBet(m, Bet::Banker, 0, 2), BetRefusal::None);
    EXPECT_EQ(typedBet(m, Bet::Banker, 0, 4).refusal, BetRefusal::None);
    // Player 7 is replaced by Banker 2, which the typed 4 then raises to 4. At $0 a unit the
    // amounts stay 0 and the $100 is never touched, yet the units still follow the rule that
    // excludes one bet by the other.
    EXPECT_EQ(seat(m, 0), (SeatState{0, 4, 0, 0, 0, 0, 100}));
}

// --- The unit value -------------------------------------------------------------------

TEST(UnitValueEntry, ChecksInOrder)
{
    // The range is checked before the multiple of ten: 5 and 9999 fail both and report OutOfRange,
    // while 15 and 9985 fail only the second. An entry without a digit also counts as out of
    // range; there is no separate refusal for it as there is for a bet or a stake.
    struct Case { std::optional<int32_t> typed; UnitValueRefusal refusal; };
    const Case cases[] = {
        {5, UnitValueRefusal::OutOfRange},   {9999, UnitValueRefusal::OutOfRange},
        {0, UnitValueRefusal::OutOfRange},   {std::nullopt, UnitValueRefusal::OutOfRange},
        {15, UnitValueRefusal::NotMultipleOfTen}, {9985, UnitValueRefusal::NotMultipleOfTen},
        {10, UnitValueRefusal::None},        {9990, UnitValueRefusal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? std::to_string(*c.typed) : "no digit");
        // 50 is not among the typed values, so a value wrongly taken or wrongly ignored would show
        // in the check below.
        TableModel m = freshTable(50);
        EXPECT_EQ(unitValueEntry(m, c.typed).refusal, c.refusal);
        // The typed value is dereferenced only when the entry was accepted, which keeps the row
        // without a digit from reading an empty optional.
        EXPECT_EQ(m.unitValue, c.refusal == UnitValueRefusal::None ? *c.typed : 50)
            << "a refused entry never comes into force";
    }
}

TEST(UnitValueEntry, RefusedValueNeverPricesAChip)
{
    // 5 units at $10, then 15 refused and one Banker chip: priced at $10.
    TableModel m = freshTable();
    ASSERT_EQ(chipBet(m, Bet::Banker, 0, 5), BetRefusal::None);
    ASSERT_EQ(unitValueEntry(m, 15).refusal, UnitValueRefusal::NotMultipleOfTen);
    ASSERT_EQ(chipBet(m, Bet::Banker, 0, 1), BetRefusal::None);
    // Six units at $10 are $60, leaving $940. Had the refused 15 priced the last chip, the amount
    // and the free money would both differ.
    EXPECT_EQ(seat(m, 0), (SeatState{0, 6, 0, 0, 60, 0, 940}));
    prcReturnBets(m);
    EXPECT_EQ(m.gSeatTotal[0], 1000);

    // The right-click form with a refused 9999.
    m.gSeatTotal[0] = 900;
    ASSERT_EQ(typedBet(m, Bet::Player, 0, 10).refusal, BetRefusal::None);
    ASSERT_EQ(unitValueEntry(m, 9999).refusal, UnitValueRefusal::OutOfRange);
    ASSERT_EQ(chipBet(m, Bet::Player, 0, -1), BetRefusal::None);
    // Ten units took $100 of the $900. Taking one off gives back $10, the price it was placed at,
    // so $90 stays on the table and $810 is free.
    EXPECT_EQ(seat(m, 0), (SeatState{0, 0, 9, 0, 0, 90, 810}));
    prcReturnBets(m);
    EXPECT_EQ(m.gSeatTotal[0], 900);
}

TEST(UnitValueEntry, ANewValueGivesBackTheBetsPlacedAtTheOldOneWithTheirMoney)
{
    TableModel m = freshTable();
    ASSERT_EQ(chipBet(m, Bet::Banker, 0, 5), BetRefusal::None);  // $50
    ASSERT_EQ(typedBet(m, Bet::Tie, 1, 2).refusal, BetRefusal::None);  // $20

    // Entering the value already in force is accepted but changes nothing, so the bets stay on the
    // table.
    const UnitValueEntry same = unitValueEntry(m, 10);
    EXPECT_TRUE(same.returned.empty());
    EXPECT_EQ(seat(m, 0), (SeatState{0, 5, 0, 0, 50, 0, 950}));

    const UnitValueEntry doubled = unitValueEntry(m, 20);
    // The list names seat and bet in seat order, and the vector comparison holds it to that order.
    // What goes back is the recorded $50 and $20: repricing the 5 Banker units at $20 would return
    // $100 and leave seat 0 with $1050.
    EXPECT_EQ(doubled.returned, (std::vector<SeatBet>{{0, Bet::Banker}, {1, Bet::Tie}}));
    EXPECT_EQ(seat(m, 0), (SeatState{0, 0, 0, 0, 0, 0, 1000}));
    EXPECT_EQ(seat(m, 1), (SeatState{0, 0, 0, 0, 0, 0, 1000}));

    // Bets placed now are priced at the new value and stay.
    ASSERT_EQ(typedBet(m, Bet::Player, 1, 3).refusal, BetRefusal::None);
    EXPECT_EQ(m.gPlayerBetAmount[1], 60);
    EXPECT_TRUE(unitValueEntry(m, 20).returned.empty());
    EXPECT_EQ(m.gSeatTotal[1], 940);

    // Units placed at a unit value of 0 took nothing and go back with nothing.
    TableModel zero = freshTable(0, 100);
    ASSERT_EQ(chipBet(zero, Bet::Banker, 0, 4), BetRefusal::None);
    // The bet is listed even though its amount is 0, so the list goes by units and not by money.
    EXPECT_EQ(unitValueEntry(zero, 10).returned, (std::vector<SeatBet>{{0, Bet::Banker}}));
    EXPECT_EQ(seat(zero, 0), (SeatState{0, 0, 0, 0, 0, 0, 100}));
}

// --- Returns, losing bets and the settlement of a seat ---------------------------------

TEST(ReturnBets, EveryBetGoesBackWithItsMoney)
{
    TableModel m = freshTable(20);
    ASSERT_EQ(chipBet(m, Bet::Banker, 0, 5), BetRefusal::None);
    // Seat 1 holds two bets at once, 2 Tie units for $40 and 3 Player units for $60, so the return
    // has to add up both to reach $1000 again.
    ASSERT_EQ(chipBet(m, Bet::Tie, 1, 2), BetRefusal::None);
    ASSERT_EQ(chipBet(m, Bet::Player, 1, 3), BetRefusal::None);
    ASSERT_EQ(m.gSeatTotal[0], 900);
    prcReturnBets(m);
    EXPECT_EQ(seat(m, 0), (SeatState{0, 0, 0, 0, 0, 0, 1000}));
    EXPECT_EQ(seat(m, 1), (SeatState{0, 0, 0, 0, 0, 0, 1000}));
}

TEST(LosingBets, ClearedWithNothingGivenBackAndATieLeavesBankerAndPlayer)
{
    // The free money is the same in all three rows, $950 and $980, because a bet is paid for when
    // it is placed. Clearing a lost bet therefore removes its units and amount and must not charge
    // the seat again.
    struct Case { const char* result; SeatState seat0, seat1; };
    // Seat 0: Tie 1, Banker 4. Seat 1: Player 2.
    const Case cases[] = {
        {"P", {0, 0, 0, 0, 0, 0, 950}, {0, 0, 2, 0, 0, 20, 980}},
        {"B", {0, 4, 0, 0, 40, 0, 950}, {0, 0, 0, 0, 0, 0, 980}},
        {"T", {1, 4, 0, 10, 40, 0, 950}, {0, 0, 2, 0, 0, 20, 980}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        TableModel m = freshTable();
        chipBet(m, Bet::Tie, 0, 1);
        chipBet(m, Bet::Banker, 0, 4);
        chipBet(m, Bet::Player, 1, 2);
        clearLosingBets(m, c.result);
        EXPECT_EQ(seat(m, 0), c.seat0);
        EXPECT_EQ(seat(m, 1), c.seat1);
    }
}

TEST(LosingBets, PlacedAgainWhileTheMoneyAllowsTieFirst)
{
    // Seat 1 has $500 left beside a Tie bet of $200 and a Banker bet of $400.
    TableModel m = freshTable(10, 1100);
    chipBet(m, Bet::Tie, 1, 20);
    // Eight chips of 5 make 40 units, $400. With the $200 on Tie, that leaves $500 of the $1100.
    for (int i = 0; i < 8; ++i)
        chipBet(m, Bet::Banker, 1, 5);
    ASSERT_EQ(m.gSeatTotal[1], 500);
    chipBet(m, Bet::Player, 0, 5);

    // Both bets of seat 1 lose on "P". Tie is paid again first, $500 - $200 = $300, which no
    // longer covers the $400 for Banker, so that bet comes off and is reported. The other order
    // would have kept Banker and dropped Tie.
    const std::vector<SeatBet> uncovered = replaceLosingBets(m, "P");
    EXPECT_EQ(uncovered, (std::vector<SeatBet>{{1, Bet::Banker}}));
    EXPECT_EQ(seat(m, 1), (SeatState{20, 0, 0, 200, 0, 0, 300}));
    EXPECT_EQ(seat(m, 0), (SeatState{0, 0, 5, 0, 0, 50, 1050})) << "a winning bet is not taken again";

    // On a tie nothing loses but the Tie bet.
    TableModel tie = freshTable();
    chipBet(tie, Bet::Banker, 0, 10);
    EXPECT_TRUE(replaceLosingBets(tie, "T").empty());
    EXPECT_EQ(tie.gSeatTotal[0], 900);
}

TEST(Settlement, EveryCaseOfASeatFromTheDealtResult)
{
    // The engine's settlement of the seat's units applied to the model, the
    // losing bets cleared and the others returned.
    struct Case {
        // The expected units are the winnings divided by the unit value and rounded: 47.5 / 10 is
        // 4.75 and gives 5, 19 / 10 gives 2. A tie that leaves a Banker bet standing gives 0,
        // while a seat with no bet gives std::nullopt. Winning Banker units pay 0.95 each and Tie
        // units 8, so 2 Tie units at $10 bring 160.
        const char* result;
        int16_t P, B, T;
        int32_t unit;
        double winnings;
        std::optional<int32_t> handUnits;
    };
    const Case cases[] = {
        {"B", 0, 5, 0, 10, 47.5, 5},
        {"B", 3, 0, 2, 10, -50, -5},
        {"P", 4, 0, 1, 10, 40 - 10, 3},
        {"P", 0, 6, 0, 20, -120, -6},
        {"T", 0, 10, 0, 10, 0, 0},
        {"T", 0, 10, 2, 10, 160, 16},
        {"T", 3, 0, 0, 9990, 0, 0},
        {"B", 0, 0, 4, 10, -40, -4},
        {"b", 0, 2, 0, 10, 19, 2},
        {"P", 0, 0, 0, 10, 0, std::nullopt},
    };
    // Gives the engine the unit value of the same model that holds the bets, so the settlement and
    // the amounts on the table use one price.
    struct ModelUnits : EngineHooks {
        const TableModel* model = nullptr;
        double unitValue() const override { return model->unitValue; }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.result << " P" << c.P << " B" << c.B << " T" << c.T);
        GameState state;
        ModelUnits hooks;
        // The hooks keep a pointer to the model inside the state. It remains valid when the model
        // is filled below, because the assignment replaces the contents and not the object.
        hooks.model = &state.money;
        state.hooks = &hooks;
        TableModel& m = state.money;
        m = freshTable(c.unit, 100 * c.unit);
        m.bankerUnits[0] = c.B;
        m.playerUnits[0] = c.P;
        m.tieUnits[0] = c.T;
        for (Bet bet : kBets)
            amount(m, bet, 0) = units(m, bet, 0) * c.unit;
        // Has to follow the amounts, since betsOnTable adds them up. For 5 Banker units at $10 the
        // stake is 1000 and 950 is free, as if the bets had been placed in the usual way.
        m.gSeatTotal[0] = m.stake[0] - betsOnTable(m, 0);
        // ManualShoe is given no result as an argument, so the letter has to be in the state
        // before the call.
        state.gLastResult[0] = c.result;

        // The units go in as Player, Banker, Tie, which is not the order of SeatState.
        ManualShoe(state, m.playerUnits[0], m.bankerUnits[0], m.tieUnits[0], 1);
        // The seat is settled while its bets still lie there; then the losers go and the rest
        // return. With 4 Player and 1 Tie at $10 and a "P", 950 is free, the win adds 40 and the
        // Player bet returns 40, making 1030. The lost $10 was already paid at placement and must
        // not come off the free money twice.
        settleSeat(m, 0, state.gHandWin, state.gHandLoss);
        clearLosingBets(m, c.result);
        prcReturnBets(m);

        EXPECT_NEAR(m.gSeatWinnings[0], c.winnings, 1e-9);
        EXPECT_NEAR(m.gSeatTotal[0], m.stake[0] + c.winnings, 1e-9) << "once the bets are back";
        EXPECT_EQ(state.gHandUnits[0], c.handUnits);
    }
}

TEST(Settlement, BetsOfTheHandCountAsTurnoverWhetherTheyWonLostOrStood)
{
    TableModel m = freshTable();
    chipBet(m, Bet::Tie, 0, 2);
    chipBet(m, Bet::Banker, 0, 10);
    EXPECT_EQ(betsOnTable(m, 0), 120);
    EXPECT_EQ(betsOnTable(m, 1), 0);
    // Current money is the free money plus the bets still lying there, 880 + 120, so placing a bet
    // does not change it.
    EXPECT_EQ(currentMoney(m, 0), 1000);
}

// --- Play statistics -------------------------------------------------------------------

TEST(PlayStatistics, CountersRoundAsTheyShouldAndStayWithinTheirRange)
{
    // Halves round to even, which is why the order of rounding and adding matters. For 2.5 the
    // turnover is 2 + 10 = 12, while the count is 3.5 rounded to 4. For 3.5 both give 4, the count
    // coming from 4.5. Results beyond the 32-bit range stop at its ends instead of wrapping, but a
    // count stops at -2147483647, one above the lowest value.
    struct Case { double stored; int64_t bets; int32_t turnover; int32_t counted; };
    const Case cases[] = {
        {0, 0, 0, 1},
        {2.5, 10, 12, 4},        // Turnover rounds, then adds; a count adds, then rounds
        {3.5, 0, 4, 4},
        {41, 500, 541, 42},
        {-7, 30, 23, -6},
        {2147483647, 1, 2147483647, 2147483647},
        {2147483600, 100, 2147483647, 2147483601},
        {1e300, 0, 2147483647, 2147483647},
        {-1e300, 0, -2147483647 - 1, -2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(turnoverAfterHand(c.stored, c.bets), c.turnover);
        EXPECT_EQ(countedOnceMore(c.stored), c.counted);
    }
}

TEST(StakeEntry, ChecksAndMovesTheMoney)
{
    // An accepted stake moves the free money by the difference: 800 gives 300 + 800 - 1000 = 100.
    // The entry is refused when this would fall below 0, so 700 just passes and 500 does not, as
    // $700 lies on the table. The upper limit of 10,000,000 is itself allowed.
    struct Case { std::optional<int32_t> entered; StakeRefusal refusal; double money; int32_t stake; };
    // Stake 1000, free money 300.
    const Case cases[] = {
        {800, StakeRefusal::None, 100, 800},
        {700, StakeRefusal::None, 0, 700},
        {500, StakeRefusal::BelowSeatMoney, 300, 1000},
        {5'000'000, StakeRefusal::None, 300 + 5'000'000 - 1000, 5'000'000},
        {10'000'000, StakeRefusal::None, 300 + 10'000'000 - 1000, 10'000'000},
        {10'000'001, StakeRefusal::OutOfRange, 300, 1000},
        {0, StakeRefusal::BelowSeatMoney, 300, 1000},
        {std::nullopt, StakeRefusal::NotANumber, 300, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered ? std::to_string(*c.entered) : "no digit");
        TableModel m = freshTable();
        chipBet(m, Bet::Banker, 0, 70);
        ASSERT_EQ(m.gSeatTotal[0], 300);
        EXPECT_EQ(stakeEntry(m, 0, c.entered, 1000), c.refusal);
        EXPECT_EQ(m.gSeatTotal[0], c.money);
        EXPECT_EQ(m.stake[0], c.stake);
        EXPECT_EQ(m.gBankerBetAmount[0], 700) << "the bets stay";
    }
}

TEST(ResetStatistics, TheSeatStartsAgainWithItsStakeAndNothingOnTheTable)
{
    TableModel m = freshTable();
    chipBet(m, Bet::Banker, 0, 15);
    chipBet(m, Bet::Tie, 0, 2);
    // A loss of 170, the $150 on Banker and the $20 on Tie, gives the seat winnings that the reset
    // has to wipe out. The bets are left on the table on purpose, so the reset must remove them
    // without adding their money to the 1000.
    settleSeat(m, 0, 0, 170);
    resetStatistics(m, 0, 1000);
    EXPECT_EQ(seat(m, 0), (SeatState{0, 0, 0, 0, 0, 0, 1000}));
    EXPECT_EQ(m.gSeatWinnings[0], 0);
    EXPECT_EQ(m.stake[0], 1000);
}

// --- Values read from the settings file --------------------------------------------------

TEST(StoredValues, WhatTheProgramCannotHoldOrShowCountsAsMissing)
{
    // Each text is read once and then judged by three readers with different limits, and 0 stands
    // for missing. So -20 is no stake but valid winnings, 99999 is a stake but too large for a
    // unit value, and 123456789 is good only as winnings.
    struct Case { const char* text; int32_t stake; double winnings; int32_t unit; };
    const Case cases[] = {
        {"No", 0, 0, 0},
        {" 1000", 1000, 1000, 1000},
        {" 1000.5", 1000, 1000.5, 0},   // a stake rounds, halves to even; a unit value with a fraction is missing
        {" 2501.5", 2502, 2501.5, 0},
        {" 50", 50, 50, 50},
        {" 15", 15, 15, 15},            // shown as it stands, though the check would refuse it
        {" 9999", 9999, 9999, 9999},
        {" 99999", 99999, 99999, 0},
        {"-20", 0, -20, 0},
        {"-500", 0, -500, 0},
        {" 12.5", 12, 12.5, 0},
        {" 99999999", 99999999, 99999999, 0},
        {" 123456789", 0, 123456789, 0},
        {" 2147483648", 0, 2147483648.0, 0},
        {" 2147483647.5", 0, 2147483647.5, 0},
        {" 1e15", 0, 0, 0},
        {"-1e15", 0, 0, 0},
        {" 1e999", 0, 0, 0},
        {"-56.5", 0, -56.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const double number = readNumber(c.text);
        EXPECT_EQ(storedStake(number), c.stake);
        // An exact comparison is sound here because the fractions in the table are halves, which a
        // double holds exactly.
        EXPECT_EQ(storedWinnings(number), c.winnings);
        EXPECT_EQ(storedUnitValue(number), c.unit);
    }
}

TEST(StoredValues, TheLoadStartsTheSeatWithItsStakePlusWinnings)
{
    TableModel m;
    // Unlike freshTable, this loads winnings other than 0: 2502 + 3.5 gives 2505.5 free. With no
    // bets on the table the current money is the same figure.
    loadSeat(m, 1, 2502, 3.5);
    EXPECT_EQ(m.stake[1], 2502);
    EXPECT_EQ(m.gSeatWinnings[1], 3.5);
    EXPECT_EQ(m.gSeatTotal[1], 2505.5);
    EXPECT_EQ(currentMoney(m, 1), 2505.5);
}
