// Settlement of one seat, and the error reports of the engine's procedures.

#include "ConstructedShoe.h"
#include "Engine.h"
#include "ProcedureError.h"
#include "RecordingHooks.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

using namespace engine;
using enginetest::RecordingHooks;

namespace {

struct SettlementFixture : ::testing::Test {
    GameState state;
    RecordingHooks hooks{&state};

    // The state just points at the hooks. Both belong to the fixture, so the pointer holds for the
    // whole test and the records start empty each time.
    void SetUp() override { state.hooks = &hooks; }
};

TEST_F(SettlementFixture, TheFirstSeatsCases)
{
    struct Case {
        const char* result;
        double P, B, T;
        double unit;
        double win, loss;
        std::optional<int32_t> units;
    };
    // Each winning bet is multiplied by the unit value: with a unit of 10, a Tie bet of 2 pays 2 x
    // 8 x 10 = 160 and counts 16 units. Losing bets go to the loss separately, so 4 on the winner
    // and 1 on the Tie give 40 won, 10 lost and 4 - 1 = 3 units.
    const Case cases[] = {
        {"B", 0, 5, 0, 10, 47.5, 0, 5},          // a Banker win counts the bet in units, 0.95 in money
        {"B", 3, 0, 2, 10, 0, 50, -5},
        {"P", 4, 0, 1, 10, 40, 10, 3},
        {"P", 0, 6, 0, 20, 0, 120, -6},
        {"T", 0, 10, 0, 10, 0, 0, 0},            // a tie leaves the other bets: 0, not empty
        {"T", 0, 10, 2, 10, 160, 0, 16},
        {"T", 3, 0, 0, 9990, 0, 0, 0},
        {"B", 0, 0, 4, 10, 0, 40, -4},           // only a Tie bet, and it loses
        {"b", 0, 2, 0, 10, 19, 0, 2},            // the result is compared without regard to case
        {"p", 0, 2, 1, 10, 0, 30, -3},
        {"B", 0, 3, 0, 10, 3 * 0.95 * 10, 0, 3},  // bet x 0.95 x unit in that order: not quite 28.5
        {"B", 0, 0, 0, 10, 0, 0, std::nullopt},  // no bet: no units at all
        {"P", 0, 0, 0, 10, 0, 0, std::nullopt},
        {"B", 0, 1, 0, 0, 0, 0, 1},              // no unit value yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.result << " P" << c.P << " B" << c.B << " T" << c.T << " U" << c.unit);
        state.gLastResult[0] = c.result;
        hooks.unit = c.unit;
        // A leftover that no case expects. It shows that a hand without bets empties the units
        // instead of leaving the old figure.
        state.gHandUnits[0] = 123;
        // The hooks live through all cases, so the record must be emptied for the check of a
        // single drawing to hold.
        hooks.drawnMarkCards.clear();
        ManualShoe(state, c.P, c.B, c.T, 1);
        // EXPECT_DOUBLE_EQ would forgive a difference in the last digits and so let another order
        // of multiplication pass.
        EXPECT_EQ(state.gHandWin, c.win) << "exactly, as the written order computes it";
        EXPECT_DOUBLE_EQ(state.gHandLoss, c.loss);
        EXPECT_EQ(state.gHandUnits[0], c.units);
        EXPECT_EQ(hooks.drawnMarkCards, std::vector<int16_t>{0}) << "the marking card draws every hand once";
    }
}

TEST_F(SettlementFixture, TheSecondSeatLeavesTheUnitsAndTheMarkingCardAlone)
{
    state.gLastResult[0] = "P";
    ManualShoe(state, 2, 0, 0, 1);
    ASSERT_EQ(state.gHandUnits[0], 2);

    // Both bets lose against "P": (7 + 1) x 10 = 80. The units still say 2 from the first seat,
    // and no second drawing is recorded.
    ManualShoe(state, 0, 7, 1, 2);
    EXPECT_DOUBLE_EQ(state.gHandWin, 0);
    EXPECT_DOUBLE_EQ(state.gHandLoss, 80);
    EXPECT_EQ(state.gHandUnits[0], 2);
    EXPECT_EQ(hooks.drawnMarkCards.size(), 1u);

    ManualShoe(state, 0, 0, 0, 2);
    EXPECT_DOUBLE_EQ(state.gHandWin, 0) << "each call starts from nothing";
    EXPECT_DOUBLE_EQ(state.gHandLoss, 0);
}

TEST_F(SettlementFixture, TheUnitValueIsReadAtEverySettlement)
{
    state.gLastResult[0] = "B";
    ManualShoe(state, 0, 2, 1, 1);
    EXPECT_EQ(hooks.unitReads, 1);
    // The change between two calls takes effect at once: 2 x 0.95 x 30 = 57 won, and the Tie bet
    // of 1 costs 30.
    hooks.unit = 30;
    ManualShoe(state, 0, 2, 1, 2);
    EXPECT_DOUBLE_EQ(state.gHandWin, 57);
    EXPECT_DOUBLE_EQ(state.gHandLoss, 30);
}

TEST_F(SettlementFixture, SettlesTheTablesShoeWhicheverSlotWasDealt)
{
    enginetest::layShoe(state, 3, {enginetest::cardId(9), enginetest::cardId(2), enginetest::cardId(10), enginetest::cardId(10)});
    ZNEW_DealHand(state, 3);
    // Set after the deal in slot 3, so that slot 0 has a result of its own. The bet of 1 loses by
    // it and gives -1.
    state.gLastResult[0] = "B";
    ManualShoe(state, 1, 0, 0, 1);
    EXPECT_EQ(state.gHandUnits[0], -1) << "by the result of shoe 0";
    EXPECT_FALSE(state.gHandUnits[3].has_value());
}

// Hooks whose every window call fails.
struct FailingHooks : RecordingHooks {
    // The first two throw ordinary exceptions, which a procedure has to relabel. The third throws
    // a report that already has its label.
    void pumpEvents() override { throw std::runtime_error("window gone"); }
    double unitValue() const override { throw std::length_error("too long"); }
    void addListLine(const std::string&) override { throw ProcedureError("frmCardsDealt lstCardsDealt", "inner", 13); }
};

TEST(ProcedureReports, UnexpectedErrorsLeaveUnderTheProceduresLabel)
{
    GameState state;
    FailingHooks hooks;
    state.hooks = &hooks;
    state.gDecksPerShoe.fill(1);
    state.gLastResult[0] = "P";

    // Puts label, number and text into one string, so a single comparison covers all three. Any
    // other exception type would escape and fail the test.
    auto labelOf = [](auto&& call) -> std::string {
        try {
            call();
        } catch (const ProcedureError& error) {
            return error.label() + " " + std::to_string(error.number()) + " " + error.what();
        }
        return "no error";
    };
    // An ordinary exception gets the number 5 and keeps its own text.
    EXPECT_EQ(labelOf([&] { Shuffle(state, 1); }), "Shuffle 5 window gone");
    EXPECT_EQ(labelOf([&] { ManualShoe(state, 1, 0, 0, 1); }), "ManualShoe 5 too long");

    // One already reported by an inner procedure passes through unchanged.
    enginetest::layShoe(state, 0, {});
    EXPECT_EQ(labelOf([&] { ZNEW_DealHand(state, 0); }), "frmCardsDealt lstCardsDealt 13 inner");
    // A slot outside the tables has a number and text of its own; that both slot and number are 9
    // is chance.
    EXPECT_EQ(labelOf([&] { ZNEW_DealHand(state, 9); }), "ZNEW_DealHand 9 Subscript out of range");
}

} // namespace
