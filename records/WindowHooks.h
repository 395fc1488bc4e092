#pragma once
// The engine's calls on the windows: the dealt-card list and count, the
// table's progress bar, the marking card, the event loop, the unit value.

#include "EngineHooks.h"

struct App;

class WindowHooks : public engine::EngineHooks {
public:
    explicit WindowHooks(App& app) : app_(app) {}

    void clearList() override;
    void addListLine(const std::string& line) override;
    int listCount() const override;
    void showListLine(int index) override;
    void countChanged() override;
    void setProgressMax(int max) override;
    void setProgressValue(int value) override;
    void clearMarkCard(int16_t card) override;
    void drawMarkCard(int16_t card) override;
    void pumpEvents() override;
    void waitForEvents(uint32_t maxWaitMs) override;
    uint32_t tickCount() const override;
    double unitValue() const override;

private:
    App& app_;
};
