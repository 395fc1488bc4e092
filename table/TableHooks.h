#pragma once
// The engine's calls on the windows: those of the record windows, and the
// table's shoe progress bar. The table is the one that named itself in the
// record windows; without one, the progress goes nowhere.

#include "RecordHooks.h"

class TableHooks : public records::RecordHooks {
public:
    explicit TableHooks(records::RecordWindows& windows) : records::RecordHooks(windows), windows_(windows) {}

    void setProgressMax(int max) override;
    void setProgressValue(int value) override;

private:
    records::RecordWindows& windows_;
};
