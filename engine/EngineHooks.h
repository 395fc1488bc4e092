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
    virtual void pumpEvents() {}
    virtual void waitForEvents(uint32_t maxWaitMs) { (void)maxWaitMs; pumpEvents(); }
    // False for hooks with no event loop (tools, benchmarks): the shuffle then
    // leaves out its pumpEvents calls, which would do nothing.
    virtual bool hasEventLoop() const { return true; }

    // The system's millisecond tick count (a 32-bit counter that wraps).
    virtual uint32_t tickCount() const;

    // The text of the table's unit-value box, read afresh for every amount.
    virtual std::string unitValueText() const { return "0"; }

    // The unit value as a number, which is what the settlement reads for
    // every amount: the number of unitValueText(), its parse kept for the
    // last text seen, or the fixed value of a table that has no box.
    double unitValue() const { return unitValueFixed_ ? fixedUnitValue_ : unitValueFromText(); }
    bool hasFixedUnitValue() const { return unitValueFixed_; }

protected:
    // For tables without a unit-value box (tools, benchmarks): every read
    // gives this value, without a call.
    void fixUnitValue(double value)
    {
        fixedUnitValue_ = value;
        unitValueFixed_ = true;
    }

private:
    double unitValueFromText() const;

    bool unitValueFixed_ = false;
    double fixedUnitValue_ = 0;
    mutable std::string unitTextSeen_;
    mutable double unitValueSeen_ = 0;
    mutable bool unitSeen_ = false;
};

// A hooks object that does nothing; the state uses it until a window layer
// or a test installs its own.
EngineHooks& nullHooks();

} // namespace engine
