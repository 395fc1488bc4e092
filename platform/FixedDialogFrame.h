#pragma once
// The frame of a fixed dialog, for the windows that have one (the start
// screen, the About box, the statistics window, message boxes): a title bar
// with only a close box, and a client area of one size that neither the user
// nor the window manager changes. A window manager that offers to minimise or
// maximise such a window anyway (some draw their buttons on every window)
// finds it put back as it was.

class QSize;
class QWidget;

namespace platform {

// Keeps the window's keep-on-top flag as it is.
void setFixedDialogFrame(QWidget* window, const QSize& clientSize);
// The same for a window that fixes its own size (a message box).
void setFixedDialogFrame(QWidget* window);

} // namespace platform
