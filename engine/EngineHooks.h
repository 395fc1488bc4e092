#pragma once
// What the engine needs from the windows. The engine never includes a window
// header; the window layer implements this and tests pass a recording one.

#include <cstdint>
#include <string>

namespace engine {

class EngineHooks {
public:
    virtual ~EngineHooks() = default;

    // The dealt-card list (shoe 0 only). Using it creates the list window
    // unseen when it does not exist yet; a hidden window keeps its lines.
    virtual void clearList() {}
    virtual void addListLine(const std::string& line) { (void)line; }
    virtual int listCount() const { return 0; }
    virtual void showListLine(int index) { (void)index; }

    // Rebuild the count window from gCardsDealtCount.
    virtual void countChanged() {}

    // The table's shoe progress bar.
    virtual void setProgressMax(int max) { (void)max; }
    virtual void setProgressValue(int value) { (void)value; }

    // Marking cards.
    virtual void clearMarkCard(int16_t card) { (void)card; }
    virtual void drawMarkCard(int16_t card) { (void)card; }

    // The event loop. pumpEvents runs it once; waitForEvents runs it, waiting
    // at most maxWaitMs for something to happen, so a pause uses no core.
    // Hooks without an event loop (tools, benchmarks) leave them doing nothing.
    virtual void pumpEvents() {}
    virtual void waitForEvents(uint32_t maxWaitMs) { (void)maxWaitMs; pumpEvents(); }

    // The system's millisecond tick count (a 32-bit counter that wraps).
    virtual uint32_t tickCount() const;

    // The number in the table's unit-value box, read afresh for every amount
    // the settlement works out.
    virtual double unitValue() const { return 0; }
};

// A hooks object that does nothing; the state uses it until a window layer
// or a test installs its own.
EngineHooks& nullHooks();

} // namespace engine
