#pragma once
// Keeps a top-level tool window above the others (or lets it go),
// leaving its visibility and position as they were.

class QWidget;

namespace platform {

void setKeepOnTop(QWidget* window, bool onTop);

} // namespace platform
