/*
 * Creates a timer with precise type and interval set; the caller starts it.
 */
#include "PreciseTimer.h"

namespace platform {

QTimer* newPreciseTimer(int intervalMs, QObject* parent)
{
    auto* timer = new QTimer(parent);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    return timer;
}

} // namespace platform
