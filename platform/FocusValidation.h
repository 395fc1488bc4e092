#pragma once
// The Validate and LostFocus events of an entry box.
//
// A validate handler runs synchronously while the focus is leaving the box,
// before the control that takes the focus sees it; setting cancel keeps the
// focus in the box, and a mouse press that moved the focus is then not
// delivered either (the button clicked does not act).
//
// Both kinds run only when the focus moves inside the program (Tab, a click,
// setFocus from code), not when another window is activated, a menu or the
// menu bar takes the keyboard (Alt, an access key of the menu bar) or
// the box is disabled, hidden or destroyed. While one handler runs, focus
// changes caused by it (a message box, putting the focus back) run no other
// handler.

#include <QWidget>
#include <functional>

namespace platform {

using ValidateHandler = std::function<void(bool& cancel)>;
using LostFocusHandler = std::function<void()>;

// Installs (or replaces) the validate handler of box. It may show message boxes.
void onValidate(QWidget* box, ValidateHandler handler);

// Installs (or replaces) the lost-focus handler of box; it runs after the
// validate handler (when that did not cancel). It may put the focus back.
void onLostFocus(QWidget* box, LostFocusHandler handler);

} // namespace platform
