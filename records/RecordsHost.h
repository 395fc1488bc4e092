#pragma once
// What the record windows need of the windows around them: window geometry in
// twips (a window in the main window's area is measured by its sub-window), the
// main window's size, the table window, and the main window's menu check marks
// and toolbar buttons.

#include <QString>

struct App;
class QAction;
class QWidget;
class MDIForm1;

namespace records {

// The window as it stands: its sub-window in the main window's area, or itself.
QWidget* outerWindow(QWidget* window);

struct TwipsGeometry {
    int left = 0, top = 0, width = 0, height = 0;
};

// Position and outer size of a window, in twips.
TwipsGeometry windowGeometry(QWidget* window);
void setWindowGeometry(QWidget* window, const TwipsGeometry& geometry);
void setWindowTop(QWidget* window, int top);
void setWindowLeft(QWidget* window, int left);

// The main window's width and height in twips; without a main window, the
// screen's available area stands in for it.
TwipsGeometry mainWindowGeometry(App& app);

// The table window as it stands, or null when there is none.
QWidget* tableWindow(App& app);

// Clears a menu item's check mark and releases the toolbar button of key on the
// active toolbar; nothing happens without a main window.
void releaseMenuAndButton(App& app, QAction* MDIForm1::*menuItem, const QString& key);

} // namespace records
