#pragma once
// Timers whose steps the program times (the result blinker, the marking
// card's move, the pauses) run precise: a coarse timer may fire up to 5 %
// early or late.

#include <QTimer>

namespace platform {

// Not started; parent owns it.
QTimer* newPreciseTimer(int intervalMs, QObject* parent);

} // namespace platform
