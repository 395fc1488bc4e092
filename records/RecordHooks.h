#pragma once
// The engine's calls on the record windows (the dealt-card list and count, the
// marking cards), on the event loop and on the unit value in force. The table's
// progress bar is left to the layer that has the table.

#include "EngineHooks.h"

namespace records {

class RecordWindows;

class RecordHooks : public engine::EngineHooks {
public:
    explicit RecordHooks(RecordWindows& windows) : windows_(windows) {}

    void clearList() override;
    void addListLine(const std::string& line) override;
    int listCount() const override;
    void showListLine(int index) override;
    void countChanged() override;
    void clearMarkCard(int16_t card) override;
    void drawMarkCard(int16_t card) override;
    void pumpEvents() override;
    void waitForEvents(uint32_t maxWaitMs) override;
    uint32_t tickCount() const override;
    double unitValue() const override;

private:
    RecordWindows& windows_;
};

} // namespace records
