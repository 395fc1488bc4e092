#pragma once
// Hooks that record what the engine asks of the windows, with a fake clock.

#include "EngineHooks.h"
#include "GameState.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace enginetest {

class RecordingHooks : public engine::EngineHooks {
public:
    explicit RecordingHooks(engine::GameState* state = nullptr) : state_(state) {}

    // The list window.
    std::vector<std::string> list;
    int listClears = 0;
    std::vector<int> shownLines;
    int countRebuilds = 0;

    std::vector<int> progressMaxima;
    std::vector<int> progressValues;

    std::vector<int16_t> clearedMarkCards;
    std::vector<int16_t> drawnMarkCards;
    int pumps = 0;

    double unit = 10;  // the number in the unit-value box
    mutable int unitReads = 0;

    // The fake clock: each wait moves it by the time asked (or by waitStep
    // when that is set); pumpEvents moves it by pumpStep.
    uint32_t clock = 0;
    uint32_t waitStep = 0;
    uint32_t pumpStep = 0;
    std::vector<uint32_t> waits;

    // Called at every event-loop run, for tests that act in the middle.
    std::function<void()> onPump;

    void clearList() override
    {
        ++listClears;
        list.clear();
    }
    void addListLine(const std::string& line) override { list.push_back(line); }
    int listCount() const override { return static_cast<int>(list.size()); }
    void showListLine(int index) override { shownLines.push_back(index); }
    void countChanged() override { ++countRebuilds; }
    void setProgressMax(int max) override { progressMaxima.push_back(max); }
    void setProgressValue(int value) override { progressValues.push_back(value); }

    void clearMarkCard(int16_t card) override
    {
        clearedMarkCards.push_back(card);
        if (state_)  // as the marking card's clearing does
            state_->gShoeShuffled[static_cast<size_t>(card)] = false;
    }
    void drawMarkCard(int16_t card) override { drawnMarkCards.push_back(card); }

    void pumpEvents() override
    {
        ++pumps;
        clock += pumpStep;
        if (onPump)
            onPump();
    }
    void waitForEvents(uint32_t maxWaitMs) override
    {
        waits.push_back(maxWaitMs);
        clock += waitStep ? waitStep : maxWaitMs;
    }
    uint32_t tickCount() const override { return clock; }

    double unitValue() const override
    {
        ++unitReads;
        return unit;
    }

private:
    engine::GameState* state_;
};

} // namespace enginetest
