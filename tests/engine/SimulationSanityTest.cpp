// Whole eight-deck shoes through the real shuffle, deal and settlement: the
// frequencies land on the game's known odds.

#include "Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct TenDollarTable : EngineHooks {
    std::string unitValueText() const override { return "10"; }
};

TEST(Simulation, EightDeckShoesGiveTheKnownOdds)
{
    GameState state;
    TenDollarTable table;
    state.hooks = &table;
    state.gDecksPerShoe.fill(8);
    state.shuffleSeed = 99;

    long hands = 0, banker = 0, player = 0, tie = 0;
    double bankerNet = 0;
    for (int shoe = 0; shoe < 4000; ++shoe) {
        Shuffle(state, 0);
        while (!state.gShoeEnded[0]) {
            ZNEW_DealHand(state, 0);
            ManualShoe(state, 0, 1, 0, 1);
            bankerNet += state.gHandWin - state.gHandLoss;
            ++hands;
            banker += state.gLastResult[0] == "B";
            player += state.gLastResult[0] == "P";
            tie += state.gLastResult[0] == "T";
        }
    }
    ASSERT_GT(hands, 300000);
    // About four standard errors either way.
    EXPECT_NEAR(100.0 * banker / hands, 45.86, 0.38);
    EXPECT_NEAR(100.0 * player / hands, 44.62, 0.38);
    EXPECT_NEAR(100.0 * tie / hands, 9.52, 0.22);
    // The Banker bet loses about 1.06% of the money staked.
    EXPECT_NEAR(bankerNet / (10.0 * hands) * 100, -1.06, 0.65);
}

} // namespace
