#pragma once
// Settings shared by the record windows: numbers in twips and the Top and
// Left of a window, read when it is created and written when it closes.

#include <string>

class QWidget;

namespace platform { struct Context; }

namespace records {

class RecordWindows;

// A stored number of twips; a missing or non-numeric value, or one beyond
// where a window can stand, reads as 0.
int readTwips(platform::Context& context, const std::string& section, const std::string& key);
// Written with a leading blank when not negative.
void writeTwips(platform::Context& context, const std::string& section, const std::string& key, int value);

// The window the record tool windows float above: the main window, or null
// when there is none.
QWidget* toolWindowOwner(RecordWindows& windows);
// Ties a tool window made before the main window existed to the main window,
// keeping its place and visibility; nothing happens without a main window.
void keepAboveMainWindow(RecordWindows& windows, QWidget* window);

// A window shown before its owner was on screen is stacked as the window
// manager pleases, and may drop behind the owner at the first click. Shown
// again once the owner stands, it is kept above it. Nothing for a hidden window.
void showAgainAboveOwner(QWidget* window);

// Top, then Left.
void restorePosition(platform::Context& context, QWidget* window, const std::string& section);
void storePosition(platform::Context& context, QWidget* window, const std::string& section);

} // namespace records
