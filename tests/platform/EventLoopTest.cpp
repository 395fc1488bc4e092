/*
 * Checks that waiting for events sleeps instead of spinning, that timers run meanwhile, and that
 * pumping handles pending work without a delay. Time is measured both on the wall and as CPU time
 * of the process, since only the two together tell a sleep from a busy loop.
 */
#include "EventLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <ctime>

namespace {

// Counts the CPU time of all threads of the process, in milliseconds; time spent asleep adds
// nothing.
double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

TEST(EventLoop, AWaitSleepsForItsTimeWhileHandlingEvents)
{
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);

    QElapsedTimer wall;
    const double cpuBefore = processCpuMs();
    wall.start();
    platform::waitForEvents(200);
    const qint64 waited = wall.elapsed();
    const double cpu = processCpuMs() - cpuBefore;

    EXPECT_GE(waited, 199);
    EXPECT_LT(waited, 400);
    EXPECT_LT(cpu, 50.0) << "a wait must not spin";
    // A 20 ms timer could fire about 10 times in 200 ms; asking for 5 leaves room for a slow
    // machine.
    EXPECT_GE(ticks, 5) << "events must be handled during the wait";
}

TEST(EventLoop, PumpHandlesWhatIsPendingWithoutWaiting)
{
    bool delivered = false;
    QTimer::singleShot(0, [&] { delivered = true; });
    QElapsedTimer wall;
    wall.start();
    platform::pumpEvents();
    EXPECT_TRUE(delivered);
    EXPECT_LT(wall.elapsed(), 50);

    delivered = false;
    QTimer::singleShot(0, [&] { delivered = true; });
    // A wait of 0 must still handle what is pending, not return at once.
    platform::waitForEvents(0);
    EXPECT_TRUE(delivered);
}

TEST(EventLoop, TickCountFollowsTheClock)
{
    const uint32_t before = platform::tickCount();
    platform::waitForEvents(60);
    const uint32_t passed = platform::tickCount() - before;  // unsigned: survives a wrap
    EXPECT_GE(passed, 59u);
    EXPECT_LT(passed, 300u);
}

} // namespace
