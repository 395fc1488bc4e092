#pragma once
// The keyboard conventions of the platform the program's windows come from,
// kept for every window of the program at once by one application-wide filter:
//
// - An access key (Alt and the underlined letter) on a button first moves the
//   focus to the button, so the box being left validates; when the box keeps
//   the focus (its entry refused), the button does not act.
// - Enter on a focused push button clicks it.
// - Enter elsewhere in a window with a default button activates that button
//   the same way: the focus moves to it first, and a refusal stops the click.
// - Escape does not close a window that has no Cancel button. Message boxes
//   keep their own Escape (their Cancel button, or their only button).
//
// Opening a menu from the menu bar is no focus move (see FocusValidation.h).

#include <QObject>

class QWidget;

namespace platform {

class WindowConventions : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application; removed again when destroyed.
    explicit WindowConventions(QObject* parent = nullptr);
    ~WindowConventions() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Moves the focus to target as a keyboard activation does; true when the
// focus is there afterwards (the box it left let it go).
bool moveFocusForActivation(QWidget* target);

} // namespace platform
