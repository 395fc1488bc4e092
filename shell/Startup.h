#pragma once
// The way into the program, before any window.

struct App;
class QWidget;

namespace platform { class SingleInstance; }

// Refuses a second running copy (the first is asked to come to the front) and
// creates the start screen, whose load decides what the user sees. Returns false
// when this copy is to end at once. Goes on past any error.
bool Main(App& app, platform::SingleInstance& instance);

// The window a second copy brings to the front: the one titled exactly
// "Orvale Baccarat"; null when there is none.
QWidget* windowToActivate(App& app);

// Brings that window to the front, if there is one.
void activateRunningWindow(App& app);
