#pragma once
// Window geometry in twips as the record windows read and set it: a window
// in the main window's area is measured by its sub-window.

class QWidget;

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

// The main window's place and size in twips; without a main window, the
// screen's available area stands in for it.
TwipsGeometry mainWindowGeometry(const QWidget* mainWindow);

} // namespace records
