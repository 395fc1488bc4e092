#include "WindowConventions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcutEvent>

namespace platform {

namespace {

bool isEnterKey(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

bool isPlainEscape(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Escape && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool canAct(const QAbstractButton* button) { return button->isEnabled() && button->isVisible(); }

// The button Enter activates in window: the one shown as default (in a
// dialog, a focused push button is the default while it has the focus).
QPushButton* defaultButtonOf(QWidget* window)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible() && button->window() == window)
            return button;
    }
    return nullptr;
}

// Focus first, then the click, which the refusal of the box left stops.
void activate(QAbstractButton* button)
{
    QPointer<QAbstractButton> target = button;
    if (moveFocusForActivation(button) && target && canAct(target))
        target->click();
}

} // namespace

bool moveFocusForActivation(QWidget* target)
{
    if (!target)
        return false;
    if (target->hasFocus())
        return true;
    QPointer<QWidget> guard = target;
    target->setFocus(Qt::ShortcutFocusReason);
    return guard && guard->hasFocus();
}

WindowConventions::WindowConventions(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

WindowConventions::~WindowConventions()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool WindowConventions::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);

    switch (event->type()) {
    case QEvent::Shortcut: {
        // An access key. An ambiguous one only moves the focus, which Qt
        // does itself; a button that cannot take the focus acts as Qt has it.
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (!button || static_cast<QShortcutEvent*>(event)->isAmbiguous() || button->focusPolicy() == Qt::NoFocus)
            return false;
        QPointer<QAbstractButton> target = button;
        if (!moveFocusForActivation(button) || !target || !canAct(target))
            return true;
        return false;  // the button takes its access key as usual
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isEnterKey(key)) {
            // Keys go to the control with the focus: a push button here has it.
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                if (!key->isAutoRepeat() && canAct(button))
                    button->click();
                return true;
            }
            // Unused by the control that has the focus, it reaches the window.
            if (widget->isWindow()) {
                QPushButton* button = defaultButtonOf(widget);
                if (!button)
                    return false;
                if (!key->isAutoRepeat() && canAct(button))
                    activate(button);
                return true;
            }
            return false;
        }
        if (isPlainEscape(key) && widget->isWindow() && qobject_cast<QDialog*>(widget)
            && !qobject_cast<QMessageBox*>(widget))
            return true;  // none of our dialogs has a Cancel button
        return false;
    }
    default:
        return false;
    }
}

} // namespace platform
