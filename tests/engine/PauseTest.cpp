// The pause, on a fake clock.

#include "Engine.h"
#include "RecordingHooks.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::RecordingHooks;

namespace {

// Runs prcPause against a clock that moves only when the hooks are asked to wait, so no real time
// passes. Tests set the clock and the wait step, call pause, then compare the elapsed ticks and
// the recorded waits. A pause ends only once more than the asked time has gone by.
struct PauseFixture : ::testing::Test {
    GameState state;
    RecordingHooks hooks;

    void SetUp() override { state.hooks = &hooks; }

    uint32_t pause(double seconds)
    {
        const uint32_t start = hooks.clock;
        prcPause(state, seconds);
        return hooks.clock - start;
    }
};

TEST_F(PauseFixture, ReturnsAtTheFirstCheckPastTheTimeWithoutSpinning)
{
    struct Case {
        double seconds;
        uint32_t elapsed;  // with waits that take exactly what they ask
    };
    // 0.0004 s is 0.4 ms, so the first whole tick is already past it.
    const Case cases[] = {{0.005, 6}, {0.5, 501}, {0.7, 701}, {1, 1001}, {2, 2001}, {0.0004, 1}};
    for (const Case& c : cases) {
        hooks.waits.clear();
        EXPECT_EQ(pause(c.seconds), c.elapsed) << c.seconds;
        EXPECT_EQ(hooks.waits.size(), 1u) << "one wait to just past the deadline";
    }
}

TEST_F(PauseFixture, EarlyWakingsWaitOnlyForWhatIsLeft)
{
    hooks.waitStep = 2;  // events wake the loop every 2 ms
    EXPECT_EQ(pause(0.005), 6u);
    // Checks at 2 and 4 ms are too early; the one at 6 ms is past 5.
    EXPECT_EQ(hooks.waits, (std::vector<uint32_t>{6, 4, 2}));

    hooks.waits.clear();
    hooks.waitStep = 5;  // a wakening at exactly the time asked is not yet past it
    EXPECT_EQ(pause(0.005), 10u);
    EXPECT_EQ(hooks.waits, (std::vector<uint32_t>{6, 1}));
}

TEST_F(PauseFixture, AZeroPauseRunsTheEventLoopUntilTheTickMoves)
{
    struct Clockless : RecordingHooks {
        int calls = 0;
        void waitForEvents(uint32_t ms) override
        {
            waits.push_back(ms);
            if (++calls == 3)
                ++clock;  // the tick moves on only now
        }
    } still;
    // Replaces the fixture's hooks, since this clock must stand still through two waits.
    state.hooks = &still;
    prcPause(state, 0);
    EXPECT_EQ(still.calls, 3) << "at least once, and until more than 0 ms have passed";
    EXPECT_EQ(still.waits, (std::vector<uint32_t>{1, 1, 1}));

    // The fourth call leaves the clock alone: 0 ms elapsed is already more than -1.
    prcPause(state, -1);
    EXPECT_EQ(still.calls, 4) << "even a negative pause runs the loop once";
}

TEST_F(PauseFixture, APauseAcrossTheTickWrapEndsOnTime)
{
    hooks.clock = 0xFFFFFFFFu - 100;
    hooks.waitStep = 30;
    // Seventeen waits of 30 ms make 510, the first multiple past 500; the clock ends at 409.
    EXPECT_EQ(pause(0.5), 510u);
    EXPECT_LT(hooks.clock, 1000u) << "the counter wrapped on the way";
}

} // namespace
