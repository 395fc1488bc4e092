#include "EventLoop.h"

#include "PreciseTimer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>

namespace platform {

void pumpEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void waitForEvents(uint32_t maxWaitMs)
{
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(maxWaitMs));
        return;
    }
    if (maxWaitMs == 0) {
        QCoreApplication::processEvents();
        return;
    }
    // The loop sleeps in the event dispatcher between events; the timer ends it.
    QEventLoop loop;
    QTimer* timer = newPreciseTimer(int(std::min<uint32_t>(maxWaitMs, INT_MAX)), &loop);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer->start();
    loop.exec();
}

uint32_t tickCount()
{
    // The same clock as the engine's default, so ticks from either agree.
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<uint32_t>(ms);
}

} // namespace platform
